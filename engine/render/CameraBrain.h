#pragma once
// Sits on a Camera and drives it from the virtual cameras, in the frame's camera phase (after LateUpdate):
// it shows the live virtual camera with the highest priority, and when that changes it blends from the view
// it showed last to the new camera's over defaultBlend seconds of scaled time (ease in-out), centre and
// orthographic size together. The impulses of every live impulse source shake the result. With confine set,
// the view (the shaken one too) is kept inside bounds (world units): a view larger than bounds along an axis
// is centred on them along it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
public:
    float defaultBlend = 0.5f;
    bool confine = false;
    Rect bounds;

    // The centre a view of half-height `size` takes at `centre` once kept inside `area` at the screen's
    // aspect.
    static Vector2 Confine(Vector2 centre, float size, const Rect& area);

    VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
    bool IsBlending() const { return blendTime_ < blendDuration_; }
    // Runs the camera phase for every brain (the World's hook calls it).
    static void UpdateAll();
    // Drives this brain's camera now.
    void ManualUpdate();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<Camera> camera_;
    Ref<VirtualCamera> live_;
    bool hasView_ = false;
    Vector2 fromCentre_;
    float fromSize_ = 5;
    Vector2 shownCentre_;  // the last view, before the shake
    float shownSize_ = 5;
    float blendTime_ = 0;
    float blendDuration_ = 0;
};

}  // namespace engine
