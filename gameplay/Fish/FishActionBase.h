#pragma once
// Base of a fish's state actions: the shared context and the fish they act for. Both outlive the
// actions, which the fish's own machine holds.
#include "framework/FSM/FSMAction.h"

struct FishContext;
class FishBase;

class FishActionBase : public Common::FSM::FSMAction {
public:
    FishActionBase(Common::FSM::FSMState* _owner, FishBase* _fishBase, FishContext* _ctx)
        : FSMAction(_owner), ctx(_ctx), fishBase(_fishBase) {}

protected:
    FishContext* ctx;
    FishBase* fishBase;
};
