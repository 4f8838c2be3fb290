#pragma once
// A fish whose health ran out: entering starts the catch; nothing happens afterwards.
#include "gameplay/Fish/FishActionBase.h"

class FishExhaustedAction : public FishActionBase {
public:
    using FishActionBase::FishActionBase;

    void OnEnter() override;
    void OnUpdate() override {}
};
