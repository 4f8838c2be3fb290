#pragma once
// Converts a UI placeholder's place into the mediation SDK's medium-rectangle coordinates: density-
// independent units from the screen's top-left corner.
#include "engine/core/Math.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

class MRectUtils {
public:
    MRectUtils() = delete;

    // Device pixels per density-independent unit, as the mediation SDK reports it (the desktop stand-in
    // reports the editor's 2.75).
    static float GetDPI();
    // The anchored position in screen pixels, y down from the top; without a scaler the reference
    // resolution is 1080 x 1920.
    static engine::Vector2 GetScreenAnchorPosition(engine::Vector2 anchoredPosition,
                                                   const engine::CanvasScaler* scaler);
    static engine::Vector2 GetMRecPosFromUI(engine::RectTransform* adPlaceRect,
                                            const engine::CanvasScaler* scaler);
};
