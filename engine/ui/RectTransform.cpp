/*
 * Keeps the anchored position and the plain Transform's local position in step, with lastWritten_
 * remembering the last local position both agreed on. Changes to the layout fields follow one
 * order: adopt any outside move, change the fields, then sync. Adopting later would measure the
 * move from the new anchor reference, or let it overwrite the value just set. Sizes are computed
 * on demand from the parent chain, not stored.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->GetTransform()) : nullptr;
}

RectTransform* RectTransform::Of(const Transform* transform) {
    // dynamic_cast passes null through, so a null transform gives null.
    return dynamic_cast<RectTransform*>(const_cast<Transform*>(transform));
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(GetParent());
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = ParentRect();
    // Without a parent rect the anchors span nothing and the size is sizeDelta alone.
    return p ? p->GetRect().size() : Vector2{};
}

Rect RectTransform::GetRect() const {
    Vector2 ps = ParentSize();
    // In a parent 800 wide, anchors 0 to 1 with a sizeDelta of -40 give 760; a pivot of 0.5 then
    // puts the left edge at -380.
    float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect();
    if (!p) return {};
    Rect pr = p->GetRect();
    float ax = Lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
    float ay = Lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::PickUpOutsideMove() {
    Vector3 lp = LocalPosition();
    // Only a move made elsewhere makes these differ. A resized parent does not, so the anchored
    // position survives and SyncSelf shifts the local one. With the reference at 400, a local x
    // set to 450 is adopted as 50.
    if (lp.x != lastWritten_.x || lp.y != lastWritten_.y) {
        Vector2 ref = AnchorReference();
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
        lastWritten_ = {lp.x, lp.y};
    }
}

void RectTransform::SyncSelf() {
    PickUpOutsideMove();
    Vector2 ref = AnchorReference();
    Vector2 want = ref + anchoredPosition_;
    Vector3 lp = LocalPosition();
    if (lp.x != want.x || lp.y != want.y) SetLocalPosition({want.x, want.y, lp.z});
    lastWritten_ = want;
}

void RectTransform::Refresh() {
    // Parents go first because outside moves are settled from the top down; the climb ends at the
    // first parent that is not a RectTransform.
    if (RectTransform* p = ParentRect()) p->Refresh();
    SyncSelf();
}

void RectTransform::OnParentChanged() {
    // Transform has already moved the local position so the world position stays; adopt it.
    PickUpOutsideMove();
    SyncSelf();
}

Vector2 RectTransform::AnchoredPosition() {
    PickUpOutsideMove();
    return anchoredPosition_;
}

// Each setter first adopts any outside move, so it changes only what it names.
void RectTransform::SetAnchorMin(Vector2 v) {
    PickUpOutsideMove();
    anchorMin_ = v;
    SyncSelf();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    PickUpOutsideMove();
    anchorMax_ = v;
    SyncSelf();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    PickUpOutsideMove();
    anchorMin_ = min;
    anchorMax_ = max;
    SyncSelf();
}

void RectTransform::SetPivot(Vector2 v) {
    PickUpOutsideMove();
    pivot_ = v;
    SyncSelf();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // SyncSelf looks for outside moves too. Without this earlier call it would find a pending one
    // after the assignment and replace v with it.
    PickUpOutsideMove();
    anchoredPosition_ = v;
    SyncSelf();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    PickUpOutsideMove();
    sizeDelta_ = v;
    SyncSelf();
}

Vector2 RectTransform::OffsetMin() {
    PickUpOutsideMove();
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::OffsetMax() {
    PickUpOutsideMove();
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // OffsetMax also adopts any outside move, so it must run before the fields change. The upper
    // corner stays put: with offsets -40 and 60, pivot 0.5 and v.x = -20, the size becomes 80 and
    // the position 20, and 20 + 40 is still 60.
    Vector2 max = OffsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    SyncSelf();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = OffsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
    SyncSelf();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    PickUpOutsideMove();
    Vector2 ps = ParentSize();
    // GetRect solved for sizeDelta: 500 wide in a parent of 800 with anchors 0 to 0.5 needs 500 -
    // 400 = 100.
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SyncSelf();
}

void RectTransform::StretchToParent() {
    PickUpOutsideMove();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    SyncSelf();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = GetRect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) {
    // The corners are converted through the local position, which may lag behind a change to a
    // parent's rect until refreshed.
    Refresh();
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

}  // namespace engine
