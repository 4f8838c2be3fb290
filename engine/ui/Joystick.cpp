/*
 * Turns presses and drags over a background rect into a direction and a handle position. A press
 * may first shift a floating background, then runs the drag code, so the first touch already gives
 * a direction. Pointer up and disabling share one reset.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Joystick::Awake() {
    if (RectTransform* bg = background.Get()) {
        home_ = bg->AnchoredPosition();
        homeKnown_ = true;
    }
}

void Joystick::OnDisable() {
    Release();
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    pressed_ = true;
    RectTransform* bg = background.Get();
    if (type == Type::Floating && bg) {
        if (auto* parent = RectTransform::Of(bg->GetParent())) {
            Vector2 local;
            if (RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eventData.position, local)) {
                if (!homeKnown_) home_ = bg->AnchoredPosition();
                homeKnown_ = true;
                // The anchored position measures from the anchor reference; move by the difference.
                Vector3 lp = bg->LocalPosition();
                // The pivot lands on the press: from local (100, 100) to a press at (130, 90) the
                // shift is (30, -10).
                bg->SetAnchoredPosition(bg->AnchoredPosition() + Vector2{local.x - lp.x, local.y - lp.y});
            }
        }
    }
    OnDrag(eventData);
}

void Joystick::OnDrag(PointerEventData& eventData) {
    if (!pressed_) return;
    RectTransform* bg = background.Get();
    if (!bg) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(bg, eventData.position, local)) return;
    Rect r = bg->GetRect();
    Vector2 radius{r.width * 0.5f, r.height * 0.5f};
    if (radius.x <= 0 || radius.y <= 0) return;
    Vector2 offset = local - r.center();
    // Each axis is divided by its own half-size, so a background that is not square still reaches
    // 1 at each edge.
    Vector2 in{offset.x / radius.x, offset.y / radius.y};
    if (axisOptions == AxisOptions::Horizontal) in.y = 0;
    if (axisOptions == AxisOptions::Vertical) in.x = 0;
    float m = in.Magnitude();
    // Capping keeps the direction: (3, 4) becomes (0.6, 0.8). It follows the axis filter, so a
    // dropped axis does not shorten the other.
    if (m > 1) in = in / m;
    // Input past the dead zone is not rescaled: with 0.25, a length of 0.2 reads zero and 0.3
    // stays 0.3.
    if (m < deadZone) in = {};
    input_ = in;
    if (RectTransform* h = handle.Get())
        h->SetAnchoredPosition({in.x * radius.x * handleRange, in.y * radius.y * handleRange});
}

void Joystick::OnPointerUp(PointerEventData&) {
    Release();
}

void Joystick::Release() {
    pressed_ = false;
    input_ = {};
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition({0, 0});
    if (type == Type::Floating)
        if (RectTransform* bg = background.Get()) bg->SetAnchoredPosition(home_);
}

}  // namespace engine
