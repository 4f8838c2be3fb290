#pragma once
// A state action of the puzzle's example state machine, which nothing constructs.
#include "framework/FSM/FSMAction.h"

class GameManager;

class InGameAction : public Common::FSM::FSMAction {
public:
    InGameAction(GameManager* _gameController, Common::FSM::FSMState* owner)
        : Common::FSM::FSMAction(owner), gameManager(_gameController) {}

    GameManager* gameManager;
};
