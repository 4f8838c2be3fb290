#pragma once
#include <cstdint>

#include "ui/DailyReward/DailyRewardType.h"

// What a claim of a day pays once the player's rods are known: coins, or one rod.
struct DailyRewardResolved {
    DailyRewardType type = DailyRewardType::Coin;
    int64_t amount = 0;  // coins, for a coin reward
    int id = 0;          // the rod, for a rod reward

    static DailyRewardResolved Coin(int64_t amount) { return {DailyRewardType::Coin, amount, 0}; }
    static DailyRewardResolved Rod(int id) { return {DailyRewardType::Rod, 0, id}; }

    friend bool operator==(const DailyRewardResolved&, const DailyRewardResolved&) = default;
};
