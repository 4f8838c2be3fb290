#pragma once
// A pair of clouds that slide together to cover the screen (OnOpen) and apart to uncover it (OnClose), on
// real time. Each call's completion runs when the left cloud arrives.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

class UICloud : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Transform> cloud_l;
    engine::Ref<engine::Transform> cloud_r;
    float time = 0.3f;  // seconds of each slide

    // `mess` is unused.
    void OnOpen(engine::Action actionOnOpenDone, std::string mess = "");
    // Completes a running slide first (running its completion), then slides the clouds apart.
    void OnClose(engine::Action actionOnOpenDone, std::string mess = "");

    const engine::TweenHandle& TweenCloudL() const { return tweenCloudL; }
    const engine::TweenHandle& TweenCloudR() const { return tweenCloudR; }

private:
    void Slide(engine::Vector3 leftEnd, engine::Vector3 rightEnd, engine::Action actionOnDone);

    engine::TweenHandle tweenCloudL;
    engine::TweenHandle tweenCloudR;
};
