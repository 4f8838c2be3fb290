#pragma once
// A standard button that grows towards pressedScale while the pointer holds it (or is over it) and eases
// back to the scale it started with otherwise, on real time so it works during a pause. Every click runs
// the button's listeners, then plays the button sound. The sound service is looked up at each click rather
// than held: the service is a scene object and may be gone by then.
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

class ButtonExtension : public engine::Button {
public:
    // Design time.
    engine::Vector3 pressedScale{1.1f, 1.1f, 1.1f};
    float scaleSpeed = 12;  // fraction of the remaining difference covered per real second

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    bool IsHolding() const { return _isHolding; }
    engine::Vector3 DefaultScale() const { return _defaultScale; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 _defaultScale{1, 1, 1};  // the scale it had when it started
    bool _isHolding = false;
};
