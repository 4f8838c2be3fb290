#include "framework/Scene/Loading.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Pendix::Framework {

void Loading::Update() {
    engine::Transform* transform = GetTransform();
    // Degrees grow anticlockwise about the axis out of the screen. Kept within one turn so that a long
    // run does not lose precision.
    transform->SetLocalEulerZ(std::fmod(transform->LocalEulerZ() - speed, 360.0f));
}

}  // namespace Pendix::Framework
