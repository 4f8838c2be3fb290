#pragma once
// What the player has claimed: the last day of the daily reward, and each mission's reward by the
// mission's missionId text.
#include <string>

#include "data/Services/DailyRewardDay.h"
#include "data/Services/DataService.h"

class RewardClaims : public DataService {
public:
    static constexpr const char* KEY_LAST_DAY_CLAIM = "LastDayClaim";
    static constexpr const char* MISSION_CLAIM_PREFIX = "MISSION_CLAIMED_";

    void MarkLastDayClaim(DailyRewardDay day) { SaveDataEnum(KEY_LAST_DAY_CLAIM, day); }
    DailyRewardDay GetLastDayClaim() {
        return static_cast<DailyRewardDay>(
            LoadDataInt(KEY_LAST_DAY_CLAIM, static_cast<int>(DailyRewardDay::Day1)));
    }
    bool IsClaimedFromMission(const std::string& missionId) {
        return LoadDataInt(MISSION_CLAIM_PREFIX + missionId, 0) == 1;
    }
    void MarkClaimedFromMission(const std::string& missionId) {
        SaveDataInt(MISSION_CLAIM_PREFIX + missionId, 1);
    }
};
