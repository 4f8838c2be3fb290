#pragma once
// Shrinks the HUD's corner counters (the player's level panel at the top left, the coin counter at the top
// right) with the canvas's width where it is narrower than the reference width (a screen taller than
// 9:16), so that they keep the room between them that they have on the reference screen. It follows the
// canvas's scaler, whichever match it has, and applies again whenever that gives another width.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

class HudCountersFit : public engine::Component {
public:
    // The canvas's width over the reference width, at most 1, for the present screen.
    static float NarrowScale(const engine::CanvasScaler& scaler);

    // Design time.
    engine::Ref<engine::CanvasScaler> scaler;     // of the counters' canvas
    engine::Ref<engine::RectTransform> userInfo;  // pivoted at the top-left corner
    engine::Ref<engine::RectTransform> currency;  // pivoted at the top-right corner
    float userInfoScale = 1;                      // the level panel's scale on the reference screen
    float currencyScale = 1;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
    float applied_ = -1;  // the narrow scale last applied
};
