#pragma once
// Sets its canvas's scale factor. ScaleWithScreenSize blends, in log space, between matching the reference
// width (matchWidthOrHeight 0) and the reference height (1), or, with ScreenMatchMode::Expand, takes the
// smaller of the two so that the whole reference frame stays on screen; ConstantPixelSize uses scaleFactor
// as is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize

    float ComputeScale(Vector2 screen) const;
    void Apply(Canvas& canvas) const;
};

}  // namespace engine
