/*
 * Paces interstitials, popups and the connectivity check. StartService copies the remote values
 * and lets Update run; each frame then advances the timers and tries the rules in turn, while a
 * separate chain of routines probes the connection and re-arms itself. Timers raise the two
 * interstitial allowances, and a shown ad lowers them and restarts the waits. The rules read
 * dataGame directly, so Update has to refresh it before it calls them.
 */
#include "monetisation/Pacing/MonetService.h"

#include <functional>

#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Pacing/IPacingPopups.h"
#include "monetisation/Pacing/ReachabilityProbe.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

void MonetService::Awake() {
    // Kept from the start, ahead of the start-up sequence's object: the kept objects go in that order when
    // the process quits, so the game state is still registered when this one ends the session.
    engine::DontDestroyOnLoad(GetGameObject());
    pauseListener_ = engine::Application::AddPauseListener(
        engine::Application::PauseListener::Bind(this, &MonetService::OnApplicationPause));
}

void MonetService::Start() {
    ServiceLocator::Register<IMonetService>(this);
    registered_ = true;
}

void MonetService::OnDestroy() {
    if (pauseListener_) engine::Application::RemovePauseListener(pauseListener_);
    // The process quitting ends the session.
    if (isStarted) MarkEndOfFirstSession();
    // Unregisters only while the registry still names this object, so another service registered
    // since under the same interface stays in place.
    if (registered_ && ServiceLocator::TryGet<IMonetService>() == this)
        ServiceLocator::Unregister<IMonetService>();
}

void MonetService::OnApplicationPause(bool paused) {
    // Coming back to the foreground does nothing. A pause counts even before StartService, whereas
    // OnDestroy asks for isStarted.
    if (paused) MarkEndOfFirstSession();
}

void MonetService::MarkEndOfFirstSession() {
    IDataGame* data = GameState();
    if (!data || !data->IsFirstDayPlay()) return;
    // Read before the mark, because afterwards the answer could no longer tell whether this call
    // was the one that ended the session.
    const bool wasFirst = data->IsFirstSessionPlay();
    data->MarkFirstSessionPlay();
    if (wasFirst) engine::Log::Info("MonetService: the first session ended");
}

// Services are looked up afresh, so that one that went away is never called.

IDataGame* MonetService::GameState() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
    return dataGame;
}

IPopupSerive* MonetService::PopupService() {
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    return popupSerive;
}

ITransitionService* MonetService::TransitionService() {
    transitionService = ServiceLocator::TryGet<ITransitionService>();
    return transitionService;
}

// A missing transition service counts as a running transition, so the rules that ask hold back
// instead of opening a popup at an unknown moment.
bool MonetService::IsTransitionRunning() {
    ITransitionService* transitions = TransitionService();
    return !transitions || !transitions->IsLoadingDone();
}

// A missing popup service counts as an open popup, for the same reason: nothing could be shown
// anyway.
bool MonetService::IsPopupOpen() {
    IPopupSerive* popups = PopupService();
    return !popups || popups->HasPopupShow();
}

void MonetService::StartService() {
    // The values as they stand now; a later activation of fetched values does not reach the service.
    camp_time_inter_trigger = RemoteConfig::camp_time_inter_trigger;
    camp_time_inter_trigger_D0_S2 = RemoteConfig::camp_time_inter_trigger_D0_S2;
    camp_time_inter_trigger_D1 = RemoteConfig::camp_time_inter_trigger_D1;
    camp_time_popup_reward_rod = RemoteConfig::camp_time_popup_reward_rod;
    time_auto_inter = RemoteConfig::time_auto_inter;
    time_auto_inter_1 = RemoteConfig::time_auto_inter_1;
    show_popup_try_rod_when_catch_fail_at = RemoteConfig::show_popup_try_rod_when_catch_fail_at;
    // Opens Update's gate. The timers do not advance before this, so the waits are measured from
    // the start of the service and not from the launch of the game.
    isStarted = true;
    StartNetworkWait();
    if (!GameState()) engine::Log::Error("MonetService: no game-state service is registered");
}

// A rewarded ad counts as an interruption too: both interstitial waits begin again, and the next
// automatic break waits the opening time_auto_inter, not time_auto_inter_1.
void MonetService::OnShowReward() {
    time_count_inter_trigger = 0;
    time_count_inter_auto = 0;
    canShowInterTrigger = false;
    canShowInterAuto = false;
    id_inter_auto = -1;
}

void MonetService::OnShowInter(TypeAdsInter typeAdsInter) {
    time_count_inter_trigger = 0;
    time_count_inter_auto = 0;
    canShowInterTrigger = false;
    canShowInterAuto = false;
    // Only a triggered interstitial begins a new stretch. After an automatic one id_inter_auto
    // stays 1, so the following break waits time_auto_inter_1.
    if (typeAdsInter == TypeAdsInter::Trigger) id_inter_auto = -1;
}

void MonetService::Update() {
    if (!isStarted) return;
    const float dt = engine::Time::DeltaTime();
    time_count_inter_trigger += dt;
    time_count_inter_auto += dt;
    time_count_popup_reward += dt;
    time_count_popup_rateus += dt;
    // Refreshes dataGame for the four rules below, which use it without a null check. Without a
    // game state the timers have still advanced, but no rule runs.
    IDataGame* data = GameState();
    if (!data) return;
    UpdateTriggerAllowance();
    UpdateTakeABreak();
    UpdateRateUs();
    UpdateRemoveAdsOffer();
}

void MonetService::UpdateTriggerAllowance() {
    IDataGame* data = dataGame;
    // The cap depends on the player's age in the game: camp_time_inter_trigger in the first
    // session, the D0_S2 value in later sessions of the first day, the D1 value from then on.
    int cap = camp_time_inter_trigger_D1;
    if (data->IsFirstDayPlay())
        cap = data->IsFirstSessionPlay() ? camp_time_inter_trigger : camp_time_inter_trigger_D0_S2;
    // This rule only raises the flag. With a cap of 60 it goes up once the counter reaches 60 and
    // stays up until an ad is about to show, even if the cap changes meanwhile.
    if (time_count_inter_trigger >= static_cast<float>(cap)) canShowInterTrigger = true;
}

void MonetService::UpdateTakeABreak() {
    const int wait = id_inter_auto == -1 ? time_auto_inter : time_auto_inter_1;
    // The timer is not reset while a condition below blocks the break, so an overdue break opens
    // in the first frame that allows it. With waits of 100 and 60, the first break of a stretch is
    // due after 100 seconds and the next one 60 seconds after the timer restarts.
    if (time_count_inter_auto < static_cast<float>(wait)) return;
    AdsManager* ads = AdsManager::Instance();
    // The break announces an ad: without an interstitial ready to show it would announce nothing.
    if (dataGame->GetIsFirstTimeGotFish() || !ads->allowShowInter || IsPopupOpen() || IsTransitionRunning() ||
        dataGame->GetIsFishing() || dataGame->IsRemovedAds() || !ads->IsInterReady())
        return;
    if (id_inter_auto == -1) id_inter_auto = 1;
    canShowInterAuto = true;
    // Restarted before the popup is requested: until that popup shows, IsPopupOpen may still be
    // false, and the next frame would otherwise start a second break.
    time_count_inter_auto = 0;
    engine::Log::Info("MonetService: time for a break; the automatic interstitial follows");
    engine::StartRoutine(this, [this] { return ShowTakeABreak(); });
}

engine::Task<> MonetService::ShowTakeABreak() {
    IPopupSerive* popups = PopupService();
    if (!popups) co_return;
    engine::Task<engine::Ref<UiCanvas>> show =
        popups->ShowAsync<ITakeABreakPopup>(TypePopup::PopupTakeABreak);
    engine::Ref<UiCanvas> popup = co_await show;
    // A null popup, or one without this interface, casts to null and gets no callback. Otherwise
    // the callback lowers canShowInterAuto when the break is over.
    if (auto* shown = dynamic_cast<ITakeABreakPopup*>(popup.Get()))
        shown->Init(engine::Action::Bind(this, &MonetService::OnTakeABreakComplete));
}

void MonetService::UpdateRateUs() {
    if (!canShowRateUs || time_count_popup_rateus < static_cast<float>(time_auto_show_popup_rate_us)) return;
    if (dataGame->GetIsFishing() || IsPopupOpen() || IsTransitionRunning()) return;
    // Keeps the question away from a recent ad: the ad manager's capping counter must have reached
    // 30 first.
    if (AdsManager::Instance()->countTimeCapping < static_cast<float>(kMinCappingForRateUs)) return;
    if (!dataGame->CanShowRateUs()) return;
    engine::Log::Info("MonetService: asking for a rating");
    OpenPopup(TypePopup::PopupRateUs);
    // Nothing in this class raises the flag again, so the service asks for a rating at most once
    // in its lifetime.
    canShowRateUs = false;
    time_count_popup_rateus = 0;
}

// Applies at exactly two catches. If the conditions below hold it back until the third catch, the
// count no longer matches and the offer is not made in this run.
void MonetService::UpdateRemoveAdsOffer() {
    // One request at a time: until its popup shows, no popup reads as open and the day's count is 0.
    if (countCatchFishDone != 2 || removeAdsOfferInFlight_) return;
    if (dataGame->CountShowPopupRemoveAds() != 0 || IsTransitionRunning() || dataGame->GetIsFishing() ||
        IsPopupOpen() || dataGame->IsRemovedAds())
        return;
    IPopupSerive* popups = PopupService();
    if (!popups) {
        engine::Log::Error("MonetService: no popup service to open " +
                           TypePopupName(TypePopup::PopupRemoveAd));
        return;
    }
    // Raised before the request starts. A request that finished at once would clear the flag
    // first, and raising it afterwards would leave it set and block later offers.
    removeAdsOfferInFlight_ = true;
    engine::Forget(OpenRemoveAdsOffer(this, popups));
}

// Static and given a Ref instead of using this, because the forgotten task may outlive the
// component; the guard then finds null and touches nothing.
engine::Task<> MonetService::OpenRemoveAdsOffer(engine::Ref<MonetService> self, IPopupSerive* popups) {
    // Clears the flag however the request ends (shown, failed or cancelled), if the service is still there.
    struct InFlight {
        engine::Ref<MonetService> service;
        ~InFlight() {
            if (MonetService* monet = service.Get()) monet->removeAdsOfferInFlight_ = false;
        }
    } inFlight{self};
    engine::Task<> show = popups->ShowAsync(TypePopup::PopupRemoveAd, nullptr);
    co_await show;
}

void MonetService::OpenPopup(TypePopup typePopup) {
    IPopupSerive* popups = PopupService();
    if (!popups) {
        engine::Log::Error("MonetService: no popup service to open " + TypePopupName(typePopup));
        return;
    }
    engine::Forget(popups->ShowAsync(typePopup, nullptr));
}

void MonetService::AddBreakLineCatchFish() {
    // Counted before any check, so breaks during the wait still add up. With a threshold of 3,
    // three early breaks open nothing, and the fourth opens the offer if the wait is over by then.
    // Only an offer resets the count and the timer.
    ++countBreakLineCatchFish;
    if (time_count_popup_reward < static_cast<float>(camp_time_popup_reward_rod)) return;
    IDataGame* data = GameState();
    if (!data) return;
    if (countBreakLineCatchFish < show_popup_try_rod_when_catch_fail_at || data->IsTryUseRod() ||
        !data->CheckHasRodTryToShowPopup())
        return;
    engine::Log::Info("MonetService: " + std::to_string(countBreakLineCatchFish) +
                      " line breaks; offering a trial rod");
    countBreakLineCatchFish = 0;
    time_count_popup_reward = 0;
    OpenPopup(TypePopup::PopupRewardTryRod);
}

// The connectivity watchdog.

bool MonetService::ConnectError() {
    return engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable;
}

void MonetService::StartNetworkWait() {
    // One wait pending at any time, whatever started the check.
    pendingNetworkWait.Cancel();
    pendingNetworkWait = engine::StartRoutine(this, [this] { return WaitThenCheck(); });
}

engine::Task<> MonetService::WaitThenCheck() {
    // Runs on game time, which the no-internet popup freezes, so while that popup is up the next
    // check comes from its button, bound in ShowNoInternet.
    co_await engine::Delay(kNetworkCheckSeconds);
    CheckNetwork();
}

void MonetService::CheckNetwork() {
    // A routine of its own: it outlives the wait it cancels.
    engine::StartRoutine(this, [this] { return CheckNetworkAsync(); });
}

engine::Task<> MonetService::CheckNetworkAsync() {
    bool online = false;
    // With no network on the device the probe is skipped and online stays false.
    if (!ConnectError()) {
        engine::Task<bool> request = IReachabilityProbe::Current().Request(probeUrl, kProbeTimeoutSeconds);
        // The time-out is kept here too, on real time (the no-internet popup freezes game time): a probe
        // that never answers counts as offline, and its request is dropped with the task.
        const double deadline = engine::Time::RealtimeSinceStartup() + kProbeTimeoutSeconds;
        // Captures the request by reference, which holds because both live in this coroutine's
        // frame until the wait ends.
        std::function<bool()> answeredOrLate = [&request, deadline] {
            return request.IsDone() || engine::Time::RealtimeSinceStartup() >= deadline;
        };
        if (!request.IsDone()) co_await engine::WaitUntil(answeredOrLate);
        if (request.IsDone()) {
            try {
                // Reading the result rethrows a failure of the probe; once caught, it leaves
                // online false, the same outcome as no answer.
                online = request.Result();
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("MonetService: the connectivity probe failed: ") + e.what());
            }
        } else {
            engine::Log::Warning("MonetService: the connectivity probe did not answer within 5 s; offline");
        }
    }
    // Acts on changes only. Two offline results in a row open the popup once: the first sets
    // isErrorNetwork, and the second matches neither branch.
    if (online && isErrorNetwork) {
        isErrorNetwork = false;
        engine::StartRoutine(this, [this] { return HideNoInternet(); });
    } else if (!online && !isErrorNetwork) {
        isErrorNetwork = true;
        engine::StartRoutine(this, [this] { return ShowNoInternet(); });
    }
    // Keeps the watchdog going; without it the check would run once. The popup work has routines
    // of its own, so waiting for a popup does not delay this.
    StartNetworkWait();
}

engine::Task<> MonetService::ShowNoInternet() {
    IPopupSerive* popups = PopupService();
    if (!popups) co_return;
    engine::Task<engine::Ref<UiCanvas>> show =
        popups->ShowAsync<INotConnectedPopup>(TypePopup::PopupNoInternet);
    engine::Ref<UiCanvas> popup = co_await show;
    if (auto* shown = dynamic_cast<INotConnectedPopup*>(popup.Get()))
        shown->InitActionCheck(engine::Action::Bind(this, &MonetService::CheckNetwork));
}

engine::Task<> MonetService::HideNoInternet() {
    IPopupSerive* popups = PopupService();
    if (!popups) co_return;
    // The request that opens the popup yields the open instance.
    engine::Task<engine::Ref<UiCanvas>> find =
        popups->ShowAsync<INotConnectedPopup>(TypePopup::PopupNoInternet);
    engine::Ref<UiCanvas> popup = co_await find;
    if (UiCanvas* shown = popup.Get()) shown->Show(false);
}
