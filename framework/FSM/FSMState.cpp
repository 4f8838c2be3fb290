/*
 * Stores the transitions and actions that FSM reads: its SendEvent looks events up through
 * GetTransition, and its passes walk the action list.
 */
#include "framework/FSM/FSMState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "framework/FSM/FSM.h"

namespace Common::FSM {

void FSMState::AddTransition(int eventId, FSMState* destinationState) {
    // try_emplace leaves an existing mapping untouched, so the first destination wins.
    auto [it, added] = transitionMap.try_emplace(eventId, destinationState);
    if (!added)
        engine::Log::Error(engine::Str::Format("state {0} already contains transition for {1}", id, eventId));
}

FSMState* FSMState::GetTransition(int eventId) const {
    auto found = transitionMap.find(eventId);
    return found == transitionMap.end() ? nullptr : found->second;
}

void FSMState::AddAction(std::shared_ptr<FSMAction> action) {
    // Compares pointers, not classes: two objects of one class can both be added. The action must
    // not be null, as its owner is read below.
    if (std::find(actions.begin(), actions.end(), action) != actions.end()) {
        engine::Log::Warning("This state already contains " + action->GetClassName());
        return;
    }
    if (action->GetOwner() != this) engine::Log::Warning("This state doesn't own " + action->GetClassName());
    actions.push_back(std::move(action));
}

bool FSMState::RemoveAction(const std::shared_ptr<FSMAction>& action) {
    auto found = std::find(actions.begin(), actions.end(), action);
    if (found == actions.end()) return false;
    actions.erase(found);
    return true;
}

void FSMState::SendEvent(int eventId) {
    // The machine consults its current state, which need not be this one.
    owner->SendEvent(eventId);
}

}  // namespace Common::FSM
