#pragma once
// One state of an FSM: an id, the transitions out of it by event id, and the actions it runs in list
// order. Created and owned by its machine. A destination may be any state, even one of another machine.
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/FSM/FSMAction.h"

namespace Common::FSM {

class FSM;

class FSMState {
public:
    FSMState(int _id, FSM* _owner) : id(_id), owner(_owner) {}
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    // Maps event `eventId` to `destinationState`; a second mapping of the same event is logged and ignored.
    void AddTransition(int eventId, FSMState* destinationState);
    FSMState* GetTransition(int eventId) const;

    // Appends the action. One already in the list is logged and not added again; one made for another
    // state is logged and added all the same.
    void AddAction(std::shared_ptr<FSMAction> action);
    bool RemoveAction(const std::shared_ptr<FSMAction>& action);
    const std::vector<std::shared_ptr<FSMAction>>& GetActions() const { return actions; }

    int GetId() const { return id; }
    FSM* GetOwner() const { return owner; }

    // Forwards to the owning machine, so that actions can move it on.
    void SendEvent(int eventId);

private:
    int id;
    FSM* owner;
    std::unordered_map<int, FSMState*> transitionMap;
    std::vector<std::shared_ptr<FSMAction>> actions;
};

}  // namespace Common::FSM
