/*
 * Links a play click to a scene load through events: the click asks for the map popup, and a later
 * OnSelectedMap event from the bus, not the popup's result, starts the departure. Services are
 * looked up in Awake and listeners added in Start, so the pointers are settled before a click uses
 * them. The scene load is handed to the car as its callback, so it follows the move.
 */
#include "gameplay/SceneFlow/LobbyUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/SceneFlow/LobbyCar.h"

namespace {
using SelectedMapHandler = engine::Delegate<void(const GameEvent::OnSelectedMap&)>;
}

void LobbyUI::Awake() {
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    sceneService = ServiceLocator::TryGet<ISceneService>();
    if (!popupSerive)
        engine::Log::Error("LobbyUI: no popup service is registered; the map popup cannot open");
    if (!sceneService)
        engine::Log::Error("LobbyUI: no scene service is registered; the main game cannot load");
}

void LobbyUI::Start() {
    if (engine::Button* button = playBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &LobbyUI::OnPlayClick));
    else
        engine::Log::Error("LobbyUI: no play button is set");
    EventBus::AddListener<GameEvent::OnSelectedMap>(SelectedMapHandler::Bind(this, &LobbyUI::OnSelectedMap),
                                                    0, true);
    // Set even without a play button, since the bus listener has to come off in either case.
    listening = true;
}

void LobbyUI::OnDestroy() {
    if (!listening) return;
    // The button is looked up again because it may be unset or gone by now.
    if (engine::Button* button = playBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &LobbyUI::OnPlayClick));
    EventBus::RemoveListener<GameEvent::OnSelectedMap>(
        SelectedMapHandler::Bind(this, &LobbyUI::OnSelectedMap));
}

void LobbyUI::OnPlayClick() {
    if (!popupSerive) {
        engine::Log::Error("LobbyUI: no popup service to open the map popup with");
        return;
    }
    engine::Forget(popupSerive->ShowAsync(TypePopup::PopupMap, nullptr));
}

void LobbyUI::OnSelectedMap(const GameEvent::OnSelectedMap&) {
    for (const engine::Ref<engine::GameObject>& ref : diableObjects)
        if (engine::GameObject* object = ref.Get()) object->SetActive(false);

    // The callback can run after this object has been destroyed, so it holds a Ref and looks the
    // object up again instead of capturing this; on null it loads nothing.
    engine::Ref<LobbyUI> self(this);
    auto loadMainGame = [self] {
        LobbyUI* me = self.Get();
        if (!me) return;
        if (!me->sceneService) {
            engine::Log::Error("LobbyUI: no scene service to load the main game with");
            return;
        }
        engine::Forget(
            me->sceneService->LoadSceneAsync(TypeScene::MainGame, TypeLoading::LobbyToInGame, false));
    };
    // Without a car there is no move to wait for, so the load starts within this call.
    if (LobbyCar* car = lobbyCar.Get())
        car->Move(loadMainGame);
    else
        loadMainGame();
}
