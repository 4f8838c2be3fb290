#pragma once
// The seam to the ad-mediation SDK: banner, medium rectangle, interstitial, rewarded and app-open ads, their
// events and the paid impressions. Ads are named by their ad unit identifier. Events are raised on the main
// loop, never inside the call that caused them. Current() is the stand-in of this build unless a test sets
// its own.
#include <string>

#include "engine/core/Math.h"
#include "monetisation/Sdk/MaxAdInfo.h"
#include "monetisation/Sdk/SdkEvent.h"

struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
};

struct MaxReward {
    std::string Label;
    int Amount = 0;
};

using MaxAdEvent = SdkEvent<const std::string& /*adUnitId*/, const MaxAdInfo&>;
using MaxAdErrorEvent = SdkEvent<const std::string& /*adUnitId*/, const MaxErrorInfo&>;

// Events of an interstitial or a rewarded ad.
struct MaxFullscreenEvents {
    MaxAdEvent Loaded;
    MaxAdErrorEvent LoadFailed;
    MaxAdEvent Displayed;
    SdkEvent<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> DisplayFailed;
    MaxAdEvent Clicked;
    MaxAdEvent Hidden;
    MaxAdEvent RevenuePaid;
};

struct MaxRewardedEvents : MaxFullscreenEvents {
    SdkEvent<const std::string&, const MaxReward&, const MaxAdInfo&> ReceivedReward;
};

// Events of a banner or a medium rectangle.
struct MaxAdViewEvents {
    MaxAdEvent Loaded;
    MaxAdErrorEvent LoadFailed;
    MaxAdEvent Clicked;
    MaxAdEvent Expanded;
    MaxAdEvent Collapsed;
    MaxAdEvent RevenuePaid;
};

struct MaxAppOpenEvents {
    MaxAdEvent Hidden;
    MaxAdEvent RevenuePaid;
};

enum class MaxBannerPosition {
    BottomCenter,
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    // Raised once initialisation has finished.
    SdkEvent<> SdkInitialized;
    MaxFullscreenEvents Interstitial;
    MaxRewardedEvents Rewarded;
    MaxAdViewEvents Banner;
    MaxAdViewEvents MRec;
    MaxAppOpenEvents AppOpen;

    virtual void InitializeSdk() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowAppOpenAd(const std::string& adUnitId) = 0;

    // A banner is created hidden; it loads and refreshes by itself.
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // The medium rectangle at a custom position in density-independent units from the top-left corner;
    // created hidden.
    virtual void CreateMRec(const std::string& adUnitId, float x, float y) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    virtual void UpdateMRecPosition(const std::string& adUnitId, float x, float y) = 0;

    // Device pixels per density-independent unit.
    virtual float GetScreenDensity() const = 0;

    // Non-owning; nullptr restores the stand-in.
    static IMediationSdk& Current();
    static void SetCurrent(IMediationSdk* sdk);
};
