#pragma once

// A fish's weight tier. Stored as its integer in content and saves.
enum class TypeFish : int {
    Ten = 0,
    OneHundred = 1,
    OneThousand = 2,
    TenThousand = 3,
    OneHundredThousand = 4,
};
