#pragma once
// A native-ad loader with the ad it loaded. Nothing creates one.
#include <memory>

#include "monetisation/Sdk/NativeAdSdk.h"

class NativeAdsConfig {
public:
    std::unique_ptr<INativeAdLoader> adLoader;
    std::unique_ptr<INativeAd> nativeAd;
};
