#pragma once
// Drives the ad-network SDK for three ads: the app-open ad (valid for 4 hours after it loads), shown as the
// open-game ad and on every return of the application to the foreground; the non-video interstitial, the
// preferred open-game ad; and the bottom banner when the remote flag picks this SDK. Paid impressions go to
// the revenue report, clicks on the full-screen ads to the social SDK. One per run, kept across scenes.
//
// A failed load of either full-screen ad is retried after the mediation manager's back-off (2, 4, ... 64 s
// of game time), never from inside the SDK's callback; an app-open ad past its 4 hours is replaced. SDK
// callbacks must arrive on the main loop: the handlers touch the manager and call the SDK directly.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/time/DateTime.h"
#include "framework/Singleton/SingletonDontDestroy.h"
#include "monetisation/Analytics/AdType.h"
#include "monetisation/Sdk/AdNetworkSdk.h"

class AdmobAdsManager : public VUKT::Ads::SingletonDontDestroy<AdmobAdsManager> {
public:
    // Design time; an empty identifier is read from the ad-unit settings asset on wake.
    std::string bannerID;
    std::string appOpenID;
    std::string interNotVideoID;
    int maxTimesLoadOpenAds = 3;

    // State.
    bool ActiveForeground = false;  // returns to the foreground show the app-open ad; set once
    // Completion of a full-screen ad of this manager: true when it closed, false when the app-open ad
    // could not show.
    engine::Delegate<void(bool)> OnComplete;
    std::unique_ptr<IAppOpenAd> appOpenAd;
    engine::DateTime _expireTime;     // local clock: load time plus 4 hours
    int currentTimesLoadOpenAds = 0;  // app-open load failures, wrapping at maxTimesLoadOpenAds
    bool isLoading_Inter = false;
    bool isLoading_AppOpen = false;
    int retryAttemptAppOpen = 0;  // consecutive load failures
    int retryAttemptInter = 0;
    std::unique_ptr<IInterstitialAd> interstitialNotVideo;
    std::unique_ptr<IBannerView> bannerView;

    // Held, showable and not expired.
    bool IsAdAvailable() const;

    void SetActiveForeground() { ActiveForeground = true; }
    // Held and showable; the 4-hour validity is not looked at.
    bool HasAppOpenAd() const;
    bool HasInterNoVideo() const;
    // Nothing with ads removed; else the interstitial when showable, otherwise the app-open ad.
    void ShowInterNoVideo();
    // Shows the app-open ad when ads are not removed and one is available; otherwise OnComplete(false).
    void ShowAppOpenAds();
    // Makes the banner view when there is none; it shows itself at the bottom once loaded.
    void LoadBanner();
    void DestroyBannerView();

    // Nothing in the game calls these.
    void OnLoadAppOpenAds();
    void OnLoadInterstitialNoVideo();
    void ShowOpenAdsOrInterstitialNoVideo(engine::Delegate<void(bool)> OnComplete);
    void ShowBanner();
    void AppOpenAdsLoadFailed();
    static void OnAdRevenuePaidEvent(const AdValue& adValue, AdType adType);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLoadAds();
    void LoadAppOpenAds(const std::string& appOpenAdsID);
    void OnAppOpenAdLoaded(std::unique_ptr<IAppOpenAd> ad, const std::optional<std::string>& error);
    void RegisterEventHandlers(IAppOpenAd& ad);
    void LoadInterstitialAd(const std::string& adUnitID);
    void OnInterstitialLoaded(std::unique_ptr<IInterstitialAd> ad);
    void RegisterEventHandlers(IInterstitialAd& ad);
    void RegisterReloadHandler(IInterstitialAd& ad);
    void CreateBannerView();
    void ListenToAdEvents();
    // Runs callback at the end of the current frame.
    void DelayEndOfFrameRealTime(engine::Action callback);
    // Runs callback after `seconds` of game time.
    void DelayCallback(float seconds, engine::Action callback);
    // The retries after a failed load: they load only when nothing is held or loading by then.
    void RetryAppOpenAd();
    void RetryInterstitial();
    void OnAppStateChanged(AppState state);

    void ForgetAppOpenAd();
    void ForgetInterstitial();

    bool subscribed_ = false;       // to the application-state notifier; duplicates never are
    bool appOpenOnScreen_ = false;  // the held app-open ad was shown and has not closed or failed
};
