/*
 * Works out a rect's minimum, preferred and flexible size on one axis from the enabled components
 * on its object. Values set on a LayoutElement win, and the content is used where they are unset.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
LayoutElement* ElementOf(RectTransform* rect) {
    auto* e = rect->GetGameObject()->GetComponent<LayoutElement>();
    // A disabled element counts as absent, so its ignoreLayout has no effect either.
    return e && e->IsEnabled() ? e : nullptr;
}

// The content's own ask, without a LayoutElement.
float ContentPreferred(RectTransform* rect, int axis) {
    GameObject* o = rect->GetGameObject();
    // The first enabled source answers, even with 0; a group hides a Text or Image on the same
    // object.
    if (auto* g = o->GetComponent<LayoutGroup>(); g && g->IsEnabled()) return g->PreferredSize(axis);
    if (auto* t = o->GetComponent<Text>(); t && t->IsEnabled())
        return axis == 0 ? t->PreferredWidth() : t->PreferredHeight();
    if (auto* i = o->GetComponent<Image>();
        i && i->IsEnabled() && i->sprite && i->type != Image::Type::Sliced)
        return axis == 0 ? i->sprite->Width() : i->sprite->Height();
    return 0;
}
}  // namespace

bool LayoutUtility::IgnoresLayout(RectTransform* rect) {
    LayoutElement* e = ElementOf(rect);
    return e && e->ignoreLayout;
}

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    if (LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        // Zero counts as set: a minWidth of 0 overrides the group's own minimum.
        if (v >= 0) return v;
    }
    if (auto* g = rect->GetGameObject()->GetComponent<LayoutGroup>(); g && g->IsEnabled())
        return g->MinSize(axis);
    return 0;
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    float pref = ContentPreferred(rect, axis);
    if (LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) pref = v;
    }
    // An element's preferred size may undercut the content, but not the minimum: preferred 50 with
    // minimum 80 gives 80.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    if (LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    return 0;
}

}  // namespace engine
