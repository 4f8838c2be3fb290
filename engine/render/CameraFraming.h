#pragma once
// The framing of a virtual camera: the follow target is kept at the view's centre, shifted by
// trackedObjectOffset (world units).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CameraFraming : public Component {
public:
    Vector3 trackedObjectOffset{0, 0, 0};
};

}  // namespace engine
