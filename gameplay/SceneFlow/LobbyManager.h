#pragma once
// Brings the lobby up when it starts: uncovers the screen at once, shows the banner, plays the lobby
// music, gives the popups the main camera and pauses the game on request. Once the uncovering has
// finished it may open the remove-ads offer. Without a sound or popup service the lobby goes on, with
// the error logged.
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "framework/EventBus/GameEvent.h"

class IDataGame;
class IMonetService;
class IPopupSerive;
class ISoundService;
class ITransitionService;

class LobbyManager : public engine::Component {
public:
    void CheckShowPopupRemoveAds();
    void ShowPopupRemoveAds();
    // The time scale becomes 0 while paused, else 1.
    void OnPause(const GameEvent::OnPause& e);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> CheckShowPopupRemoveAdsAfter(float seconds);

    ITransitionService* transitionService = nullptr;
    ISoundService* soundService = nullptr;
    IPopupSerive* popupSerive = nullptr;
    IDataGame* dataGame = nullptr;
    IMonetService* monetService = nullptr;
    bool listening = false;  // OnPause is on the bus
};
