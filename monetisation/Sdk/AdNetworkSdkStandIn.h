#pragma once
// The ad network of a build without ads: initialisation completes on the next frame, every load fails on
// the next frame (no fill), banner views never fill, nothing is shown or paid. Its application-state
// notifier follows engine::Application's pause changes. The safe width is the screen's at the editor's
// density.
#include "monetisation/Sdk/AdNetworkSdk.h"

class AdNetworkSdkStandIn : public IAdNetworkSdk {
public:
    static constexpr const char* kNoFill = "No fill.";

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
};
