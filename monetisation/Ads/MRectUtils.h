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
    // reports the editor's 2.75, less on a screen lower than 9:16).
    static float GetDPI();
    // The anchored position (from the centre of a full-screen parent) in screen pixels, y down from the top.
    // The screen is the logical one (1080 units wide); the canvas units are the scaler's, without one those
    // of a 1080 x 1920 reference matched across and down. Less the SDK's shift left: 130 / 2.75 canvas units.
    static engine::Vector2 GetScreenAnchorPosition(engine::Vector2 anchoredPosition,
                                                   const engine::CanvasScaler* scaler);
    static engine::Vector2 GetMRecPosFromUI(engine::RectTransform* adPlaceRect,
                                            const engine::CanvasScaler* scaler);
};
