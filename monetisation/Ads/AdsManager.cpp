/*
 * Routes the game's ad requests to the two SDK managers and decides which interstitials may go
 * out. An interstitial has to pass the removed-ads flag, the cool-down and the pacing service, in
 * that order, and a refusal runs the caller's completion before the call returns. Rewarded
 * requests skip those gates, but restart the cool-down when their ad closes. allowShowInter is the
 * shared gate: RoutineAllowShow shuts it and a delayed routine opens it again.
 */
#include "monetisation/Ads/AdsManager.h"

#include <cstdio>
#include <utility>

#include "data/Services/DataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/Ads/AdmobAdsManager.h"
#include "monetisation/Ads/MaxAdsManager.h"
#include "monetisation/Pacing/IMonetService.h"
#include "monetisation/RemoteConfig/FirebaseManager.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

void AdsManager::Start() {
    // A duplicate still starts in the frame its destruction waits for.
    if (GetGameObject()->IsDestroying()) return;
    RoutineAllowShow();
}

// The count stops when the gate opens, so it keeps the length of the last cool-down until
// RoutineAllowShow sets it back to zero.
void AdsManager::Update() {
    if (!allowShowInter) countTimeCapping += engine::Time::DeltaTime();
}

void AdsManager::RoutineAllowShow() {
    // The earlier wait has to go first, or it would open the gate too soon: with a 30 s cool-down
    // restarted after 20 s, the old routine would end it 10 s later instead of 30.
    coolDown.Cancel();
    allowShowInter = false;
    countTimeCapping = 0;
    // Read once per start: a remote value that changes during a cool-down counts from the next
    // one.
    const float seconds = static_cast<float>(RemoteConfig::camp_time_inter);
    coolDown = engine::StartRoutine(this, [this, seconds]() -> engine::Task<> {
        co_await engine::Delay(seconds);
        allowShowInter = true;
    });
}

IMonetService* AdsManager::MonetService() {
    // Kept, but checked against the registry: a service that went away must not be called.
    IMonetService* registered = ServiceLocator::TryGet<IMonetService>();
    // This also stores null when nothing is registered, so callers must test the result before
    // using it.
    if (monetService != registered) monetService = registered;
    return monetService;
}

void AdsManager::CompleteNow(const engine::Action& onComplete) {
    if (onComplete) onComplete();
}

// Reports the SDK's readiness alone; ShowInter may still refuse because of the cool-down or the
// pacing.
bool AdsManager::IsInterReady() {
    return MaxAdsManager::Instance()->IsInterstitialReady();
}

void AdsManager::ShowInter(TypeAdsInter typeAdsInter, engine::Action onComplete) {
    interRequests.push_back(typeAdsInter);
    IMonetService* pacing = MonetService();
    if (DataGame::IsRemoveAds || !allowShowInter) {
        engine::Log::Info(DataGame::IsRemoveAds ? "AdsManager: no interstitial: the ads are removed"
                                                : "AdsManager: no interstitial during the cool-down");
        CompleteNow(onComplete);
        return;
    }
    if (!pacing) {
        engine::Log::Warning("AdsManager: no ad-pacing service is registered; the interstitial is refused");
        CompleteNow(onComplete);
        return;
    }
    // Trigger has its own pacing check; every other type goes through the automatic one.
    const bool allowed = typeAdsInter == TypeAdsInter::Trigger ? pacing->CheckCanShowInterTrigger()
                                                               : pacing->CheckCanShowInterAuto();
    if (!allowed) {
        CompleteNow(onComplete);
        return;
    }
    pacing->OnShowInter(typeAdsInter);
    // The completion is moved away here, so nothing below may use it. From now on MaxAdsManager
    // holds it until the ad closes.
    MaxAdsManager::Instance()->ShowInterstitialAds(std::move(onComplete));
    // The cool-down counts from the request, not from the close of the ad.
    RoutineAllowShow();
}

void AdsManager::ShowReward(engine::Action onComplete, const std::string& strEvent, engine::Action onFail) {
    // The record takes copies, because the callbacks are moved into the closures further down.
    rewardRequests.push_back({strEvent, onComplete, onFail});
    std::string eventName = "reward_" + strEvent;
    IMonetService* pacing = MonetService();
    // Test mode leaves before the pacing reset and the closures, so it neither restarts the
    // cool-down nor logs the event to FirebaseManager.
    if (isTest) {
        engine::Log::Info("AdsManager: test mode: " + eventName + " is paid at once, without an ad");
        // The toast tells the developer that no ad stood behind the reward.
        if (IToastService* toast = ServiceLocator::TryGet<IToastService>())
            toast->Show(engine::Localization::GetTranslation(kTestRewardToast), 1.0f);
        CompleteNow(onComplete);
        return;
    }
    if (pacing)
        pacing->OnShowReward();
    else
        engine::Log::Warning("AdsManager: no ad-pacing service is registered to reset before a rewarded ad");
    // The closures are stored in MaxAdsManager and can outlive this object, hence a checked
    // reference instead of a bare this.
    engine::Ref<AdsManager> self(this);
    engine::Action onClosed = [self, onComplete = std::move(onComplete), eventName = std::move(eventName)] {
        // The reward comes first and does not depend on this manager still being there; only the
        // cool-down needs it.
        if (onComplete) onComplete();
        if (AdsManager* me = self.Get()) me->RoutineAllowShow();
        FirebaseManager::Instance()->LogEvent(eventName);
    };
    engine::Action onNotShown = [self, onFail = std::move(onFail)] {
        if (AdsManager* me = self.Get()) me->OnAdsNotReady();
        if (onFail) onFail();
    };
    MaxAdsManager::Instance()->ShowRewardedAds(std::move(onClosed), std::move(onNotShown));
}

void AdsManager::ShowBanner() {
    ++bannerRequests;
    if (DataGame::IsRemoveAds || RemoteConfig::enable_banner_or_native) return;
    // The flag picks one SDK: true means the ad-network banner, false the mediation one.
    if (RemoteConfig::enable_banner_admob_or_max)
        AdmobAdsManager::Instance()->LoadBanner();
    else
        MaxAdsManager::Instance()->ShowBanner();
}

void AdsManager::HideBanner() {
    ++bannerHides;
    // The mediation banner is only hidden and can be shown again, while the other view is
    // destroyed and LoadBanner has to make a new one.
    MaxAdsManager::Instance()->HideBanner();
    AdmobAdsManager::Instance()->DestroyBannerView();
}

void AdsManager::ShowAdsOpenGame() {
    engine::Log::Info(std::string("AdsManager: ShowAdsOpenGame enable_inter_or_appopen=") +
                      (RemoteConfig::enable_inter_or_appopen ? "true" : "false"));
    if (RemoteConfig::enable_inter_or_appopen)
        AdmobAdsManager::Instance()->ShowInterNoVideo();
    else
        AdmobAdsManager::Instance()->ShowAppOpenAds();
}

void AdsManager::ShowAppOpen() {
    // Returning here also skips the OnComplete(false) that ShowAppOpenAds reports when the ads are
    // removed.
    if (DataGame::IsRemoveAds) return;
    AdmobAdsManager::Instance()->ShowAppOpenAds();
}

void AdsManager::ShowDailyPopup() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) {
        engine::Log::Error("AdsManager: no key-value store for the daily popup date");
        return;
    }
    const engine::DateTime today = engine::WallClock::Current().LocalNow();
    char text[16];
    // Zero padding gives a fixed width: month 3 and day 5 end the text as 0305. The eight digits
    // and the terminator fit the 16 bytes, and one day always gives the same text.
    std::snprintf(text, sizeof text, "%04d%02d%02d", today.Year(), today.Month(), today.Day());
    // A missing key reads as the default, which matches no date, so the first call stores one.
    if (store->GetString(LastPopupDateKey, "") == text) return;
    store->SetString(LastPopupDateKey, text);
    store->Save();
}
