#pragma once
// One day of the reward table: coins, or a rod with a fallback (coins or another rod) for a player who
// already owns it.
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/Services/DailyRewardDay.h"
#include "ui/DailyReward/DailyRewardResolved.h"
#include "ui/DailyReward/DailyRewardType.h"

struct DailyRewardItem {
    // True when the player owns the rod of that id.
    using HasRod = std::function<bool(int rodId)>;

    DailyRewardDay day = DailyRewardDay::Day1;
    DailyRewardType rewardType = DailyRewardType::Coin;
    int64_t amount = 0;  // coins, for a coin day
    int rodId = 0;       // for a rod day
    DailyRewardType fallbackType = DailyRewardType::Coin;
    int64_t fallbackAmount = 0;
    int fallbackRodId = 0;

    bool IsCoin() const { return rewardType == DailyRewardType::Coin; }
    bool IsRod() const { return rewardType == DailyRewardType::Rod; }
    bool ShowFallback() const { return IsRod(); }
    bool FallbackIsCoin() const { return IsRod() && fallbackType == DailyRewardType::Coin; }
    bool FallbackIsRod() const { return IsRod() && fallbackType == DailyRewardType::Rod; }

    // The day's coins; its rod while not owned; else the fallback (a fallback rod is paid whether owned
    // or not).
    DailyRewardResolved Resolve(const HasRod& hasRod) const;
};

// Reads one record: "day" and "rewardType" are required, the other fields default to 0 (coins). Throws
// std::runtime_error naming `where` on a missing or mistyped field, or a day or type out of range.
DailyRewardItem ReadDailyRewardItem(const nlohmann::json& json, const std::string& where);
