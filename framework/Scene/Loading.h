#pragma once
#include "engine/assets/Template.h"
#include "engine/core/Component.h"

namespace Pendix::Framework {

// A spinner: turns its object clockwise by `speed` degrees every frame (per frame, not per second).
class Loading : public engine::Component {
public:
    float speed = 10;

    // A spinning ring of dots (LoadingTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Update() override;
};

}  // namespace Pendix::Framework
