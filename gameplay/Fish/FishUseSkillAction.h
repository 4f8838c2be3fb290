#pragma once
// A fish's own burst of speed for half a second. No fish machine has a state that runs it yet.
#include "gameplay/Fish/FishActionBase.h"

class FishUseSkillAction : public FishActionBase {
public:
    static constexpr float SKILL_TIME = 0.5f;
    static constexpr float SKILL_SPEED = 6;

    using FishActionBase::FishActionBase;

    float timer = 0;

    void OnEnter() override;
    void OnUpdate() override;
};
