#pragma once
// A placeholder component with empty hooks.
#include "engine/core/Component.h"

class ButtonSkillExtendion : public engine::Component {
protected:
    void Start() override {}
    void Update() override {}
};
