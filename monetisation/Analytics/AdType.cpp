/*
 * Maps an ad format to the fixed text that the revenue reports carry.
 */
#include "monetisation/Analytics/AdType.h"

std::string AdTypeName(AdType adType) {
    switch (adType) {
        case AdType::AppOpen:
            return "appopen";
        case AdType::Banner:
            return "banner";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::NativeNormal:
            return "nativenormal";
        case AdType::NativeBanner:
            return "nativebanner";
    }
    // A value outside the enum is reported as its number, so 7 gives "7".
    return std::to_string(static_cast<int32_t>(adType));
}
