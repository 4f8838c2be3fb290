#pragma once
// A state action of the puzzle's example state machine, which nothing constructs.
#include "framework/FSM/FSMAction.h"

class GameManager;

class InGameAction : public Common::FSM::FSMAction {
public:
    InGameAction(GameManager* _gameController, Common::FSM::FSMState* _owner)
        : Common::FSM::FSMAction(_owner), gameManager(_gameController) {}

    GameManager* gameManager;
};
