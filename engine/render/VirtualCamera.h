#pragma once
// A virtual camera: a view the camera brain can take over. It is live while its object is active and it is
// enabled; among live cameras the brain shows the highest priority, the most recently activated on a tie.
// With a CameraFraming beside it and a follow target, the view centres on the target plus the framing's
// tracked offset; otherwise it stays at its own position.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> Follow;
    Ref<Transform> LookAt;  // kept for the rig's callers; an orthographic 2D view has nothing to aim
    float orthographicSize = 5;

    // Where this camera looks now (x, y; z is the brain camera's own).
    Vector2 ViewCentre() const;
    uint64_t ActivationStamp() const { return activationStamp_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t activationStamp_ = 0;
};

}  // namespace engine
