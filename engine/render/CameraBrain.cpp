/*
 * Each update picks a virtual camera, advances or starts a blend towards it, adds the impulse
 * shake, confines the result if asked and writes it to the Camera beside this component. The shown
 * centre and size persist between updates, because the next blend starts from them.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraImpulseSource.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

void CameraBrain::Awake() {
    camera_ = GetComponent<Camera>();
}

void CameraBrain::OnEnable() {
    CameraRig::AddBrain(this);
}

Vector2 CameraBrain::Confine(Vector2 centre, float size, const Rect& area) {
    const float halfHeight = size;
    const float halfWidth = size * Screen::Width() / Screen::Height();
    auto keep = [](float c, float half, float lo, float hi) {
        // With half 3, an area from 0 to 10 turns centre 9 into 7, while an area from 0 to 4 gives
        // 2. Without this branch the clamp limits could cross, which std::clamp does not allow.
        if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
        return std::clamp(c, lo + half, hi - half);
    };
    return {keep(centre.x, halfWidth, area.xMin(), area.xMax()),
            keep(centre.y, halfHeight, area.yMin(), area.yMax())};
}

void CameraBrain::UpdateAll() {
    for (CameraBrain* brain : CameraRig::Brains())
        if (brain->IsActiveAndEnabled()) brain->ManualUpdate();
}

void CameraBrain::ManualUpdate() {
    Camera* camera = camera_.Get();
    if (!camera) return;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : CameraRig::LiveCameras()) {
        // On equal priority the higher activation stamp wins, so the camera activated last takes
        // over.
        if (!best || candidate->priority > best->priority ||
            (candidate->priority == best->priority && candidate->ActivationStamp() > best->ActivationStamp()))
            best = candidate;
    }
    if (best && best != live_.Get()) {
        // Blend from what was shown last (mid-blend too); the first camera cuts in.
        fromCentre_ = shownCentre_;
        fromSize_ = shownSize_;
        blendTime_ = 0;
        // A zero duration makes the code below take the new view directly, which is how the first
        // camera cuts in.
        blendDuration_ = hasView_ ? defaultBlend : 0;
        live_ = best;
    } else if (best) {
        blendTime_ = std::min(blendTime_ + Time::DeltaTime(), blendDuration_);
    }
    if (best) {
        // Read afresh each update, so a blend heads for a moving target's current position.
        const Vector2 centre = best->ViewCentre();
        const float size = best->orthographicSize;
        if (blendDuration_ > 0 && blendTime_ < blendDuration_) {
            const float t = EaseValue(Ease::InOutQuad, blendTime_ / blendDuration_);
            shownCentre_ = fromCentre_ + (centre - fromCentre_) * t;
            shownSize_ = fromSize_ + (size - fromSize_) * t;
        } else {
            shownCentre_ = centre;
            shownSize_ = size;
        }
        hasView_ = true;
    } else if (!hasView_) {
        // No view was ever shown, so the camera stays where it was placed. Once there is a view,
        // losing the live cameras keeps the last one, still shaken.
        return;
    }
    Vector2 shake{0, 0};
    const double now = Time::Now();
    for (CameraImpulseSource* source : CameraRig::Sources())
        if (source->IsActiveAndEnabled()) shake = shake + source->Displacement(now);
    // The shake goes into a local copy; stored in shownCentre_, it would leak into the start of
    // the next blend.
    Vector2 view{shownCentre_.x + shake.x, shownCentre_.y + shake.y};
    if (confine) view = Confine(view, shownSize_, bounds);
    Transform* transform = camera->GetTransform();
    const Vector3 position = transform->Position();
    // Keeps the camera's own z, since views are two-dimensional.
    transform->SetPosition({view.x, view.y, position.z});
    camera->orthographicSize = shownSize_;
}

}  // namespace engine
