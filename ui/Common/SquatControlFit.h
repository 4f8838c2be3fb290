#pragma once
// Keeps a control at the foot of the HUD clear of the bottom banner's room on a squat screen
// (CanvasResolution::FitOverSquatBanner), fitted again whenever the screen changes; on other screens it keeps
// the place and scale it was built with. A label under it moves beside it, to its left, while it is fitted.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class SquatControlFit : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::RectTransform> control;
    float drawnHeight = 0;                     // the control's drawn height at scale 1, in canvas units
    float topDrop = 0;                         // how far its top comes down when fitted
    engine::Ref<engine::RectTransform> label;  // optional
    float labelGap = 0;                        // between the label and the fitted control

    // Takes the control's and the label's present places as the built ones and fits them for the screen.
    void Fit();

protected:
    void LateUpdate() override;

private:
    void Apply();

    bool captured_ = false;
    engine::Vector2 controlAt_, labelAt_;
    engine::Vector3 controlScale_;
    int screenRevision_ = -1;
};
