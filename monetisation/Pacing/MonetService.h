#pragma once
// The ad-pacing service: a component of the first scene, kept across scene loads, registered as
// IMonetService when it starts. Idle until StartService; from then on, every frame, its timers run on
// scaled time and it opens the take-a-break popup (which fronts the automatic interstitial), the rate-us
// popup and the remove-ads offer when their rules allow, and tells the ad facade whether a triggered or an
// automatic interstitial may show. Line breaks earn a trial-rod offer. A watchdog checks the connection
// every second of game time and pauses play behind the no-internet popup while it is lost.
//
// Everything is in memory and starts afresh with each run; the persistent pacing state is the game
// state's.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "framework/Popup/TypePopup.h"
#include "monetisation/Pacing/IMonetService.h"

class IDataGame;
class IPopupSerive;
class ITransitionService;

class MonetService : public engine::Component, public IMonetService {
public:
    static constexpr int time_auto_show_popup_rate_us = 240;
    static constexpr float kNetworkCheckSeconds = 1.0f;
    static constexpr float kProbeTimeoutSeconds = 5.0f;
    static constexpr int kMinCappingForRateUs = 30;

    // Design time.
    std::string probeUrl = "https://www.example.com/";

    // Pacing values, copied from RemoteConfig by StartService.
    int camp_time_inter_trigger = 0;
    int camp_time_inter_trigger_D0_S2 = 0;
    int camp_time_inter_trigger_D1 = 0;
    int camp_time_popup_reward_rod = 0;
    int time_auto_inter = 0;
    int time_auto_inter_1 = 0;
    int show_popup_try_rod_when_catch_fail_at = 0;

    // State.
    bool isStarted = false;
    float time_count_inter_trigger = 0;
    float time_count_inter_auto = 0;
    float time_count_popup_reward = 0;
    float time_count_popup_rateus = 0;
    bool canShowInterTrigger = false;
    bool canShowInterAuto = false;
    bool canShowRateUs = true;
    int id_inter_auto = -1;  // -1 until the first take-a-break of a stretch, then 1
    int countBreakLineCatchFish = 0;
    int countCatchFishDone = 0;
    bool isErrorNetwork = false;  // the no-internet popup is up

    void StartService() override;
    void OnShowReward() override;
    void OnShowInter(TypeAdsInter typeAdsInter) override;
    bool CheckCanShowInterTrigger() override { return canShowInterTrigger; }
    bool CheckCanShowInterAuto() override { return canShowInterAuto; }
    void AddBreakLineCatchFish() override;
    void CatchFishDone() override { ++countCatchFishDone; }
    int GetNumberCatchFishDone() override { return countCatchFishDone; }

    bool IsStarted() const { return isStarted; }
    // True when the device reports no network at all.
    static bool ConnectError();
    // The watchdog's check: probe, then show or hide the no-internet popup, then wait a second again.
    void CheckNetwork();
    // The end of the first session (the application goes to the background or quits). Hears
    // engine::Application's pause changes from when it wakes.
    void OnApplicationPause(bool paused);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    IDataGame* GameState();
    IPopupSerive* PopupService();
    ITransitionService* TransitionService();

    void UpdateTriggerAllowance();
    void UpdateTakeABreak();
    void UpdateRateUs();
    void UpdateRemoveAdsOffer();
    bool IsTransitionRunning();
    bool IsPopupOpen();

    engine::Task<> ShowTakeABreak();
    void OnTakeABreakComplete() { canShowInterAuto = false; }
    void OpenPopup(TypePopup typePopup);
    static engine::Task<> OpenRemoveAdsOffer(engine::Ref<MonetService> self, IPopupSerive* popups);

    void StartNetworkWait();
    engine::Task<> WaitThenCheck();
    engine::Task<> CheckNetworkAsync();
    engine::Task<> ShowNoInternet();
    engine::Task<> HideNoInternet();
    void MarkEndOfFirstSession();

    IDataGame* dataGame = nullptr;
    IPopupSerive* popupSerive = nullptr;
    ITransitionService* transitionService = nullptr;
    engine::CancelToken pendingNetworkWait = engine::CancelToken::None();
    bool registered_ = false;
    bool removeAdsOfferInFlight_ = false;  // its request waits for the popup to show
    int pauseListener_ = 0;                // engine::Application's id of OnApplicationPause
};
