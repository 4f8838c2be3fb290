/*
 * Lines children up along one main axis, chosen by vertical_, with one code path for rows and
 * columns by indexing sizes as 0 for horizontal and 1 for vertical. The size queries add children
 * up on the main axis and take the largest on the cross axis. Arrange starts from preferred sizes,
 * shares out spare room, then places each child in its slot.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A child whose axis is not controlled reports its current rect size, for minimum and preferred
// alike.
float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child, int axis, bool preferred) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    if (!control) return axis == 0 ? child->GetRect().width : child->GetRect().height;
    return preferred ? LayoutUtility::GetPreferredSize(child, axis) : LayoutUtility::GetMinSize(child, axis);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) {
    auto children = LayoutChildren();
    int main = vertical_ ? 1 : 0;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float total = 0;
    for (RectTransform* c : children) {
        float s = ChildSize(c, axis, true);
        total = axis == main ? total + s : std::max(total, s);
    }
    // Spacing goes only between children; the size test also keeps the unsigned subtraction from
    // wrapping on an empty list.
    if (axis == main && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + pad;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) {
    auto children = LayoutChildren();
    int main = vertical_ ? 1 : 0;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float total = 0;
    for (RectTransform* c : children) {
        float s = ChildSize(c, axis, false);
        total = axis == main ? total + s : std::max(total, s);
    }
    if (axis == main && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + pad;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    RectTransform* self = Self();
    if (!self) return;
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    // Past this point n is at least 1, which the n - 1 below depends on.
    if (children.empty()) return;
    ::engine::Rect r = self->GetRect();
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    float inner[2] = {r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    float start[2] = {padding.left, padding.top};
    float align[2] = {AnchorX(childAlignment), 1 - AnchorY(childAlignment)};  // 0 = left / top
    bool control[2] = {childControlWidth, childControlHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    // Main axis: preferred sizes, then spare room by flexible share (force expand counts as flexible 1).
    size_t n = children.size();
    std::vector<float> sizes(n), flex(n);
    float used = spacing * static_cast<float>(n - 1), flexTotal = 0;
    for (size_t i = 0; i < n; ++i) {
        sizes[i] = ChildSize(children[i], main, true);
        flex[i] = LayoutUtility::GetFlexibleSize(children[i], main);
        if (expand[main]) flex[i] = std::max(flex[i], 1.0f);
        used += sizes[i];
        flexTotal += flex[i];
    }
    float spare = inner[main] - used;
    // A slot is the room a child is given, its size what it fills; they differ when the child's
    // size is not controlled.
    std::vector<float> slots = sizes;
    // With inner size 300, children of 100 and 50 and spacing 10, used is 160 and spare 140. Equal
    // flex adds 70 to each, so the slots are 170 and 120 and fill the rect exactly.
    if (spare > 0 && flexTotal > 0) {
        for (size_t i = 0; i < n; ++i) {
            float extra = spare * flex[i] / flexTotal;
            slots[i] += extra;
            if (control[main]) sizes[i] += extra;
        }
        // The slots have taken all the room, so nothing is left for alignment to shift by.
        spare = 0;
    }
    // When children overflow, spare is negative and is clamped, so they start at the leading
    // padding whatever the alignment.
    float pos = start[main] + std::max(spare, 0.0f) * align[main];
    for (size_t i = 0; i < n; ++i) {
        RectTransform* c = children[i];
        float crossSize;
        if (control[cross]) {
            float pref = LayoutUtility::GetPreferredSize(c, cross);
            bool grow = expand[cross] || LayoutUtility::GetFlexibleSize(c, cross) > 0;
            crossSize = grow ? inner[cross] : std::min(pref, inner[cross]);
            // The minimum wins over the available room: inner 80, preferred 120 and minimum 100
            // give 80, then 100. Centred, that child starts 10 before the padded area and ends 10
            // past it.
            crossSize = std::max(crossSize, LayoutUtility::GetMinSize(c, cross));
        } else {
            crossSize = cross == 0 ? c->GetRect().width : c->GetRect().height;
        }
        float crossPos = start[cross] + (inner[cross] - crossSize) * align[cross];
        // Inside its slot a child that keeps its size sits by the alignment.
        float mainPos = pos + (slots[i] - sizes[i]) * align[main];
        if (vertical_)
            Place(c, crossPos, mainPos, crossSize, sizes[i]);
        else
            Place(c, mainPos, crossPos, sizes[i], crossSize);
        // Advances by the slot, not the child's size, so a child that keeps its size does not pull
        // the next one closer.
        pos += slots[i] + spacing;
    }
}

}  // namespace engine
