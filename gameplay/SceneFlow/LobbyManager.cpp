/*
 * Start sets the lobby up in one pass without waiting for the screen: the seconds StopTransition
 * returns go to a coroutine, which waits that long and then lets RemoveAdsOffer decide whether the
 * offer opens. The service pointers found in Start are kept for that later check. The pause
 * listener goes on the event bus in Start and comes off in OnDestroy, with the flag listening
 * tying the two together.
 */
#include "gameplay/SceneFlow/LobbyManager.h"

#include <string>

#include "data/Services/IDataGame.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Helpers/PauseReason.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/SceneFlow/RemoveAdsOffer.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Pacing/IMonetService.h"

namespace {

// The registry's entry, or null with the error logged: the lobby goes on without it.
template <typename T>
T* OptionalService(const char* what) {
    T* service = ServiceLocator::TryGet<T>();
    if (!service) engine::Log::Error(std::string("LobbyManager: no ") + what + " is registered");
    return service;
}

}  // namespace

void LobbyManager::Start() {
    // Fetched with Get and used on the next line without a check, unlike the services below, which
    // may stay null.
    transitionService = ServiceLocator::Get<ITransitionService>();
    const float uncovering =
        transitionService->StopTransition(TypeLoading::InGameToLobby, nullptr, nullptr, 0);
    AdsManager::Instance()->ShowBanner();
    soundService = OptionalService<ISoundService>("sound service");
    popupSerive = OptionalService<IPopupSerive>("popup service");
    dataGame = OptionalService<IDataGame>("game-state service");
    monetService = OptionalService<IMonetService>("ad-pacing service");
    if (soundService) soundService->PlayMusic(AudioKey::Bgm_Lobby, true);
    if (popupSerive) popupSerive->RegisterCamera(engine::Camera::Main());
    EventBus::AddListener<GameEvent::OnPause>(
        engine::Delegate<void(const GameEvent::OnPause&)>::Bind(this, &LobbyManager::OnPause), 0, true);
    listening = true;
    // The offer needs the screen uncovered, which it is only once the uncovering has finished.
    engine::StartRoutine(this, [this, uncovering] { return CheckShowPopupRemoveAdsAfter(uncovering); });
}

void LobbyManager::OnDestroy() {
    // When the object is destroyed before Start has run, nothing was registered, so nothing is
    // removed.
    if (listening)
        EventBus::RemoveListener<GameEvent::OnPause>(
            engine::Delegate<void(const GameEvent::OnPause&)>::Bind(this, &LobbyManager::OnPause));
}

// The wait is taken by value, so the coroutine keeps its own copy of it while suspended.
engine::Task<> LobbyManager::CheckShowPopupRemoveAdsAfter(float seconds) {
    co_await engine::Delay(seconds);
    CheckShowPopupRemoveAds();
}

void LobbyManager::OnPause(const GameEvent::OnPause& e) {
    engine::Time::HoldPause(PauseReason::Hud, e.IsPause);
}

// The ad-pacing, game-state and popup pointers may be null here; they are passed on as they are,
// and CanShow makes the whole decision.
void LobbyManager::CheckShowPopupRemoveAds() {
    if (RemoveAdsOffer::CanShow(monetService, dataGame, transitionService, popupSerive)) ShowPopupRemoveAds();
}

void LobbyManager::ShowPopupRemoveAds() {
    RemoveAdsOffer::Show(popupSerive);
}
