#pragma once
// The ad network of a build without ads: initialisation completes on the next frame, every load fails on
// the next frame (no fill), banner views never fill, nothing is shown or paid. Its application-state
// notifier follows engine::Application's pause changes. The safe width is the screen's at the editor's
// density.
//
// In the SDK test mode (SdkTestMode) app-open ads and interstitials load a test creative after a short
// load: shown, it pays one impression and covers the screen (TestAdScreen) until its close button is
// pressed; a banner view draws a test banner at the bottom once loaded and pays one impression.
#include <cstdint>
#include <memory>

#include "monetisation/Sdk/AdNetworkSdk.h"

class AdNetworkSdkStandIn : public IAdNetworkSdk {
public:
    static constexpr const char* kNoFill = "No fill.";
    static constexpr int64_t kTestImpressionValue = 1000;  // millionths of a US dollar

    AdNetworkSdkStandIn();
    ~AdNetworkSdkStandIn() override;
    AdNetworkSdkStandIn(const AdNetworkSdkStandIn&) = delete;
    AdNetworkSdkStandIn& operator=(const AdNetworkSdkStandIn&) = delete;

    void Initialize(std::function<void()> onComplete) override;
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                       AdLoadCallback<IAppOpenAd> onLoaded) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            AdLoadCallback<IInterstitialAd> onLoaded) override;
    std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                  AdPosition position) override;
    int GetDeviceSafeWidth() const override;

private:
    int pauseListener_ = 0;
    int bannerViews_ = 0;  // names the test banners
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
