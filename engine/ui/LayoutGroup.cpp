/*
 * Gathers the children that take part in layout and pins each one to a box given from the group's
 * top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::Self() const {
    return RectTransform::Of(GetGameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    RectTransform* self = Self();
    if (!self) return out;
    for (Transform* child : self->Children()) {
        auto* rt = RectTransform::Of(child);
        if (!rt || !child->GetGameObject()->ActiveSelf() || LayoutUtility::IgnoresLayout(rt)) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, float width, float height) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({width, height});
    Vector2 pivot = child->Pivot();
    // Anchored positions point at the pivot with y up, hence the pivot share and the minus sign: x
    // 10, y 20, size 100x40 and a centred pivot give (60, -40).
    child->SetAnchoredPosition({x + pivot.x * width, -(y + (1 - pivot.y) * height)});
}

}  // namespace engine
