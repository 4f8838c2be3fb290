/*
 * Maps points between the screen and a rect by joining two transforms: the rect's local-to-world
 * and the world-to-screen of the canvas above it. The hit test and the world-point query both go
 * through ScreenPointToLocalPointInRectangle, so they share its null and degenerate checks, while
 * ScreenRect runs the same mapping forwards. WorldToScreenPoint stands apart and needs just a
 * camera.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Affine2D WorldToScreenOf(RectTransform* rect) {
    Canvas* canvas = rect->GetGameObject()->GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreen() : Affine2D{};
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    if (!rect) return false;
    rect->Refresh();
    // The right-hand transform acts first: local to world, then world to screen.
    Affine2D toScreen = WorldToScreenOf(rect) * Affine2D::WorldOf(rect);
    // A rect scaled to 0 on one axis has a determinant of 0 and no inverse; localPoint is then
    // left as it was.
    if (std::fabs(toScreen.Determinant()) < 1e-12f) return false;
    localPoint = toScreen.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->GetRect().Contains(local);
}

Rect RectTransformUtility::ScreenRect(RectTransform* rect) {
    if (!rect) return {};
    rect->Refresh();
    const Affine2D toScreen = WorldToScreenOf(rect) * Affine2D::WorldOf(rect);
    const Rect local = rect->GetRect();
    Vector2 lo{0, 0}, hi{0, 0};
    // Bit 0 of i picks the x side and bit 1 the y side, so i = 2 is (xMin, yMax). A rotated rect
    // can have its extremes at any corner, so all four are mapped. The first one seeds lo and hi,
    // which keeps the starting (0, 0) out of the bounds.
    for (int i = 0; i < 4; ++i) {
        const Vector2 corner{(i & 1) ? local.xMax() : local.xMin(), (i & 2) ? local.yMax() : local.yMin()};
        const Vector2 p = toScreen.Apply(corner);
        lo = i == 0 ? p : Vector2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = i == 0 ? p : Vector2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    worldPoint = rect->TransformPoint({local.x, local.y, 0});
    return true;
}

}  // namespace engine
