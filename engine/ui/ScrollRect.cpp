/*
 * Moves a content rect inside a view by writing its anchored position, driven by pointer events
 * and by LateUpdate. OnBeginDrag records where the pointer and the content start, and OnDrag
 * places the content from those two, so no error builds up over a long drag. LateUpdate measures a
 * velocity during the drag and uses it afterwards. Both rest on Bounds, which puts view and
 * content in the view's local space, and on Offset, which tells how far the content is out.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring step towards 0, as a UI framework's smooth damp does.
float SmoothDamp(float current, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for x >= 0, so a long frame cannot make the
    // step blow up.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = (change + temp) * e;
    // True when the step has reached or crossed 0: from current = 10, an out of -1 is on the other
    // side, so the motion ends at 0 instead of swinging over.
    if ((0 - current > 0) == (out > 0)) {
        out = 0;
        velocity = 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    RectTransform* v = viewport.Get();
    return v ? v : RectTransform::Of(GetGameObject());
}

bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return false;
    v->Refresh();
    c->Refresh();
    view = v->GetRect();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Taking the extremes of all four corners gives an upright box in view space even when the
    // content is scaled or rotated.
    for (auto& w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    contentBounds = Rect::MinMax(x0, y0, x1, y1);
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector2 pivot = c->Pivot();
    // With a view 300 wide, content 200 wide and pivot.x 0.5, the excess is 100: the left edge
    // moves 50 to the left and the width becomes 300.
    if (float excess = view.width - contentBounds.width; excess > 0) {
        contentBounds.x -= excess * pivot.x;
        contentBounds.width = view.width;
    }
    if (float excess = view.height - contentBounds.height; excess > 0) {
        contentBounds.y -= excess * pivot.y;
        contentBounds.height = view.height;
    }
    return true;
}

// An axis that is switched off, or whose content covers the view to within 0.001, gets 0.
Vector2 ScrollRect::Offset(Vector2 delta) {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, cb;
    if (!Bounds(view, cb)) return offset;
    if (horizontal) {
        float minX = cb.xMin() + delta.x, maxX = cb.xMax() + delta.x;
        // Bounds makes the content at least as large as the view, so both edges cannot be inside
        // it at once and one branch is enough. A view from 0 to 100 with content moved to 10 to
        // 210 gives -10.
        if (minX > view.xMin() + 0.001f)
            offset.x = view.xMin() - minX;
        else if (maxX < view.xMax() - 0.001f)
            offset.x = view.xMax() - maxX;
    }
    if (vertical) {
        float minY = cb.yMin() + delta.y, maxY = cb.yMax() + delta.y;
        if (maxY < view.yMax() - 0.001f)
            offset.y = view.yMax() - maxY;
        else if (minY > view.yMin() + 0.001f)
            offset.y = view.yMin() - minY;
    }
    return offset;
}

// A locked axis keeps its current value whatever the caller passes, so callers need not check
// horizontal and vertical themselves.
void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    if (anchored == current) return;
    c->SetAnchoredPosition(anchored);
}

Vector2 ScrollRect::NormalizedPosition() {
    Rect view, cb;
    if (!Bounds(view, cb)) return {};
    auto axis = [](float viewMin, float contentMin, float viewSize, float contentSize) {
        float range = contentSize - viewSize;
        // Avoids dividing by a range near 0: the result is one of the two ends, 1 only when the
        // content starts more than 0.001 before the view.
        if (range <= 0.001f) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
        // Content of 500 in a view of 200 has a range of 300; starting 150 before the view gives
        // 0.5.
        return (viewMin - contentMin) / range;
    };
    return {axis(view.xMin(), cb.xMin(), view.width, cb.width),
            axis(view.yMin(), cb.yMin(), view.height, cb.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    Rect view, cb;
    RectTransform* c = content.Get();
    if (!c || !Bounds(view, cb)) return;
    Vector2 pos = c->AnchoredPosition();
    float rangeX = cb.width - view.width, rangeY = cb.height - view.height;
    // Moving the content by d in view space moves its anchored position by d (the view is its parent).
    if (horizontal && rangeX > 0) pos.x += (view.xMin() - value.x * rangeX) - cb.xMin();
    // At value 1 with a range of 300, the content's lower edge belongs 300 below the view's, so
    // their top edges meet.
    if (vertical && rangeY > 0) pos.y += (view.yMin() - value.y * rangeY) - cb.yMin();
    SetContentPosition(pos);
    // Dropped so that a leftover glide does not carry the content away from the place just set.
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == 0) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsActiveAndEnabled() || !content) return;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), eventData.position, pointerStart_);
    contentStart_ = content->AnchoredPosition();
    previousPosition_ = contentStart_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), eventData.position, local)) return;
    Vector2 target = contentStart_ + (local - pointerStart_);
    // Offset is measured from where the content is now.
    Vector2 offset = Offset(target - content->AnchoredPosition());
    // Adding the offset brings the target back to the edge; Elastic then gives part of the excess
    // back. A target 100 past the edge of a view of 500 ends about 49.5 past it.
    target += offset;
    if (movementType == MovementType::Elastic) {
        Rect view, cb;
        if (Bounds(view, cb)) {
            if (offset.x != 0) target.x -= RubberDelta(offset.x, view.width);
            if (offset.y != 0) target.y -= RubberDelta(offset.y, view.height);
        }
    }
    SetContentPosition(target);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == 0) dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::UnscaledDeltaTime();
    // The drag velocity below divides by dt, so a step without time must end here.
    if (dt <= 0) return;
    Vector2 pos = c->AnchoredPosition();
    Vector2 offset = Offset({});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? pos.x : pos.y;
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0) {
                float rest = SmoothDamp(-o, v, elasticity, dt);
                p += -o - rest;
            } else if (inertia) {
                // pow makes the slowdown independent of the frame rate: at a rate of 0.135, a
                // speed of 1000 falls to 135 after one second, however many frames that takes.
                v *= std::pow(decelerationRate, dt);
                // The decay alone would only creep towards 0, so speeds below 1 unit per second
                // are cut off.
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Tested with the new position before it is written, so the glide is stopped at the
            // edge in the same frame. Only the axis that hit loses its velocity.
            Vector2 o = Offset(pos - c->AnchoredPosition());
            pos += o;
            if (o.x != 0) velocity_.x = 0;
            if (o.y != 0) velocity_.y = 0;
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia) {
        Vector2 now = c->AnchoredPosition();
        Vector2 v = (now - previousPosition_) / dt;
        // Blends towards the latest speed so that one uneven frame does not decide the release: at
        // dt = 0.02 the new value weighs 0.2, and from dt = 0.1 up it replaces the old one.
        velocity_ = Vector2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    previousPosition_ = c->AnchoredPosition();
    Vector2 n = NormalizedPosition();
    if (n != lastNormalized_) {
        bool first = lastNormalized_.x < 0;
        lastNormalized_ = n;
        if (!first) onValueChanged.Invoke(n);
    }
}

}  // namespace engine
