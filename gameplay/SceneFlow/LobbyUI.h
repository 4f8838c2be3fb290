#pragma once
// The lobby screen's flow: the play button opens the map popup; once a map has been chosen the listed
// objects are hidden, the car drives off and the main game loads behind the map-title cover.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/EventBus/GameEvent.h"

namespace engine {
class Button;
}

class IPopupSerive;
class ISceneService;
class LobbyCar;

class LobbyUI : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Button> playBtn;
    engine::Ref<LobbyCar> lobbyCar;
    std::vector<engine::Ref<engine::GameObject>> diableObjects;  // hidden when the car leaves

    void OnPlayClick();
    void OnSelectedMap(const GameEvent::OnSelectedMap& e);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    IPopupSerive* popupSerive = nullptr;
    ISceneService* sceneService = nullptr;
    bool listening = false;  // the button and the bus listener are on
};
