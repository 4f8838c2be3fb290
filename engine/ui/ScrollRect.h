#pragma once
// Drags its content inside the viewport, horizontally and/or vertically. Clamped keeps the content
// covering the viewport; Elastic lets it go past and springs back; Unrestricted lets it go anywhere.
// After a release it glides on (inertia) and slows by decelerationRate per second. Steps on real time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rect
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<Vector2> onValueChanged;  // the normalized position

    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }
    // 0 at the left / bottom end, 1 at the right / top end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, NormalizedPosition().y}); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // Bounds of the view and the content, in the view's local space.
    bool Bounds(Rect& view, Rect& contentBounds);
    // How far the content must move (with `delta` added) to be back within bounds.
    Vector2 Offset(Vector2 delta);
    void SetContentPosition(Vector2 anchored);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 previousPosition_;
    Vector2 lastNormalized_{-1, -1};
};

}  // namespace engine
