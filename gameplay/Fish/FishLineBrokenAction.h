#pragma once
// A fish that pulled the line out past the rod's line length: it gets away.
#include "gameplay/Fish/FishActionBase.h"

class FishLineBrokenAction : public FishActionBase {
public:
    using FishActionBase::FishActionBase;

    void OnEnter() override;
};
