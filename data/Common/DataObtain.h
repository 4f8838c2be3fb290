#pragma once
#include <cstdint>

#include "data/Common/TypeObtain.h"

// How an item is obtained. For Gold the number is the price in coins; for Reward, the number of
// rewarded ads that unlock it.
struct DataObtain {
    TypeObtain typeObtain = TypeObtain::Gold;
    int64_t numberObtain = 0;
};
