#pragma once
// The claim of one mission against the fish inventory. Made anew for every interaction; a claim takes the
// fish and leaves the claimed flag alone, so a mission can be claimed again whenever enough fish are held.
#include <cstdint>

class IDataCoin;
class IDataGame;
class MissionData;

class MissionManager {
public:
    // Fetches both services; either may be missing (logged), and then nothing can be claimed.
    MissionManager();

    IDataGame* dataGame = nullptr;
    IDataCoin* dataCoin = nullptr;

    // The count of that fish in the inventory (0 when none, or without the game-state service).
    int32_t GetCurrentFish(int fishId);
    bool CanClaim(const MissionData& data);
    // Takes requiredCount fish of the mission's fish and logs the claim. False, with nothing changed,
    // when too few are held or the inventory refuses. Pays nothing: the giver does.
    bool Claim(const MissionData& data);
    // The claimed flag of the game state.
    bool IsClaimed(const MissionData& data);
    void MarkClaimed(const MissionData& data);

    // What the mission pays: rewardCoin with useCustomReward, else requiredCount x the fish's unit price
    // x 5 (0 without a fish), clamped to the 64-bit range.
    static int64_t ComputeReward(const MissionData& data);
};
