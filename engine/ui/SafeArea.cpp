/*
 * Turns the screen's safe area into anchors, as fractions of the screen size, and writes them only
 * when the rect differs from the result.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Apply() {
    RectTransform* rt = RectTransform::Of(GetGameObject());
    if (!rt) return;
    Rect safe = Screen::SafeArea();
    float w = Screen::Width(), h = Screen::Height();
    if (w <= 0 || h <= 0) return;
    // At a width of 1000, a safe area from x = 50 to 950 gives anchors 0.05 and 0.95; an axis that
    // does not conform spans 0 to 1.
    Vector2 min{conformX ? safe.xMin() / w : 0, conformY ? safe.yMin() / h : 0};
    Vector2 max{conformX ? safe.xMax() / w : 1, conformY ? safe.yMax() / h : 1};
    if (rt->AnchorMin() == min && rt->AnchorMax() == max && rt->SizeDelta() == Vector2{} &&
        rt->AnchoredPosition() == Vector2{})
        return;
    rt->SetAnchors(min, max);
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

}  // namespace engine
