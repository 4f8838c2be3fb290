#pragma once
// Conversions between the logical screen (y up) and UI or world spaces.
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rect's local space, through the rect's canvas (overlay, camera or world).
    // False when the mapping is degenerate.
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint);
    // The screen rect that bounds the rect, through its canvas; empty for none.
    static Rect ScreenRect(RectTransform* rect);
    // A world point as seen by a camera; without a camera, the point itself (overlay canvases).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The screen point as a world position on the rect's plane.
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                   Vector3& worldPoint);
};

}  // namespace engine
