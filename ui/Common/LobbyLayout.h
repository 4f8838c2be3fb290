#pragma once
// Lays the lobby out for the screen's shape, when it starts and again when the screen changes shape, so
// that the play and shop buttons keep clear of the corners' counters and of the beach scene (the
// character and the car) below them. Where the reference layout fits (9:16 and taller) the play button
// stands under the shop buttons as designed; on a squatter screen they keep within the band between the
// counters and the beach scene: stacked, the shop buttons shrunk to fit, or side by side when that leaves
// the shop buttons larger. The play button keeps its size. On a canvas narrower than the reference width
// (a screen taller than 9:16) the character's distance from the middle shrinks with the width, as the
// corners' counters do (HudCountersFit). On a squat screen, where the bottom banner's room takes more of
// the canvas, the beach scene stands on top of that room, drawn smaller so that its top stays where it was.
// Sizes are read from the canvas's scaler, so this follows whatever match it picked.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

class LobbyLayout : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::CanvasScaler> scaler;      // the lobby canvas's
    engine::Ref<engine::RectTransform> playBtn;    // anchored at the canvas's centre
    engine::Ref<engine::RectTransform> shops;      // anchored at the centre of the HUD's safe-area holder
    engine::Ref<engine::RectTransform> character;  // anchored at the bottom centre
    engine::Ref<engine::RectTransform> car;        // the car's road, anchored at the bottom centre
    engine::Ref<engine::RectTransform> carImage;   // the car on its road, pivoted at its bottom
    engine::Vector2 playPosition{};                // the reference layout's anchored positions
    engine::Vector2 shopsPosition{};
    engine::Vector2 characterPosition{};
    engine::Vector2 carPosition{};
    float characterScale = 1;
    float sceneTop = 0;  // canvas units above the bottom edge that the beach scene reaches
    float topReach = 0;  // canvas units below the safe area's top that the corners' counters reach
    float margin = 0;    // between the buttons and what they keep clear of, and between each other

    // The anchored positions and the shop buttons' scale for a canvas of `canvas` units whose safe area
    // spans `safeBottom` to `safeTop` (canvas units from the bottom edge).
    struct Placement {
        engine::Vector2 play;
        engine::Vector2 shops;
        float shopsScale = 1;
    };
    Placement Arrange(engine::Vector2 canvas, float safeBottom, float safeTop) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
    int screenRevision_ = -1;  // of the shape last applied
};
