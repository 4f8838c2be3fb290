#pragma once
// Base of the layout groups: they place (and optionally size) their active children, in sibling order,
// inside their rect less the padding. Children are anchored to the group's top-left corner. The UI system
// runs layout before each raycast pass and each draw; Arrange can also be called directly.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the children need, padding included (axis 0 horizontal, 1 vertical).
    virtual float PreferredSize(int axis) = 0;
    virtual float MinSize(int axis) { return PreferredSize(axis); }
    virtual void Arrange() = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* Self() const;
    // Places a child by its top-left offset from the group's top-left corner (y down), with a size.
    static void Place(RectTransform* child, float x, float y, float width, float height);
};

}  // namespace engine
