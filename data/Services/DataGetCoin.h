#pragma once
#include <cstdint>

// The payload of a coin change: the counter animates from `current` to `current` + `coinAdd`.
struct DataGetCoin {
    int64_t current = 0;  // the balance before the change (AddCoin), or the caller's value (UpdateCoinUI)
    int64_t coinAdd = 0;  // negative for a spend
    bool hasEffect = false;
};
