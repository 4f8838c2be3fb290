#pragma once
// The ad format of an ad-network revenue report.
#include <cstdint>
#include <string>

enum class AdType : int32_t {
    AppOpen = 0,
    Banner = 1,
    Interstitial = 2,
    NativeNormal = 3,
    NativeBanner = 4,
};

// The reported format: the name in lower case ("appopen", "nativebanner", ...).
std::string AdTypeName(AdType adType);
