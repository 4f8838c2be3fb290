/*
 * Derives a canvas scale from the screen size and stores it through SetScaleFactor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blending logs makes doubling and halving balance out. For a 2160 x 1920 screen, a 1080 x
    // 1920 reference and match 0.5, the logs are 1 and 0, giving 2^0.5, about 1.41.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::pow(2.0f, Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Apply(Canvas& canvas) const {
    canvas.SetScaleFactor(ComputeScale({Screen::Width(), Screen::Height()}));
}

}  // namespace engine
