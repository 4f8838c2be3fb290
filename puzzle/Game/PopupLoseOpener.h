#pragma once
// Opens the lose popup when a game is lost, so that its replay button can start the next one. Lives on
// an object that stays active while the popup is hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PopupLose;
struct EventEndGame;

class PopupLoseOpener : public engine::Component {
public:
    engine::Ref<PopupLose> popupLose;

    void OnEndGame(const EventEndGame& eventEndGame);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening = false;
};
