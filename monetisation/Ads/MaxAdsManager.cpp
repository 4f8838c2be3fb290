/*
 * Runs the mediation SDK's interstitial, rewarded, banner and medium-rectangle ads, and starts the
 * social SDK beside it. Start subscribes to the SDK's initialised event and starts the SDK once
 * consent is given; that event then hooks up the formats and begins the first loads. A full-screen
 * ad goes from a show request through the SDK's hidden event to an end-of-frame close, which loads
 * the next ad and runs the caller's completion. Interstitial and rewarded requests share one
 * completion slot and the adsIsShowing flag. Failed loads are retried after a growing delay.
 */
#include "monetisation/Ads/MaxAdsManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "framework/Helpers/PauseReason.h"
#include "monetisation/Ads/AdLoadBackOff.h"
#include "monetisation/Ads/AdUnitSettings.h"
#include "monetisation/Ads/MaxKeys.h"
#include "monetisation/Analytics/MaxRevenueReport.h"
#include "monetisation/Consent/AdConsent.h"
#include "monetisation/Sdk/SocialSdk.h"

namespace {

// How long adsIsShowing stays set after a close, counted from when the caller's completion has
// run.
constexpr float kReleaseShowingSeconds = 5.0f;

// On and Off build the handler from the same object and method, so a subscription is undone by
// naming the same pair again and no token has to be kept. A handler added with On needs its
// matching Off in the RemoveListener methods.
template <typename Event, typename Method>
void On(Event& event, MaxAdsManager* self, Method method) {
    event.Add(Event::Handler::Bind(self, method));
}
template <typename Event, typename Method>
void Off(Event& event, MaxAdsManager* self, Method method) {
    event.Remove(Event::Handler::Bind(self, method));
}

// Looked up at each use, so no reference to the SDK is kept in the manager.
IMediationSdk& Sdk() {
    return IMediationSdk::Current();
}

}  // namespace

void MaxAdsManager::Awake() {
    SingletonDontDestroy<MaxAdsManager>::Awake();
    // The base Awake may have marked this object as a duplicate; it must then leave settings and
    // keys alone.
    if (GetGameObject()->IsDestroying()) return;
    std::shared_ptr<const AdUnitSettings> settings = AdUnitSettings::Load();
    // A key set at design time wins; the settings asset only fills an empty one.
    if (sdkKey.empty()) sdkKey = settings->mediation.sdkKey;
    // The unit identifiers have to be loaded before any request or set-up below reads them from
    // MaxKeys.
    MaxKeys::Load();
}

void MaxAdsManager::Start() {
    // A duplicate still starts in the frame its destruction waits for.
    if (GetGameObject()->IsDestroying()) return;
    adsIsShowing = false;
    // Subscribed before InitializeSdk can run, so the event that sets up the formats is not
    // missed.
    On(Sdk().SdkInitialized, this, &MaxAdsManager::OnSdkInitialized);
    // Tells OnDestroy that there is something to undo; a duplicate returns above and leaves it
    // false.
    subscribed_ = true;
    // Not before the consent check says ads may be requested; never when it refuses.
    engine::StartRoutine(this, [this]() -> engine::Task<> {
        const bool allowed = co_await AdConsent::WaitForAnswer();
        if (!allowed) {
            engine::Log::Info("MaxAdsManager: ads may not be requested; the mediation SDK is not started");
            co_return;
        }
        Sdk().InitializeSdk();
    });

    ISocialSdk& social = ISocialSdk::Current();
    // When the social SDK is already running, Init and its callback are skipped and only the
    // activation is reported.
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        engine::Ref<MaxAdsManager> self(this);
        // Init may answer after this manager is gone, so the callback goes through a checked
        // reference. The visibility handler uses no instance and needs none.
        social.Init(
            [self] {
                if (MaxAdsManager* me = self.Get()) me->InitCallback();
            },
            &MaxAdsManager::OnVisibilityChanged);
    }
}

void MaxAdsManager::OnDestroy() {
    // A duplicate leaves here without touching the SDK. Otherwise all formats are unsubscribed,
    // even if consent was refused and OnSdkInitialized did not run, so Event::Remove has to accept
    // a handler that was not added.
    if (!subscribed_) return;
    Off(Sdk().SdkInitialized, this, &MaxAdsManager::OnSdkInitialized);
    RemoveListenerBannerAds();
    RemoveListenerInterstitialAds();
    RemoveListenerRewardedAds();
    RemoveListenerAppOpenAds();
    RemoveListenerMRec();
}

// Interstitial and rewarded ads start loading here, and the banner and medium rectangle are
// created. App-open events are not hooked up here; InitializeOpenAds does that.
void MaxAdsManager::OnSdkInitialized() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds(MaxKeys::bannerID);
    InitializeMRecAds(MaxKeys::mRecID);
}

void MaxAdsManager::InitCallback() {
    ISocialSdk& social = ISocialSdk::Current();
    // The callback carries no result, so success is read back from the SDK.
    if (social.IsInitialized()) {
        social.ActivateApp();
        social.SetAutoLogAppEventsEnabled(false);
        engine::Log::Info("MaxAdsManager: social SDK initialised");
    } else {
        engine::Log::Warning("MaxAdsManager: failed to initialise the social SDK");
    }
}

void MaxAdsManager::OnVisibilityChanged(bool isGameShown) {
    // A hidden game holds the pause under the social reason and a shown one lifts that hold, so
    // pauses held for other reasons are not named here.
    engine::Time::HoldPause(PauseReason::Social, !isGameShown);
}

// Full-screen requests.

bool MaxAdsManager::IsInterstitialReady() {
    return Sdk().IsInterstitialReady(MaxKeys::interstitialID);
}

void MaxAdsManager::ShowInterstitialAds(engine::Action _onComplete) {
    // The slot is shared with ShowRewardedAds and is filled before the readiness test, so a newer
    // request of either kind replaces the completion of an older one.
    onComplete = std::move(_onComplete);
    // With no ad ready, nothing is shown and adsIsShowing is left as it was; unlike a rewarded
    // request, the caller is not told.
    if (Sdk().IsInterstitialReady(MaxKeys::interstitialID)) {
        Sdk().ShowInterstitial(MaxKeys::interstitialID);
        adsIsShowing = true;
    }
}

void MaxAdsManager::ShowRewardedAds(engine::Action _onComplete, engine::Action _onFail) {
    // Both callbacks are stored before the ad is shown, because the close and failure handlers
    // read them from the members.
    onComplete = std::move(_onComplete);
    onFail = std::move(_onFail);
    if (Sdk().IsRewardedAdReady(MaxKeys::rewardedID)) {
        Sdk().ShowRewardedAd(MaxKeys::rewardedID);
        adsIsShowing = true;
        // With an ad on its way, the outcome arrives later: CloseRewardedAd runs onComplete, and a
        // display failure runs onFail.
        return;
    }
    // No ad to show: the caller hears of it, as of a display failure. A copy runs, so that a request it
    // makes may replace the stored callbacks.
    const engine::Action fail = this->onFail;
    if (fail) fail();
}

void MaxAdsManager::ShowBanner() {
    Sdk().ShowBanner(MaxKeys::bannerID);
}

void MaxAdsManager::HideBanner() {
    Sdk().HideBanner(MaxKeys::bannerID);
}

void MaxAdsManager::ShowMRec() {
    Sdk().ShowMRec(MaxKeys::mRecID);
}

void MaxAdsManager::HideMRec() {
    Sdk().HideMRec(MaxKeys::mRecID);
}

// Takes density-independent units from the top-left corner, as MRectUtils::GetMRecPosFromUI
// returns them: pixel 540 at a density of 2.75 is about 196.4.
void MaxAdsManager::UpdateRectPosition(float pos_x, float pos_y) {
    Sdk().UpdateMRecPosition(MaxKeys::mRecID, pos_x, pos_y);
}

// Shows nothing itself: with appOpenShow cleared, the overload below loads an ad instead of
// showing one.
void MaxAdsManager::ShowOpenAds() {
    appOpenShow = false;
}

void MaxAdsManager::ShowOpenAds(const std::string& adsID) {
    // The ad has to be ready and appOpenShow set. Clearing the flag before the show means one
    // setting allows one ad; in all other cases the call asks for a load.
    if (Sdk().IsAppOpenAdReady(adsID) && appOpenShow) {
        appOpenShow = false;
        Sdk().ShowAppOpenAd(adsID);
    } else {
        Sdk().LoadAppOpenAd(adsID);
    }
}

// Only subscribes; the identifier is not used, and loading is left to ShowOpenAds with an
// identifier. RemoveListenerAppOpenAds is the counterpart.
void MaxAdsManager::InitializeOpenAds(const std::string&) {
    On(Sdk().AppOpen.Hidden, this, &MaxAdsManager::OnAppOpenDismissedEvent);
    On(Sdk().AppOpen.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

// Set-up of each format.

void MaxAdsManager::InitializeInterstitialAds() {
    MaxFullscreenEvents& events = Sdk().Interstitial;
    // Handlers go in before the first load below, so its result cannot arrive unheard. This should
    // run once per manager, since a second run would add the handlers again.
    On(events.Loaded, this, &MaxAdsManager::OnInterstitialLoadedEvent);
    On(events.LoadFailed, this, &MaxAdsManager::OnInterstitialLoadFailedEvent);
    On(events.Displayed, this, &MaxAdsManager::OnInterstitialDisplayedEvent);
    On(events.Clicked, this, &MaxAdsManager::OnInterstitialClickedEvent);
    On(events.Hidden, this, &MaxAdsManager::OnInterstitialHiddenEvent);
    On(events.DisplayFailed, this, &MaxAdsManager::OnInterstitialAdFailedToDisplayEvent);
    On(events.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
    // Starts the cycle. Later loads come from a close, a display failure or the retry after a
    // failed load.
    LoadInterstitial();
}

void MaxAdsManager::InitializeRewardedAds() {
    MaxRewardedEvents& events = Sdk().Rewarded;
    On(events.Loaded, this, &MaxAdsManager::OnRewardedAdLoadedEvent);
    On(events.LoadFailed, this, &MaxAdsManager::OnRewardedAdLoadFailedEvent);
    On(events.Displayed, this, &MaxAdsManager::OnRewardedAdDisplayedEvent);
    On(events.Clicked, this, &MaxAdsManager::OnRewardedAdClickedEvent);
    On(events.Hidden, this, &MaxAdsManager::OnRewardedAdHiddenEvent);
    On(events.DisplayFailed, this, &MaxAdsManager::OnRewardedAdFailedToDisplayEvent);
    // Hooked up, but the handler does nothing: the reward is paid when the ad closes.
    On(events.ReceivedReward, this, &MaxAdsManager::OnRewardedAdReceivedRewardEvent);
    On(events.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
    LoadRewardedAd();
}

void MaxAdsManager::InitializeBannerAds(const std::string& adUnitId) {
    // Set ahead of CreateBanner, so that the banner is created with the adaptive size already
    // turned off.
    Sdk().SetBannerExtraParameter(adUnitId, "adaptive_banner", "false");
    Sdk().CreateBanner(adUnitId, MaxBannerPosition::BottomCenter);
    Sdk().SetBannerBackgroundColor(adUnitId, bannerColor);
    MaxAdViewEvents& events = Sdk().Banner;
    On(events.Loaded, this, &MaxAdsManager::OnBannerAdLoadedEvent);
    On(events.LoadFailed, this, &MaxAdsManager::OnBannerAdLoadFailedEvent);
    On(events.Clicked, this, &MaxAdsManager::OnBannerAdClickedEvent);
    On(events.Expanded, this, &MaxAdsManager::OnBannerAdExpandedEvent);
    On(events.Collapsed, this, &MaxAdsManager::OnBannerAdCollapsedEvent);
    On(events.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

void MaxAdsManager::InitializeMRecAds(const std::string& adUnitId) {
    // The position is only a start value; UpdateRectPosition moves the rectangle to its slot.
    Sdk().CreateMRec(adUnitId, 0, 0);
    MaxAdViewEvents& events = Sdk().MRec;
    On(events.Loaded, this, &MaxAdsManager::OnMRecAdLoadedEvent);
    On(events.LoadFailed, this, &MaxAdsManager::OnMRecAdLoadFailedEvent);
    On(events.Clicked, this, &MaxAdsManager::OnMRecAdClickedEvent);
    On(events.Expanded, this, &MaxAdsManager::OnMRecAdExpandedEvent);
    On(events.Collapsed, this, &MaxAdsManager::OnMRecAdCollapsedEvent);
    On(events.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

void MaxAdsManager::LoadInterstitial() {
    Sdk().LoadInterstitial(MaxKeys::interstitialID);
}

void MaxAdsManager::LoadRewardedAd() {
    Sdk().LoadRewardedAd(MaxKeys::rewardedID);
}

// Routines; they stop with the manager.

void MaxAdsManager::DelayCloseAds(engine::Action callback) {
    engine::StartRoutine(this, [callback]() -> engine::Task<> {
        // Waiting for the end of the frame lets the SDK's own callback return before the close
        // loads another ad and runs game code. The callback is captured by value because the
        // routine outlives this call.
        co_await engine::EndOfFrame();
        callback();
    });
}

void MaxAdsManager::DelayCallback(float time, engine::Action callback) {
    engine::StartRoutine(this, [time, callback]() -> engine::Task<> {
        // The wait is in game time, like the cool-down in AdsManager.
        co_await engine::Delay(time);
        callback();
    });
}

void MaxAdsManager::ReleaseAdsIsShowingLater() {
    // Called after a completion has run, so code in that completion still sees adsIsShowing set.
    DelayCallback(kReleaseShowingSeconds, engine::Action::Bind(this, &MaxAdsManager::ReleaseAdsIsShowing));
}

void MaxAdsManager::ReleaseAdsIsShowing() {
    adsIsShowing = false;
}

// Interstitial events.

void MaxAdsManager::OnInterstitialLoadedEvent(const std::string&, const MaxAdInfo&) {
    // A success ends the run of failures, so the next failure waits the shortest time again.
    retryAttemptInterstitial = 0;
}

void MaxAdsManager::OnInterstitialLoadFailedEvent(const std::string&, const MaxErrorInfo&) {
    // Counted before the delay is worked out, so the first failure passes 1 and waits 2 s, the
    // second 4 s, and so on up to 64 s.
    ++retryAttemptInterstitial;
    DelayCallback(AdLoadBackOffSeconds(retryAttemptInterstitial),
                  engine::Action::Bind(this, &MaxAdsManager::LoadInterstitial));
}

void MaxAdsManager::OnInterstitialDisplayedEvent(const std::string&, const MaxAdInfo&) {}

void MaxAdsManager::OnInterstitialAdFailedToDisplayEvent(const std::string&, const MaxErrorInfo&,
                                                         const MaxAdInfo&) {
    // Nothing is on screen: the flag would otherwise block the foreground rule until a later close.
    // onComplete stays stored.
    adsIsShowing = false;
    // The replacement is requested at once, without back-off; if that load fails, the load-failure
    // handler takes over the waiting.
    LoadInterstitial();
}

void MaxAdsManager::OnInterstitialClickedEvent(const std::string&, const MaxAdInfo&) {}

void MaxAdsManager::OnInterstitialHiddenEvent(const std::string&, const MaxAdInfo&) {
    // The ad has closed, but the work is put off to the end of the frame, outside the SDK's
    // callback.
    DelayCloseAds(engine::Action::Bind(this, &MaxAdsManager::CloseInterstitial));
}

void MaxAdsManager::CloseInterstitial() {
    // Asked for before the completion runs, so the next ad is already loading while the game
    // carries on.
    LoadInterstitial();
    // Taken before it runs, so that a request it makes keeps its own completion.
    engine::Action done = std::exchange(onComplete, nullptr);
    // The slot may be empty, for instance when an earlier close has already taken the completion.
    if (done) done();
    // Last on purpose: the five seconds start once the caller has been told.
    ReleaseAdsIsShowingLater();
}

// Rewarded events.

void MaxAdsManager::OnRewardedAdLoadedEvent(const std::string&, const MaxAdInfo&) {
    // Rewarded ads have their own counter, so failures of one format do not lengthen the wait of
    // the other.
    retryAttemptRewarded = 0;
}

void MaxAdsManager::OnRewardedAdLoadFailedEvent(const std::string&, const MaxErrorInfo&) {
    ++retryAttemptRewarded;
    // Same steps as for interstitials: failures 1, 2 and 3 in a row wait 2, 4 and 8 s.
    DelayCallback(AdLoadBackOffSeconds(retryAttemptRewarded),
                  engine::Action::Bind(this, &MaxAdsManager::LoadRewardedAd));
}

void MaxAdsManager::OnRewardedAdDisplayedEvent(const std::string&, const MaxAdInfo&) {}

void MaxAdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const MaxErrorInfo&,
                                                     const MaxAdInfo&) {
    adsIsShowing = false;  // nothing is on screen
    // Both callbacks stay stored; a copy runs, so that a request it makes may replace them.
    engine::Action fail = onFail;
    // The caller hears of the failure before the replacement is requested; onFail may be empty, as
    // it is optional in AdsManager::ShowReward.
    if (fail) fail();
    LoadRewardedAd();
}

void MaxAdsManager::OnRewardedAdClickedEvent(const std::string&, const MaxAdInfo&) {}

void MaxAdsManager::OnRewardedAdHiddenEvent(const std::string&, const MaxAdInfo&) {
    // Loading, payment and the release of adsIsShowing all wait for CloseRewardedAd at the end of
    // the frame.
    DelayCloseAds(engine::Action::Bind(this, &MaxAdsManager::CloseRewardedAd));
}

void MaxAdsManager::CloseRewardedAd() {
    LoadRewardedAd();
    // The reward is paid on every close; the reward event is not waited for.
    engine::Action done = std::exchange(onComplete, nullptr);
    // Cleared before the reward runs: the ad was shown, so its failure callback no longer applies,
    // and a new request made by the reward can store its own without losing it here.
    onFail = nullptr;
    if (done) done();
    ReleaseAdsIsShowingLater();
}

void MaxAdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const MaxReward&, const MaxAdInfo&) {}

// Banner and medium-rectangle events: nothing to do.

void MaxAdsManager::OnBannerAdLoadedEvent(const std::string&, const MaxAdInfo&) {}
void MaxAdsManager::OnBannerAdLoadFailedEvent(const std::string&, const MaxErrorInfo&) {}
void MaxAdsManager::OnBannerAdClickedEvent(const std::string&, const MaxAdInfo&) {}
void MaxAdsManager::OnBannerAdExpandedEvent(const std::string&, const MaxAdInfo&) {}
void MaxAdsManager::OnBannerAdCollapsedEvent(const std::string&, const MaxAdInfo&) {}

void MaxAdsManager::OnMRecAdLoadedEvent(const std::string&, const MaxAdInfo&) {}
void MaxAdsManager::OnMRecAdLoadFailedEvent(const std::string&, const MaxErrorInfo&) {}
void MaxAdsManager::OnMRecAdClickedEvent(const std::string&, const MaxAdInfo&) {}
void MaxAdsManager::OnMRecAdExpandedEvent(const std::string&, const MaxAdInfo&) {}
void MaxAdsManager::OnMRecAdCollapsedEvent(const std::string&, const MaxAdInfo&) {}

// Empty, but InitializeOpenAds and RemoveListenerAppOpenAds bind to it, so it has to stay while
// they do.
void MaxAdsManager::OnAppOpenDismissedEvent(const std::string&, const MaxAdInfo&) {}

// One handler serves the paid impressions of all five formats and passes them on unchanged; the
// unit identifier tells them apart.
void MaxAdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    MaxRevenueReport::OnAdRevenuePaidEvent(adUnitId, adInfo);
}

// Unsubscription, one format at a time.

void MaxAdsManager::RemoveListenerBannerAds() {
    // Mirrors InitializeBannerAds: a handler added there needs its line here, or the SDK would
    // keep calling a destroyed manager.
    MaxAdViewEvents& events = Sdk().Banner;
    Off(events.Loaded, this, &MaxAdsManager::OnBannerAdLoadedEvent);
    Off(events.LoadFailed, this, &MaxAdsManager::OnBannerAdLoadFailedEvent);
    Off(events.Clicked, this, &MaxAdsManager::OnBannerAdClickedEvent);
    Off(events.Expanded, this, &MaxAdsManager::OnBannerAdExpandedEvent);
    Off(events.Collapsed, this, &MaxAdsManager::OnBannerAdCollapsedEvent);
    Off(events.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

void MaxAdsManager::RemoveListenerInterstitialAds() {
    MaxFullscreenEvents& events = Sdk().Interstitial;
    Off(events.Loaded, this, &MaxAdsManager::OnInterstitialLoadedEvent);
    Off(events.LoadFailed, this, &MaxAdsManager::OnInterstitialLoadFailedEvent);
    Off(events.Displayed, this, &MaxAdsManager::OnInterstitialDisplayedEvent);
    Off(events.Clicked, this, &MaxAdsManager::OnInterstitialClickedEvent);
    Off(events.Hidden, this, &MaxAdsManager::OnInterstitialHiddenEvent);
    Off(events.DisplayFailed, this, &MaxAdsManager::OnInterstitialAdFailedToDisplayEvent);
    // Each format has its own RevenuePaid event, so removing the shared handler here leaves it in
    // place for the others.
    Off(events.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

void MaxAdsManager::RemoveListenerRewardedAds() {
    MaxRewardedEvents& events = Sdk().Rewarded;
    Off(events.Loaded, this, &MaxAdsManager::OnRewardedAdLoadedEvent);
    Off(events.LoadFailed, this, &MaxAdsManager::OnRewardedAdLoadFailedEvent);
    Off(events.Displayed, this, &MaxAdsManager::OnRewardedAdDisplayedEvent);
    Off(events.Clicked, this, &MaxAdsManager::OnRewardedAdClickedEvent);
    Off(events.Hidden, this, &MaxAdsManager::OnRewardedAdHiddenEvent);
    Off(events.DisplayFailed, this, &MaxAdsManager::OnRewardedAdFailedToDisplayEvent);
    // The handler is empty but still bound to this object, so it has to be removed like the rest.
    Off(events.ReceivedReward, this, &MaxAdsManager::OnRewardedAdReceivedRewardEvent);
    Off(events.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

void MaxAdsManager::RemoveListenerAppOpenAds() {
    // Runs from OnDestroy whether or not InitializeOpenAds was called.
    Off(Sdk().AppOpen.Hidden, this, &MaxAdsManager::OnAppOpenDismissedEvent);
    Off(Sdk().AppOpen.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
}

void MaxAdsManager::RemoveListenerMRec() {
    // Undoes InitializeMRecAds; only the handlers go, the rectangle itself is not hidden or
    // destroyed here.
    MaxAdViewEvents& events = Sdk().MRec;
    Off(events.Loaded, this, &MaxAdsManager::OnMRecAdLoadedEvent);
    Off(events.LoadFailed, this, &MaxAdsManager::OnMRecAdLoadFailedEvent);
    Off(events.Clicked, this, &MaxAdsManager::OnMRecAdClickedEvent);
    Off(events.Expanded, this, &MaxAdsManager::OnMRecAdExpandedEvent);
    Off(events.Collapsed, this, &MaxAdsManager::OnMRecAdCollapsedEvent);
    Off(events.RevenuePaid, this, &MaxAdsManager::OnAdRevenuePaidEvent);
}
