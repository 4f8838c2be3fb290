#pragma once
// The rod icon and the label of the fishing button. The icon spins freely toward targetSpeed (degrees per
// second, at most accel per second squared) while no rotation tween runs; the rod-in and rod-out turns and
// the return to rest are tweens that hold the free spin meanwhile. The label shows the HUD's state through
// the term localizePathTerm() + the state's name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/Hud/FishingState.h"

namespace engine {
class Localize;
class Text;
class Transform;
}  // namespace engine

class FishingButtonController : public engine::Component {
public:
    static constexpr float kReturnDuration = 0.75f;

    // Design time.
    engine::Ref<engine::Transform> rodPivot;
    engine::Ref<engine::Text> text;
    float releaseAnimateDuration = 0.3f;

    // State.
    engine::TweenHandle spinTween;
    float spinSpeed = 360;
    bool isTweening = false;
    float castSpeed = 720;
    float releaseSpeed = 180;
    float accel = 2000;
    float currentSpeed = 0;
    float targetSpeed = 0;
    float defaultLocalRotation = 0;
    engine::Ref<engine::Localize> localizeComponent;

    static std::string localizePathTerm() { return "UI/UserController/FishingButton/State/"; }

    void ReturnAnimation();
    void RodInAnimation();
    void RodOutAnimation();
    void UpdateText(FishingState state);
    void CastingRodAnimation() { targetSpeed = -castSpeed; }
    void ReleaseRodAnimation() { targetSpeed = releaseSpeed; }
    void StopSpin() { targetSpeed = 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Turn(float degrees);
};
