/*
 * Fits a rect to the minimum or preferred size that LayoutUtility reports for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// An Unconstrained axis keeps its size, and an object without a RectTransform is left alone. The
// new width must be set on the rect before the vertical query, so keep the two blocks in this
// order.
void ContentSizeFitter::Apply() {
    RectTransform* rt = RectTransform::Of(GetGameObject());
    if (!rt) return;
    // Width first: a wrapped text's preferred height depends on it.
    if (horizontalFit != FitMode::Unconstrained) {
        float w = horizontalFit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, 0)
                                                    : LayoutUtility::GetPreferredSize(rt, 0);
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
    }
    if (verticalFit != FitMode::Unconstrained) {
        float h = verticalFit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, 1)
                                                  : LayoutUtility::GetPreferredSize(rt, 1);
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
    }
}

}  // namespace engine
