#pragma once

// A day of the seven-day daily reward.
enum class DailyRewardDay : int {
    Day1 = 1,
    Day2 = 2,
    Day3 = 3,
    Day4 = 4,
    Day5 = 5,
    Day6 = 6,
    Day7 = 7,
};
