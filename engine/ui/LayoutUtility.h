#pragma once
// What an object asks of layout, per axis (0 horizontal, 1 vertical): a LayoutElement's values first,
// then a layout group's, then a Text's or an Image's preferred size.
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
    static bool IgnoresLayout(RectTransform* rect);
};

}  // namespace engine
