/*
 * Turns the canvas hierarchy into one flat, bottom-first list of graphics that drawing and hit
 * testing share. RefreshLayout settles sizes and positions first; Collect then walks one batch per
 * root or overriding canvas and stamps each item with its transform, alpha, raycast flag and clip.
 * Draw reads the list forwards and Raycast backwards, so what is painted last is hit first. Items
 * hold raw pointers, so a list must not outlive the graphics and canvases it was collected from.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine {

namespace {

// Looks past disabled components, so a disabled one listed first does not hide an enabled one
// behind it.
template <typename T>
T* EnabledComponent(GameObject* o) {
    for (T* c : o->GetComponents<T>())
        if (c->IsEnabled()) return c;
    return nullptr;
}

// Parents go before children, because a child's anchors resolve against its parent's rect; a safe
// area is applied before the descent for the same reason.
void RefreshTree(Transform* t) {
    if (auto* rt = RectTransform::Of(t)) rt->RefreshSelf();
    if (auto* safe = EnabledComponent<SafeArea>(t->GetGameObject())) safe->Apply();
    for (Transform* child : t->Children())
        if (child->GetGameObject()->ActiveSelf()) RefreshTree(child);
}

// Children go first here, so a fitter measures content whose own fitters have already run.
void FitTree(Transform* t) {
    for (Transform* child : t->Children())
        if (child->GetGameObject()->ActiveSelf()) FitTree(child);
    if (auto* fitter = EnabledComponent<ContentSizeFitter>(t->GetGameObject())) fitter->Apply();
}

// Top down again: a group places its children before each of them refreshes and arranges its own.
void ArrangeTree(Transform* t) {
    if (auto* rt = RectTransform::Of(t)) rt->RefreshSelf();
    if (auto* group = EnabledComponent<LayoutGroup>(t->GetGameObject())) group->Arrange();
    for (Transform* child : t->Children())
        if (child->GetGameObject()->ActiveSelf()) ArrangeTree(child);
}

// Axis-aligned screen bounds of a rect.
Rect ScreenBounds(const Affine2D& localToScreen, const Rect& r) {
    // All four corners are needed once there is rotation. A unit square turned 45 degrees about
    // its origin has min at (0, 0) and max at (0, 1.41), which alone would give zero width; the
    // other two corners widen it to -0.71..0.71.
    Vector2 p[4] = {localToScreen.Apply(r.min()), localToScreen.Apply({r.xMax(), r.yMin()}),
                    localToScreen.Apply(r.max()), localToScreen.Apply({r.xMin(), r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// What ancestors impose on an object. Walk takes it by value, so changes made for one subtree
// never reach its siblings. A clip without a value means unclipped.
struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

void ApplyGroups(GameObject* o, WalkState& s) {
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
        if (!g->IsEnabled()) continue;
        // Drops everything gathered so far before this group's own values apply. Under a 0.5
        // parent, a group of 0.8 gives 0.4, or 0.8 when it ignores parents.
        if (g->ignoreParentGroups) {
            s.alpha = 1;
            s.blocksRaycasts = true;
        }
        s.alpha *= g->alpha;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
}

// Narrows the clip to this mask's screen bounds; a rotated mask therefore clips to its bounding
// box, not its true outline.
void ApplyMask(GameObject* o, const Affine2D& localToScreen, WalkState& s) {
    if (!EnabledComponent<RectMask2D>(o)) return;
    auto* rt = RectTransform::Of(o);
    if (!rt) return;
    Rect bounds = ScreenBounds(localToScreen, rt->GetRect());
    s.clip = s.clip ? s.clip->Intersect(bounds) : bounds;
}

struct Batch {
    Canvas* canvas;
    int mode;  // 0 camera and world, 1 overlay
    int layer;
    int order;
    // The instance id, as last tie-breaker: std::sort is not stable, so equal canvases could
    // otherwise swap places.
    int sequence;
};

// Adds an object before its children, which puts children on top. isBatchRoot exempts the starting
// canvas from the overriding test; without it, an overriding canvas would stop at itself and add
// nothing.
void Walk(GameObject* o, Canvas* batchCanvas, const Affine2D& parentToScreen, WalkState state,
          float unitScale, std::vector<UiItem>& out, bool isBatchRoot) {
    if (!o->ActiveSelf()) return;
    if (!isBatchRoot) {
        // An overriding nested canvas draws in its own batch.
        if (auto* c = EnabledComponent<Canvas>(o); c && c->overrideSorting) return;
    }
    auto* rt = RectTransform::Of(o);
    if (rt) rt->RefreshSelf();
    Affine2D toScreen = parentToScreen * Affine2D::LocalOf(o->GetTransform());
    ApplyGroups(o, state);
    ApplyMask(o, toScreen, state);
    // An object without a graphic adds no item, but its children are still walked.
    if (auto* g = EnabledComponent<Graphic>(o); g && rt) {
        UiItem item;
        item.graphic = g;
        item.canvas = batchCanvas;
        item.localToScreen = toScreen;
        item.alpha = state.alpha;
        item.blocksRaycasts = state.blocksRaycasts;
        item.clip = state.clip;
        item.screenUnitsPerUnit = unitScale;
        out.push_back(item);
    }
    for (Transform* child : o->GetTransform()->Children())
        Walk(child->GetGameObject(), batchCanvas, toScreen, state, unitScale, out, false);
}

}  // namespace

void UiSystem::RefreshLayout() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::All())
        if (c->IsRootCanvas()) roots.push_back(c);
    for (Canvas* c : roots) c->UpdateRootTransform();
    // Twice: sizes set by a group can change what a fitter below it asks for, and the other way round.
    for (int pass = 0; pass < 2; ++pass) {
        for (Canvas* c : roots) {
            Transform* t = c->GetTransform();
            RefreshTree(t);
            FitTree(t);
            ArrangeTree(t);
        }
    }
}

std::vector<UiItem> UiSystem::Collect() {
    std::vector<Batch> batches;
    for (Canvas* c : Canvas::All()) {
        if (!c->IsRootCanvas() && !c->overrideSorting) continue;
        Canvas* root = c->RootCanvas();
        // The mode comes from the root, where a missing camera counts as overlay, while layer and
        // order below are the canvas's own.
        int mode = root->renderMode == RenderMode::ScreenSpaceOverlay || !root->EffectiveCamera() ? 1 : 0;
        batches.push_back(
            {c, mode, SortingLayers::IndexOf(c->sortingLayerName), c->sortingOrder, c->GetInstanceID()});
    }
    std::sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        // Mode outranks the rest: an overlay of order -5 still draws over a camera canvas of order
        // 100.
        if (a.mode != b.mode) return a.mode < b.mode;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    std::vector<UiItem> items;
    for (const Batch& b : batches) {
        Canvas* root = b.canvas->RootCanvas();
        Affine2D worldToScreen = root->WorldToScreen();
        Transform* t = b.canvas->GetTransform();
        Transform* parent = t->GetParent();
        // Stops at the parent, because Walk multiplies in the canvas's own local transform;
        // starting from its world transform would apply that twice.
        Affine2D parentToScreen = worldToScreen * (parent ? Affine2D::WorldOf(parent) : Affine2D{});
        float unitScale = (worldToScreen * Affine2D::WorldOf(root->GetTransform())).ScaleY();
        WalkState state;
        if (parent) {
            // A nested canvas keeps what its ancestors' groups and masks do to it.
            CanvasGroup::Effect e = CanvasGroup::EffectOn(parent->GetGameObject());
            state.alpha = e.alpha;
            state.blocksRaycasts = e.blocksRaycasts;
            // Starts at the parent too, since Walk applies a mask on the canvas itself.
            for (Transform* a = parent; a; a = a->GetParent()) {
                if (!EnabledComponent<RectMask2D>(a->GetGameObject())) continue;
                if (auto* rt = RectTransform::Of(a)) {
                    Rect bounds = ScreenBounds(worldToScreen * Affine2D::WorldOf(a), rt->GetRect());
                    state.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
                }
            }
        }
        Walk(b.canvas->GetGameObject(), b.canvas, parentToScreen, state, unitScale, items, true);
    }
    return items;
}

void UiSystem::Draw(RenderContext& context, const std::vector<UiItem>& items) {
    float ps = Screen::PixelScale();
    float deviceHeight = static_cast<float>(context.Device().Height());
    // Logical screen (y up) -> device pixels (y down).
    Affine2D screenToDevice{ps, 0, 0, -ps, 0, deviceHeight};
    // Tracks whether the device still holds a clip from an earlier item, so it is reset only when
    // needed.
    bool clipped = false;
    for (const UiItem& item : items) {
        Graphic* g = item.graphic;
        if (item.alpha <= 0 || g->color.a <= 0) continue;
        if (item.clip) {
            const Rect& c = *item.clip;
            // Rounds outwards to keep partly covered edge pixels: at a pixel scale of 1.5, x from
            // 10.5 to 20.5 becomes 15.75 to 30.75, then 15 to 31.
            int x0 = static_cast<int>(std::floor(c.xMin() * ps)),
                x1 = static_cast<int>(std::ceil(c.xMax() * ps));
            // The flip makes yMax the top edge: with height 1920 and scale 2, a yMax of 900 lands
            // at 120.
            int y0 = static_cast<int>(std::floor(deviceHeight - c.yMax() * ps));
            int y1 = static_cast<int>(std::ceil(deviceHeight - c.yMin() * ps));
            if (x1 <= x0 || y1 <= y0) continue;
            context.Device().SetClip(IntRect{x0, y0, x1 - x0, y1 - y0});
            clipped = true;
        } else if (clipped) {
            context.Device().SetClip(std::nullopt);
            clipped = false;
        }
        UiDrawArgs args{context, screenToDevice * item.localToScreen, item.alpha,
                        item.screenUnitsPerUnit * ps};
        g->Draw(args);
    }
    // Keeps the last item's clip from affecting whatever is drawn next on this device.
    if (clipped) context.Device().SetClip(std::nullopt);
}

// Returns every hit, not just the topmost. Alpha is not consulted, so a graphic that Draw skips as
// transparent can still be hit.
std::vector<UiRaycastHit> UiSystem::Raycast(const std::vector<UiItem>& items, Vector2 screenPoint) {
    std::vector<UiRaycastHit> hits;
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UiItem& item = items[size_t(i)];
        Graphic* g = item.graphic;
        if (!g->raycastTarget || !item.blocksRaycasts) continue;
        if (item.clip && !item.clip->Contains(screenPoint)) continue;
        auto* rt = g->GetRectTransform();
        if (!rt) continue;
        Affine2D inv = item.localToScreen.Inverse();
        // A degenerate transform, such as a scale of zero, gives no usable local point.
        if (inv.Determinant() == 0) continue;
        Vector2 local = inv.Apply(screenPoint);
        if (!rt->GetRect().Contains(local) || !g->IsRaycastLocationValid(local)) continue;
        hits.push_back({g->GetGameObject(), g, i});
    }
    return hits;
}

std::vector<UiRaycastHit> UiSystem::Raycast(Vector2 screenPoint) {
    // Layout must settle before Collect reads the transforms.
    RefreshLayout();
    return Raycast(Collect(), screenPoint);
}

}  // namespace engine
