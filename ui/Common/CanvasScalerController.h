#pragma once
// Picks its canvas scaler's width-or-height match from the screen's aspect when it wakes, and again when
// the screen changes shape (a resized window): the longer the screen, the more the UI follows the
// reference height.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
class Canvas;
}

class CanvasScalerController : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::CanvasScaler> scaler;

    // The match for a screen of this aspect (longer side over shorter side).
    static float MatchForAspect(float aspect);
    // Puts a controller of the canvas's own scaler on the canvas (a scene builder's step: inside the
    // construction scope the field is set before it wakes).
    static CanvasScalerController* AddTo(engine::Canvas* canvas);

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();
    int screenRevision_ = -1;  // of the shape last applied
};
