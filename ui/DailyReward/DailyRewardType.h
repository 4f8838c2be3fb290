#pragma once

// What a day of the daily reward pays.
enum class DailyRewardType : int {
    Coin = 0,
    Rod = 1,
};
