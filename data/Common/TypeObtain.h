#pragma once

// How a character or rod is obtained: for coins, or by watching rewarded ads.
enum class TypeObtain : int {
    Gold = 0,
    Reward = 1,
};
