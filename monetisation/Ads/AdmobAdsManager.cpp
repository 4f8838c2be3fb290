/*
 * Keeps one app-open ad and one non-video interstitial loaded ahead of time, and creates a bottom
 * banner on request. After consent the SDK starts and both full-screen ads load; each close or
 * failure to show leads to a new load, and each failed load to a retry after a growing wait. A
 * show request tries the interstitial, then the app-open ad, and reports through the single
 * OnComplete delegate. SDK callbacks can outlive this object, so they reach it through a reference
 * or a guard id.
 */
#include "monetisation/Ads/AdmobAdsManager.h"

#include <utility>

#include "data/Services/DataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/WallClock.h"
#include "monetisation/Ads/AdLoadBackOff.h"
#include "monetisation/Ads/AdUnitSettings.h"
#include "monetisation/Ads/MaxAdsManager.h"
#include "monetisation/Analytics/AdClickTracking.h"
#include "monetisation/Analytics/TrackingRevenueConnector.h"
#include "monetisation/Consent/AdConsent.h"

namespace {

constexpr double kAppOpenValidHours = 4;
constexpr int kBannerHeight = 50;
constexpr const char* kBannerMinWidth = "300";

IAdNetworkSdk& Sdk() {
    return IAdNetworkSdk::Current();
}

engine::DateTime LocalNow() {
    return engine::WallClock::Current().LocalNow();
}

}  // namespace

void AdmobAdsManager::Awake() {
    SingletonDontDestroy<AdmobAdsManager>::Awake();
    // A duplicate leaves here without subscribing, so subscribed_ stays false and its OnDestroy
    // removes no handler.
    if (GetGameObject()->IsDestroying()) return;
    std::shared_ptr<const AdUnitSettings> settings = AdUnitSettings::Load();
    // Identifiers already set on the component win; only empty ones are filled from the asset.
    if (bannerID.empty()) bannerID = settings->adNetwork.bannerID;
    if (appOpenID.empty()) appOpenID = settings->adNetwork.appOpenID;
    if (interNotVideoID.empty()) interNotVideoID = settings->adNetwork.interNotVideoID;
    Sdk().AppStateChanged.Add(SdkEvent<AppState>::Handler::Bind(this, &AdmobAdsManager::OnAppStateChanged));
    subscribed_ = true;
}

void AdmobAdsManager::Start() {
    // A duplicate still starts in the frame its destruction waits for.
    if (GetGameObject()->IsDestroying()) return;
    // Not before the consent check says ads may be requested; never when it refuses.
    engine::StartRoutine(this, [this]() -> engine::Task<> {
        const bool allowed = co_await AdConsent::WaitForAnswer();
        if (!allowed) {
            engine::Log::Info("AdmobAdsManager: ads may not be requested; the ad-network SDK is not started");
            co_return;
        }
        // Initialisation can finish after this object is destroyed, so the callback checks the
        // reference before it loads anything.
        engine::Ref<AdmobAdsManager> self(this);
        Sdk().Initialize([self] {
            if (AdmobAdsManager* me = self.Get()) me->OnLoadAds();
        });
    });
}

void AdmobAdsManager::Update() {
    // A held ad past its life is never shown: replace it (not while it is on screen; its close replaces it).
    if (appOpenAd && !appOpenOnScreen_ && !isLoading_AppOpen && LocalNow() >= _expireTime) {
        engine::Log::Info("The app open ad expired; loading a new one.");
        LoadAppOpenAds(appOpenID);
    }
}

void AdmobAdsManager::OnDestroy() {
    if (subscribed_)
        Sdk().AppStateChanged.Remove(
            SdkEvent<AppState>::Handler::Bind(this, &AdmobAdsManager::OnAppStateChanged));
    ForgetAppOpenAd();
    ForgetInterstitial();
    DestroyBannerView();
}

void AdmobAdsManager::OnLoadAds() {
    LoadAppOpenAds(appOpenID);
    if (!isLoading_Inter) LoadInterstitialAd(interNotVideoID);
}

// Queries and requests.

bool AdmobAdsManager::IsAdAvailable() const {
    // The ad is valid strictly before _expireTime. HasAppOpenAd leaves the time out and so can
    // still be true for an ad that this refuses to show.
    return appOpenAd && appOpenAd->CanShowAd() && LocalNow() < _expireTime;
}

bool AdmobAdsManager::HasAppOpenAd() const {
    return appOpenAd && appOpenAd->CanShowAd();
}

bool AdmobAdsManager::HasInterNoVideo() const {
    return interstitialNotVideo && interstitialNotVideo->CanShowAd();
}

void AdmobAdsManager::ShowInterNoVideo() {
    if (DataGame::IsRemoveAds) return;
    if (HasInterNoVideo()) {
        interstitialNotVideo->Show();
    } else {
        // With no interstitial ready the app-open ad takes its place; if that is missing too, the
        // completion delegate gets false there.
        ShowAppOpenAds();
    }
}

void AdmobAdsManager::ShowAppOpenAds() {
    if (!DataGame::IsRemoveAds && IsAdAvailable()) {
        // Set before Show, because an SDK that fails at once would clear it from inside the call.
        // Setting it afterwards would leave it true with no ad on screen, and Update would then
        // stop replacing expired ads.
        appOpenOnScreen_ = true;
        appOpenAd->Show();
        return;
    }
    // Runs from a local copy, so a callback that makes a new request and replaces OnComplete does
    // not replace the delegate being run.
    engine::Delegate<void(bool)> done = OnComplete;
    if (done) done(false);
}

void AdmobAdsManager::OnLoadAppOpenAds() {
    LoadAppOpenAds(appOpenID);
}

void AdmobAdsManager::OnLoadInterstitialNoVideo() {
    if (!isLoading_Inter) LoadInterstitialAd(interNotVideoID);
}

void AdmobAdsManager::ShowOpenAdsOrInterstitialNoVideo(engine::Delegate<void(bool)> onComplete) {
    // There is a single slot: a new request replaces the callback of the one before.
    OnComplete = std::move(onComplete);
    ShowInterNoVideo();
}

void AdmobAdsManager::ShowBanner() {
    LoadBanner();
}

void AdmobAdsManager::AppOpenAdsLoadFailed() {
    // The count wraps to 0 at the limit; with a limit of 3 it goes 1, 2, 0. It does not hold back
    // retries, which the caller schedules regardless.
    if (++currentTimesLoadOpenAds >= maxTimesLoadOpenAds) currentTimesLoadOpenAds = 0;
}

void AdmobAdsManager::OnAdRevenuePaidEvent(const AdValue& adValue, AdType adType) {
    TrackingRevenueConnector::OnAdRevenuePaidEvent(&adValue, adType);
}

// App-open ad.

void AdmobAdsManager::LoadAppOpenAds(const std::string& appOpenAdsID) {
    // The held ad is dropped before the request, so no app-open ad is available until the new one
    // arrives.
    ForgetAppOpenAd();
    isLoading_AppOpen = true;
    engine::Log::Info("Loading the app open ad.");
    engine::Ref<AdmobAdsManager> self(this);
    Sdk().LoadAppOpenAd(appOpenAdsID, AdRequest{},
                        [self](std::unique_ptr<IAppOpenAd> ad, std::optional<std::string> error) {
                            if (AdmobAdsManager* me = self.Get()) me->OnAppOpenAdLoaded(std::move(ad), error);
                        });
}

void AdmobAdsManager::OnAppOpenAdLoaded(std::unique_ptr<IAppOpenAd> ad,
                                        const std::optional<std::string>& error) {
    // Cleared on success and failure alike; left set, it would block both the retry and the
    // replacement of expired ads.
    isLoading_AppOpen = false;
    if (error || !ad) {
        // Expected in a build without ads, so not an error line.
        engine::Log::Warning("app open ad failed to load an ad with error : " + error.value_or(""));
        AppOpenAdsLoadFailed();
        // Incremented before the wait is computed, so the first failure waits 2 seconds, the
        // second 4 and the third 8. A successful load resets the count.
        ++retryAttemptAppOpen;
        DelayCallback(AdLoadBackOffSeconds(retryAttemptAppOpen),
                      engine::Action::Bind(this, &AdmobAdsManager::RetryAppOpenAd));
        return;
    }
    retryAttemptAppOpen = 0;
    engine::Log::Info("App open ad loaded with response : " + ad->GetResponseInfo());
    // The lifetime counts from the moment of loading, not from the first time the ad is shown.
    _expireTime = LocalNow() + engine::TimeSpan::FromHours(kAppOpenValidHours);
    ForgetAppOpenAd();  // only one load is ever under way; this keeps a second one from leaking
    appOpenAd = std::move(ad);
    RegisterEventHandlers(*appOpenAd);
}

void AdmobAdsManager::RegisterEventHandlers(IAppOpenAd& ad) {
    engine::Ref<AdmobAdsManager> self(this);
    // The handlers below use the reference without a null check; they rely on being tied to this
    // object's id.
    const engine::ObjectId guard = GetId();
    ad.OnAdPaid.Add(SdkEvent<const AdValue&>::Handler::Guarded(
        guard, [](const AdValue& value) { OnAdRevenuePaidEvent(value, AdType::AppOpen); }));
    ad.OnAdFullScreenContentClosed.Add(SdkEvent<>::Handler::Guarded(guard, [self] {
        AdmobAdsManager* me = self.Get();
        me->ForgetAppOpenAd();
        me->LoadAppOpenAds(me->appOpenID);
        // The result is reported at the end of the frame, after the closed ad is gone and the next
        // load has been requested.
        me->DelayEndOfFrameRealTime(engine::Action::Guarded(me->GetId(), [self] {
            engine::Delegate<void(bool)> done = self->OnComplete;
            if (done) done(true);
        }));
    }));
    ad.OnAdFullScreenContentFailed.Add(
        SdkEvent<const std::string&>::Handler::Guarded(guard, [self](const std::string&) {
            AdmobAdsManager* me = self.Get();
            me->ForgetAppOpenAd();
            me->LoadAppOpenAds(me->appOpenID);
        }));
    ad.OnAdClicked.Add(SdkEvent<>::Handler::Guarded(guard, [] { AdClickTracking::OnAppOpenAdClicked(); }));
}

void AdmobAdsManager::OnAppStateChanged(AppState state) {
    if (state != AppState::Foreground) return;
    // App-open ads on return stay off until this flag is set; until then a return to the
    // foreground is only logged.
    if (!ActiveForeground) {
        engine::Log::Info("AdmobAdsManager: foreground: app-open ads on return are not on yet");
        return;
    }
    // Closing another full-screen ad can itself bring the game back to the foreground; without
    // this check an app-open ad could follow straight after it.
    if (MaxAdsManager::Instance()->adsIsShowing) {
        engine::Log::Info("AdmobAdsManager: foreground: an ad is showing; no app-open ad");
        return;
    }
    engine::Log::Info(
        std::string("AdmobAdsManager: foreground: ") +
        (!DataGame::IsRemoveAds && IsAdAvailable() ? "showing the app-open ad" : "no app-open ad to show"));
    ShowAppOpenAds();
}

// Non-video interstitial.

void AdmobAdsManager::LoadInterstitialAd(const std::string& adUnitID) {
    // As with the app-open ad, the old one goes first. Callers test isLoading_Inter themselves,
    // since this method does not.
    ForgetInterstitial();
    isLoading_Inter = true;
    engine::Ref<AdmobAdsManager> self(this);
    Sdk().LoadInterstitialAd(
        adUnitID, AdRequest{}, [self](std::unique_ptr<IInterstitialAd> ad, std::optional<std::string> error) {
            AdmobAdsManager* me = self.Get();
            if (!me) return;
            // Cleared before either outcome is handled, because RetryInterstitial does nothing
            // while a load is marked as running.
            me->isLoading_Inter = false;
            if (error || !ad) {
                // Later, on the frame loop: an SDK that fails at once would otherwise recurse.
                ++me->retryAttemptInter;
                me->DelayCallback(AdLoadBackOffSeconds(me->retryAttemptInter),
                                  engine::Action::Bind(me, &AdmobAdsManager::RetryInterstitial));
                return;
            }
            me->retryAttemptInter = 0;
            me->OnInterstitialLoaded(std::move(ad));
        });
}

void AdmobAdsManager::RetryAppOpenAd() {
    // Another request may have loaded an ad, or started to, during the wait. Loading regardless
    // would throw that ad away.
    if (!appOpenAd && !isLoading_AppOpen) LoadAppOpenAds(appOpenID);
}

void AdmobAdsManager::RetryInterstitial() {
    // Checked again after the wait for the same reason as the app-open retry.
    if (!interstitialNotVideo && !isLoading_Inter) LoadInterstitialAd(interNotVideoID);
}

void AdmobAdsManager::OnInterstitialLoaded(std::unique_ptr<IInterstitialAd> ad) {
    ForgetInterstitial();
    // Ownership is taken before the handlers are attached, so they are registered on the ad that
    // is kept.
    interstitialNotVideo = std::move(ad);
    RegisterEventHandlers(*interstitialNotVideo);
    RegisterReloadHandler(*interstitialNotVideo);
}

void AdmobAdsManager::RegisterEventHandlers(IInterstitialAd& ad) {
    const engine::ObjectId guard = GetId();
    ad.OnAdPaid.Add(SdkEvent<const AdValue&>::Handler::Guarded(
        guard, [](const AdValue& value) { OnAdRevenuePaidEvent(value, AdType::Interstitial); }));
    ad.OnAdClicked.Add(
        SdkEvent<>::Handler::Guarded(guard, [] { AdClickTracking::OnInterstitialNoVideoClicked(); }));
}

void AdmobAdsManager::RegisterReloadHandler(IInterstitialAd& ad) {
    engine::Ref<AdmobAdsManager> self(this);
    const engine::ObjectId guard = GetId();
    ad.OnAdFullScreenContentFailed.Add(
        SdkEvent<const std::string&>::Handler::Guarded(guard, [self](const std::string&) {
            AdmobAdsManager* me = self.Get();
            // Resets the loading state so that the replacement load starts from a known point.
            me->isLoading_Inter = false;
            me->LoadInterstitialAd(me->interNotVideoID);
        }));
    ad.OnAdFullScreenContentClosed.Add(SdkEvent<>::Handler::Guarded(guard, [self] {
        AdmobAdsManager* me = self.Get();
        me->ForgetInterstitial();
        if (!me->isLoading_Inter) me->LoadInterstitialAd(me->interNotVideoID);
        // Unlike the app-open ad, the result is reported within the close event itself, once the
        // next load has been requested.
        engine::Delegate<void(bool)> done = me->OnComplete;
        if (done) done(true);
    }));
}

// Banner.

void AdmobAdsManager::LoadBanner() {
    // A banner that already exists is kept, so repeated ShowBanner calls create nothing new.
    if (bannerView) return;
    // This asks for the current consent state and does not wait for an answer. A refused request
    // is not remembered; ShowBanner has to be called again later.
    if (!AdConsent::CanRequestAds()) {
        engine::Log::Info("AdmobAdsManager: no banner: ads may not be requested");
        return;
    }
    CreateBannerView();
    ListenToAdEvents();
}

void AdmobAdsManager::CreateBannerView() {
    DestroyBannerView();
    const int w = Sdk().GetDeviceSafeWidth();
    const AdSize size{w, kBannerHeight};
    bannerView = Sdk().CreateBannerView(bannerID, size, AdPosition::Bottom);
    AdRequest request;
    // The banner spans the device's usable width at a fixed height. On a device 400 wide the size
    // is 400 by 50, with "400" as the greatest width and "50" as both height limits.
    request.extras = {
        {"min_w", kBannerMinWidth},
        {"min_h", std::to_string(kBannerHeight)},
        {"max_w", std::to_string(w)},
        {"max_h", std::to_string(size.height)},
    };
    bannerView->LoadAd(request);
}

void AdmobAdsManager::ListenToAdEvents() {
    bannerView->OnAdPaid.Add(SdkEvent<const AdValue&>::Handler::Guarded(
        GetId(), [](const AdValue& value) { OnAdRevenuePaidEvent(value, AdType::Banner); }));
}

void AdmobAdsManager::DestroyBannerView() {
    // With no banner there is nothing to do, so OnDestroy and CreateBannerView can call this
    // unconditionally.
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

// Helpers.

void AdmobAdsManager::DelayEndOfFrameRealTime(engine::Action callback) {
    // The action is captured by value because the routine resumes after this method has returned
    // and its parameter is gone.
    engine::StartRoutine(this, [callback]() -> engine::Task<> {
        co_await engine::EndOfFrame();
        callback();
    });
}

void AdmobAdsManager::DelayCallback(float seconds, engine::Action callback) {
    // Puts the callback on the frame loop, so a load that fails at once does not start the next
    // one from inside its own callback.
    engine::StartRoutine(this, [seconds, callback]() -> engine::Task<> {
        co_await engine::Delay(seconds);
        callback();
    });
}

void AdmobAdsManager::ForgetAppOpenAd() {
    // Cleared ahead of the null check, so the on-screen flag is false after this call even when no
    // ad was held.
    appOpenOnScreen_ = false;
    if (!appOpenAd) return;
    appOpenAd->Destroy();
    appOpenAd.reset();
}

void AdmobAdsManager::ForgetInterstitial() {
    if (!interstitialNotVideo) return;
    // The SDK's ad is told to release itself before the owning pointer is dropped; afterwards
    // HasInterNoVideo is false until a new ad arrives.
    interstitialNotVideo->Destroy();
    interstitialNotVideo.reset();
}
