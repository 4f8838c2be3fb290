#pragma once
// The reward table of the daily cycle, a data asset. Its JSON:
//   { "rewards": [ { "day": 1, "rewardType": 0, "amount": 500 },
//                  { "day": 3, "rewardType": 1, "rodId": 3, "fallbackType": 0, "fallbackAmount": 3000 }, ...
//   ] }
// The popup needs one item for each day from 1 to 7.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/DailyReward/DailyRewardItem.h"

class DailyRewardData {
public:
    static constexpr const char* kAddress = "Assets/Data/DailyReward/DailyRewardData.asset";

    std::vector<DailyRewardItem> rewards;

    // The first item of that day, or null.
    const DailyRewardItem* GetReward(int day) const;
};

// Asset hook; throws on a malformed asset.
void FromJson(const nlohmann::json& json, DailyRewardData& data);
