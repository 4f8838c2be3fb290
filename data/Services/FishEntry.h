#pragma once
#include <cstdint>

#include "data/Fish/TypeFish.h"

// One kind of fish in the inventory. pounds and coin come from the first catch of the id; count is at
// least 1 while the entry exists.
struct FishEntry {
    int fishId = 0;
    TypeFish typeFish = TypeFish::Ten;
    float pounds = 0.0f;
    int64_t coin = 0;
    int count = 0;

    friend bool operator==(const FishEntry&, const FishEntry&) = default;
};
