#pragma once
// Base of the objects a state runs. Made by the user with the state it is meant for, then added to that
// state; every hook is empty here and game actions override the ones they need.
#include <string>

namespace Common::FSM {

class FSMState;

class FSMAction {
public:
    explicit FSMAction(FSMState* _owner) : owner(_owner) {}
    virtual ~FSMAction() = default;
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    FSMState* GetOwner() const { return owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

    // The dynamic class name without namespaces, for messages.
    std::string GetClassName() const;

private:
    FSMState* owner;
};

}  // namespace Common::FSM
