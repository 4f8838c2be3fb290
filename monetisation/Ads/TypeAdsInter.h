#pragma once
#include <cstdint>

// The kind of an interstitial request: the timed take-a-break one, or one at a scene change or popup close.
enum class TypeAdsInter : int32_t {
    Auto = 0,
    Trigger = 1,
};
