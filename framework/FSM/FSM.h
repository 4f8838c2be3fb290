#pragma once
// A small finite-state machine: integer states and events, each state running an ordered list of
// actions. It does not tick by itself; its owner calls Update (and LateUpdate, FixedUpdate) from its own
// frame calls. An action that moves the machine on ends the pass it runs in. Misuse is logged, never thrown,
// except calls that need a started machine.
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/FSM/FSMAction.h"
#include "framework/FSM/FSMState.h"

namespace Common::FSM {

class FSM {
public:
    // Applies one hook to one action. The passes use plain functions, so a frame allocates nothing.
    using StateActionProcessor = void (*)(FSMAction& action);

    explicit FSM(std::string _name) : name(std::move(_name)) {}
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name; }

    // The new state, or null (and a warning) when the id is taken.
    FSMState* AddState(int stateId);
    // Enters the state (leaving the current one first); an unknown id is logged and changes nothing.
    void Start(int stateId);

    void Update();
    void LateUpdate();
    void FixedUpdate();

    // Follows the current state's transition for the event, or logs that there is none.
    void SendEvent(int eventId);
    FSMState* ResolveTransition(int eventId) const;
    int GetCurrentState() const;

private:
    void ChangeState(FSMState* target);
    void ProcessStateActions(FSMState& state, StateActionProcessor processor);
    FSMState& RequireCurrentState(const char* operation) const;

    std::string name;
    FSMState* currentState = nullptr;
    std::unordered_map<int, std::unique_ptr<FSMState>> stateMap;
};

}  // namespace Common::FSM
