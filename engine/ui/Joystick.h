#pragma once
// An on-screen stick: pressing and dragging inside the joystick's rect moves the handle within a circle of
// radius (background half-width x handleRange) and sets Direction() to the offset over that radius
// (length at most 1; below deadZone it reads zero). Releasing centres the handle and zeroes the direction.
// A Floating stick moves its background to where the press began and back home on release.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class RectTransform;

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };
    enum class Type { Fixed, Floating };

    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    Type type = Type::Fixed;

    Vector2 Direction() const { return input_; }
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Release();

    Vector2 input_;
    bool pressed_ = false;
    Vector2 home_;  // background's anchored position at rest
    bool homeKnown_ = false;
};

}  // namespace engine
