#pragma once
// What a mission asks for and pays: a number of fish of one kind, for the computed reward or a custom one.
#include <cstdint>
#include <optional>
#include <string>

#include "data/Fish/DataFishConfig.h"

struct MissionRequest {
    std::optional<DataFishConfig> fishConfig;  // a copy of the fish's record; none when no fish is named
    int32_t requiredCount = 0;
    bool useCustomReward = false;  // pay rewardCoin instead of the computed reward
    int64_t rewardCoin = 0;

    // The fish's idFish, or -1 without a fish.
    int FishId() const { return fishConfig ? fishConfig->idFish : -1; }
    // The fish's fishName, or "Unknown" without a fish.
    std::string FishName() const { return fishConfig ? fishConfig->fishName : "Unknown"; }
};
