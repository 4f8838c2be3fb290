#pragma once
// The native ads of a build without the ad network: a load never fills; it fails on the next frame.
//
// In the SDK test mode (SdkTestMode) a loader for the network's sample unit (the ad-unit settings'
// nativeTestID) loads a test native ad after a short load: an icon, an ad-choices logo, a headline, a body
// (the advertiser text) and a call to action; it pays one impression on the frame after a view registers
// its headline. Every other unit still gets no fill, as with the real network's test mode.
#include <cstdint>

#include "monetisation/Sdk/NativeAdSdk.h"

class NativeAdSdkStandIn : public INativeAdSdk {
public:
    static constexpr const char* kTestHeadline = "Test ad: Brassfin Bait Co.";
    static constexpr const char* kTestBody = "A test native ad of the ad network";
    static constexpr const char* kTestCallToAction = "Install";
    static constexpr int64_t kTestImpressionValue = 1000;  // millionths of a US dollar

    std::unique_ptr<INativeAdLoader> CreateLoader(const std::string& adUnitId) override;
};
