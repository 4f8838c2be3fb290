/*
 * Groups the state pointers and shared actions of a state machine with a game state value that
 * starts at None.
 */
#pragma once
// The puzzle's example state machine: five states with one action each. Nothing creates it, and its
// ChangeState does nothing.
#include <memory>

#include "framework/FSM/FSM.h"
#include "puzzle/Game/FSM/EndgameAction.h"
#include "puzzle/Game/FSM/InGameAction.h"
#include "puzzle/Game/FSM/LobbyAction.h"
#include "puzzle/Game/FSM/PreStartAction.h"
#include "puzzle/Game/FSM/ReviveAction.h"
#include "puzzle/Game/GameState.h"

class GameFSM : public Common::FSM::FSM {
public:
    GameFSM() : Common::FSM::FSM("Game FSM") {}

    // Plain pointers, null until something assigns them; this class neither creates nor deletes
    // the states.
    Common::FSM::FSMState* lobbyState = nullptr;
    Common::FSM::FSMState* preStartState = nullptr;
    Common::FSM::FSMState* inGameState = nullptr;
    Common::FSM::FSMState* endgameState = nullptr;
    Common::FSM::FSMState* reviveState = nullptr;
    // The actions are held by shared ownership, so each one lives at least as long as the machine
    // that refers to it.
    std::shared_ptr<LobbyAction> lobbyAction;
    std::shared_ptr<PreStartAction> preStartAction;
    std::shared_ptr<InGameAction> inGameAction;
    std::shared_ptr<EndgameAction> endgameAction;
    std::shared_ptr<ReviveAction> reviveAction;

    GameState CurrentGameState() const { return currentGameState; }
    void ChangeState(GameState state) { (void)state; }

private:
    GameState currentGameState = GameState::None;
};
