#pragma once
// The seam to the ad-network SDK's banner, interstitial and app-open ads (its native ads are NativeAdSdk.h),
// their paid impressions, the device's safe width and the application-state notifier. Load results and
// events are raised on the main loop, never inside the call that caused them. A handler may destroy the ad
// whose event is running: an implementation touches nothing of that ad after it has raised the event.
// Current() is the stand-in of this build unless a test sets its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "monetisation/Sdk/AdRequest.h"
#include "monetisation/Sdk/AdValue.h"
#include "monetisation/Sdk/SdkEvent.h"

// A loaded interstitial or app-open ad.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    SdkEvent<const AdValue&> OnAdPaid;
    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<const std::string& /*error*/> OnAdFullScreenContentFailed;
    SdkEvent<> OnAdClicked;

    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    // The SDK's description of the response that filled the ad.
    virtual std::string GetResponseInfo() const = 0;
};

class IAppOpenAd : public IFullScreenAd {};
class IInterstitialAd : public IFullScreenAd {};

struct AdSize {
    int width = 0;  // density-independent units
    int height = 0;
};

enum class AdPosition {
    Bottom,
};

// A banner view shows itself at its position once it has loaded.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    SdkEvent<const AdValue&> OnAdPaid;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
};

enum class AppState {
    Foreground,
    Background,
};

// A load gives an ad, or an error message.
template <typename Ad>
using AdLoadCallback = std::function<void(std::unique_ptr<Ad> ad, std::optional<std::string> error)>;

class IAdNetworkSdk {
public:
    virtual ~IAdNetworkSdk() = default;

    // Raised on each change of the application's state.
    SdkEvent<AppState> AppStateChanged;

    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                               AdLoadCallback<IAppOpenAd> onLoaded) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    AdLoadCallback<IInterstitialAd> onLoaded) = 0;
    virtual std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                          AdPosition position) = 0;
    // The width of the screen clear of cut-outs, in density-independent units.
    virtual int GetDeviceSafeWidth() const = 0;

    // Non-owning; nullptr restores the stand-in.
    static IAdNetworkSdk& Current();
    static void SetCurrent(IAdNetworkSdk* sdk);
};
