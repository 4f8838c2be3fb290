/*
 * Keeps a camera registered with CameraRig just while it is enabled, and works out the point it
 * looks at.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraFraming.h"
#include "engine/render/CameraRig.h"

namespace engine {

Vector2 VirtualCamera::ViewCentre() const {
    const CameraFraming* framing = GetComponent<CameraFraming>();
    const Transform* target = Follow.Get();
    if (framing && target) {
        const Vector3 p = target->Position() + framing->trackedObjectOffset;
        return {p.x, p.y};
    }
    const Vector3 own = GetTransform()->Position();
    return {own.x, own.y};
}

void VirtualCamera::OnEnable() {
    // Taken afresh at each enable, so a camera switched back on counts as newest, and before
    // AddCamera, so it registers with its new stamp.
    activationStamp_ = CameraRig::NextStamp();
    CameraRig::AddCamera(this);
}

void VirtualCamera::OnDisable() {
    CameraRig::RemoveCamera(this);
}

}  // namespace engine
