#pragma once
// The puzzle's screen manager; it holds a popup service reference it does not use and does nothing on
// the end of a game.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

class PopupManager;
struct EventEndGame;

class UIManager : public engine::Component {
public:
    engine::Ref<::PopupManager> popupManager;  // unused

    void Init() {}
    void OnEndGame(const EventEndGame& eventEndGame);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> OnEndGameAsync();
    bool listening = false;
};
