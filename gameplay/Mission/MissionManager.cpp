/*
 * Checks a mission against the fish inventory, takes the fish and works out the reward. Claim runs
 * CanClaim first and removes fish only after it passes; paying the coins is left to the caller.
 * The claimed flag is separate, and neither CanClaim nor Claim reads or sets it.
 */
#include "gameplay/Mission/MissionManager.h"

#include <string>

#include "data/Services/IDataCoin.h"
#include "data/Services/IDataGame.h"
#include "data/Services/SaturatingMath.h"
#include "engine/core/Log.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Mission/MissionData.h"

MissionManager::MissionManager() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataCoin = ServiceLocator::TryGet<IDataCoin>();
    if (!dataGame) engine::Log::Error("[MissionManager] No IDataGame service: no mission can be claimed");
}

int32_t MissionManager::GetCurrentFish(int fishId) {
    return dataGame ? dataGame->GetFishCount(fishId) : 0;
}

bool MissionManager::CanClaim(const MissionData& data) {
    return GetCurrentFish(data.mission.FishId()) >= data.mission.requiredCount;
}

bool MissionManager::Claim(const MissionData& data) {
    if (!CanClaim(data)) return false;
    // The service is tested again because CanClaim reads a missing one as a count of 0, which a
    // required count of 0 would pass.
    if (!dataGame || !dataGame->RemoveFish(data.mission.FishId(), data.mission.requiredCount)) return false;
    engine::Log::Info("Mission [" + data.missionId + "] CLAIMED +" + std::to_string(ComputeReward(data)) +
                      " gold");
    return true;
}

bool MissionManager::IsClaimed(const MissionData& data) {
    return dataGame && dataGame->IsClaimedFromMission(data.missionId);
}

void MissionManager::MarkClaimed(const MissionData& data) {
    if (dataGame) dataGame->MarkClaimedFromMission(data.missionId);
}

int64_t MissionManager::ComputeReward(const MissionData& data) {
    const MissionRequest& request = data.mission;
    // A custom reward is the whole payment; neither the count nor the factor 5 applies.
    if (request.useCustomReward) return request.rewardCoin;
    const int64_t unitPrice = request.fishConfig ? request.fishConfig->UnitPrice : 0;
    // Both products saturate, so a huge price cannot wrap to a negative reward. Three fish at 40
    // pay 3 x 40 x 5 = 600.
    return SaturatingMath::Multiply(SaturatingMath::Multiply(request.requiredCount, unitPrice), 5);
}
