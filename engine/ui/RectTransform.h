#pragma once
// The transform of UI objects: a rectangle placed relative to its parent's rectangle by anchors (fractions
// of the parent rect), a pivot (fraction of its own rect), an anchored position (pivot offset from the
// anchor reference point) and a size delta (size beyond the anchors' span).
//   size          = parentSize * (anchorMax - anchorMin) + sizeDelta
//   localPosition = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// The anchored position is the source of truth; the plain Transform's local position follows it on each
// Refresh. A move through the Transform API (SetLocalPosition, SetPosition, a tween) is noticed at the next
// Refresh and becomes the new anchored position, so both ways of moving a UI object work.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

class GameObject;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    // Reads the local position first, so a move made through Transform shows here at once.
    Vector2 AnchoredPosition();

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position, so the rect moves around the new pivot point.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corner offsets from the anchors.
    Vector2 OffsetMin();
    Vector2 OffsetMax();
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets sizeDelta so the rect has this size along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void StretchToParent();

    // The rect in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]);
    void GetLocalCorners(Vector3 corners[4]) const;

    // Brings the local position up to date with the anchored position and the parent's rect (parents first).
    void Refresh();
    // The same for this transform alone, when its parents are known to be up to date (top-down walks).
    void RefreshSelf() { SyncSelf(); }

    // The RectTransform of an object, or null for a plain Transform.
    static RectTransform* Of(const GameObject* object);
    static RectTransform* Of(const Transform* transform);

protected:
    void OnParentChanged() override;

private:
    RectTransform* ParentRect() const;
    Vector2 ParentSize() const;
    // The point in the parent's space that the anchored position is measured from.
    Vector2 AnchorReference() const;
    void PickUpOutsideMove();
    void SyncSelf();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Vector2 lastWritten_{};  // local position written by the last sync
};

}  // namespace engine
