#pragma once
// Drives the ad-mediation SDK: after its initialisation, keeps one interstitial and one rewarded ad loaded
// (retrying failed loads after 2, 4, ... 64 s of game time), creates the bottom banner and the medium
// rectangle hidden, shows them on request, and sends every paid impression to the revenue report. It
// also starts the social SDK. One per run, kept across scenes.
//
// One onComplete/onFail pair serves both full-screen formats; each request overwrites it. adsIsShowing is
// set when a full-screen ad is handed to the SDK, cleared when it fails to display and 5 s of game time
// after an ad closed. SDK events must arrive on the main loop: the handlers start routines and touch the
// callbacks directly.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "framework/Singleton/SingletonDontDestroy.h"
#include "monetisation/Sdk/MediationSdk.h"

class MaxAdsManager : public VUKT::Ads::SingletonDontDestroy<MaxAdsManager> {
public:
    // Design time. An empty sdkKey is read from the ad-unit settings on wake; it is passed nowhere, the
    // SDK reads its key from its own settings.
    std::string sdkKey;
    engine::Color bannerColor = engine::Color::Black();  // the banner's background

    // State.
    int retryAttemptInterstitial = 0;  // consecutive load failures
    int retryAttemptRewarded = 0;
    engine::Action onComplete;  // the pending full-screen request's completion
    engine::Action onFail;      // the pending rewarded request's display failure
    bool adsIsShowing = false;
    bool appOpenShow = true;  // read by the app-open operations only

    // Whether the SDK holds an interstitial ready to show.
    bool IsInterstitialReady();
    // Shows the interstitial when one is ready; otherwise nothing happens and onComplete never runs.
    void ShowInterstitialAds(engine::Action onComplete);
    // Shows the rewarded ad when one is ready; otherwise onFail runs at once (and onComplete never does).
    void ShowRewardedAds(engine::Action onComplete, engine::Action onFail);
    void ShowBanner();
    void HideBanner();
    void ShowMRec();
    void HideMRec();
    // Moves the medium rectangle, in density-independent units.
    void UpdateRectPosition(float pos_x, float pos_y);

    // App-open ads of this SDK; nothing in the game calls them.
    void ShowOpenAds();
    void ShowOpenAds(const std::string& adsID);
    void InitializeOpenAds(const std::string& adUnitId);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSdkInitialized();
    void InitCallback();
    // The social SDK covering the game pauses it.
    static void OnVisibilityChanged(bool isGameShown);

    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds(const std::string& adUnitId);
    void InitializeMRecAds(const std::string& adUnitId);
    void LoadInterstitial();
    void LoadRewardedAd();
    // Runs callback at the end of the frame.
    void DelayCloseAds(engine::Action callback);
    // Runs callback after `time` seconds of game time.
    void DelayCallback(float time, engine::Action callback);
    void ReleaseAdsIsShowingLater();
    void ReleaseAdsIsShowing();
    // The end-of-frame close steps.
    void CloseInterstitial();
    void CloseRewardedAd();

    void RemoveListenerBannerAds();
    void RemoveListenerInterstitialAds();
    void RemoveListenerRewardedAds();
    void RemoveListenerAppOpenAds();
    void RemoveListenerMRec();

    void OnInterstitialLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo,
                                              const MaxAdInfo& adInfo);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo,
                                          const MaxAdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const MaxReward& reward,
                                         const MaxAdInfo& adInfo);

    void OnBannerAdLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnBannerAdExpandedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnBannerAdCollapsedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);

    void OnMRecAdLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnMRecAdLoadFailedEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    void OnMRecAdClickedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnMRecAdExpandedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnMRecAdCollapsedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);

    void OnAppOpenDismissedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);

    bool subscribed_ = false;  // this instance subscribed to the SDK (duplicates never do)
};
