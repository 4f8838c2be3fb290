#pragma once
// Sets the match of the canvas scaler on its own object from the screen's aspect when it starts, and again
// when the screen changes shape: long screens follow the reference height, short ones the reference width
// (or what squatMatch says on screens squatter than 3:2).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

class CanvasResolution : public engine::Component {
public:
    // The match for a screen of this aspect (longer side over shorter side).
    static float MatchForAspect(float aspect);

    // The room a bottom banner takes at the screen's foot, in screen units (a 50 dp banner on the
    // reference screen), which the layout leaves under the HUD's lowest controls.
    static constexpr float kBannerRoom = 150;
    // On screens squatter than 3:2 the HUD follows the screen's height and is drawn smaller, so the banner's
    // room takes more of its canvas than the layout leaves: that room in canvas units there, 0 elsewhere.
    static float SquatBannerRoom();
    // Whether the screen is squatter than 3:2, where the HUD follows its height and is drawn smaller.
    static bool SquatScreen();
    // On such a screen, fits a control at the HUD's foot (pivoted at its centre, `drawnHeight` tall as drawn)
    // between the banner's room and its own top brought down by `topDrop`: its foot rises just clear of the
    // room, it shrinks to the height left. Returns the scale it is drawn at (1 elsewhere, nothing moved).
    static float FitOverSquatBanner(engine::RectTransform& control, float drawnHeight, float topDrop);

    // Design time: the match on screens squatter than 3:2, where MatchForAspect gives 0.
    float squatMatch = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
    int screenRevision_ = -1;  // of the shape last applied
    engine::Ref<engine::CanvasScaler> _canvasScaler;
};
