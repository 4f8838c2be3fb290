#pragma once
// The puzzle's screen manager; it does nothing on the end of a game.
#include "engine/core/Component.h"
#include "engine/task/Task.h"

struct EventEndGame;

class UIManager : public engine::Component {
public:
    void Init() {}
    void OnEndGame(const EventEndGame& eventEndGame);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> OnEndGameAsync();
    bool listening = false;
};
