#pragma once
// A state action of the puzzle's example state machine, which nothing constructs.
#include "framework/FSM/FSMAction.h"

class GameManager;

class LobbyAction : public Common::FSM::FSMAction {
public:
    LobbyAction(GameManager* _gameController, Common::FSM::FSMState* _owner)
        : Common::FSM::FSMAction(_owner), gameManager(_gameController) {}
    void OnEnter() override { FSMAction::OnEnter(); }
    void OnExit() override { FSMAction::OnExit(); }
    void ShowChestKey() {}

    GameManager* gameManager;
};
