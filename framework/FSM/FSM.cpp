#include "framework/FSM/FSM.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Str.h"

namespace Common::FSM {

namespace {
void EnterProcessor(FSMAction& action) {
    action.OnEnter();
}
void UpdateProcessor(FSMAction& action) {
    action.OnUpdate();
}
void LateUpdateProcessor(FSMAction& action) {
    action.OnLateUpdate();
}
void FixedUpdateProcessor(FSMAction& action) {
    action.OnFixedUpdate();
}
void ExitProcessor(FSMAction& action) {
    action.OnExit();
}
}  // namespace

FSMState* FSM::AddState(int stateId) {
    auto [it, added] = stateMap.try_emplace(stateId);
    if (!added) {
        engine::Log::Warning("The FSM already contains: " + std::to_string(stateId));
        return nullptr;
    }
    it->second = std::make_unique<FSMState>(stateId, this);
    return it->second.get();
}

void FSM::Start(int stateId) {
    auto found = stateMap.find(stateId);
    if (found == stateMap.end()) {
        engine::Log::Warning("The FSM doesn't contain: " + std::to_string(stateId));
        return;
    }
    ChangeState(found->second.get());
}

void FSM::Update() {
    if (currentState) ProcessStateActions(*currentState, &UpdateProcessor);
}

void FSM::LateUpdate() {
    if (currentState) ProcessStateActions(*currentState, &LateUpdateProcessor);
}

void FSM::FixedUpdate() {
    if (currentState) ProcessStateActions(*currentState, &FixedUpdateProcessor);
}

void FSM::SendEvent(int eventId) {
    FSMState& current = RequireCurrentState("SendEvent");
    FSMState* destination = current.GetTransition(eventId);
    if (!destination) {
        engine::Log::Warning(
            engine::Str::Format("The current state {0} of FSM {1} has no transition for event ",
                                current.GetId(), name) +
            std::to_string(eventId));
        return;
    }
    ChangeState(destination);
}

FSMState* FSM::ResolveTransition(int eventId) const {
    return currentState ? currentState->GetTransition(eventId) : nullptr;
}

int FSM::GetCurrentState() const {
    return RequireCurrentState("GetCurrentState").GetId();
}

// A transition back to the current state leaves it and enters it again.
void FSM::ChangeState(FSMState* target) {
    if (currentState) ProcessStateActions(*currentState, &ExitProcessor);
    currentState = target;
    ProcessStateActions(*target, &EnterProcessor);
}

void FSM::ProcessStateActions(FSMState& state, StateActionProcessor processor) {
    const auto& actions = state.GetActions();
    if (actions.empty()) return;
    FSMState* const remembered = currentState;
    // The count is read again at every step, so an action appended during the pass is reached; an action
    // that changes the state ends the pass. The hook may also reallocate the list or remove its own
    // action from it: hold a share of the action and no reference into the list.
    for (size_t i = 0; i < actions.size() && currentState == remembered; ++i) {
        std::shared_ptr<FSMAction> action = actions[i];
        processor(*action);
    }
}

FSMState& FSM::RequireCurrentState(const char* operation) const {
    if (!currentState)
        throw std::logic_error(std::string("FSM::") + operation + ": FSM " + name + " is not started");
    return *currentState;
}

}  // namespace Common::FSM
