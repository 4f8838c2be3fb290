#pragma once
// An endless pulse: from when it starts, the element's scale eases down by `intensity` and back, each way
// over `duration` seconds of scaled time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class EffectUiBlink : public engine::Component {
public:
    // Design time.
    float intensity = 0.1f;  // fraction of the scale lost at the bottom of the pulse
    float duration = 0.5f;   // seconds of one way
    int loopCount = -1;      // ways (down, up, down...); -1 endless

    // Ends the pulse and puts the element back at scale 1.
    void StopBlink();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::RectTransform> uiElement;
};
