#pragma once
// The native ads of a build without the ad network: a load never fills; it fails on the next frame.
#include "monetisation/Sdk/NativeAdSdk.h"

class NativeAdSdkStandIn : public INativeAdSdk {
public:
    std::unique_ptr<INativeAdLoader> CreateLoader(const std::string& adUnitId) override;
};
