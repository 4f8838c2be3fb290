#pragma once
// An endless scrolling backdrop made of a row of equal strips. The strips are laid end to end from 0 along
// the scroll axis and move at `speed` on scaled time; a strip that has left the row's back end is moved to
// its front end, so the list stays in row order (first = lowest coordinate on the axis).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class BackgroundLooper : public engine::Component {
public:
    // Design time.
    std::vector<engine::Ref<engine::RectTransform>> backgrounds;  // the strips, in row order
    float speed = 200;                                            // units per second
    bool scrollHorizontal = true;                                 // false: a vertical row
    bool scrollToLeft = true;                                     // left (or down); false: right (or up)
    bool fitToScreenHeight = true;  // scale every strip so its height fills the canvas

    float BgWidth() const { return bgWidth; }

protected:
    void Start() override;
    void Update() override;

private:
    float AxisOf(engine::RectTransform& strip);
    void SetAxis(engine::RectTransform& strip, float value);

    float bgWidth = 0;  // one strip's scaled length along the scroll axis
    engine::Ref<engine::RectTransform> canvasRect;
};
