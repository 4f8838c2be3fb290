/*
 * Moves the rod icon in two ways that isTweening keeps apart: Update drives currentSpeed toward
 * targetSpeed and adds it to the angle, while Turn and ReturnAnimation hand the angle to the one
 * tween held in spinTween. Starting a tween zeroes both speeds, so the free spin resumes only if
 * targetSpeed is set again, during the tween or after it. UpdateText is independent of the motion.
 */
#include "gameplay/Hud/FishingButtonController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localize.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void FishingButtonController::Awake() {
    if (engine::Transform* pivot = rodPivot.Get()) defaultLocalRotation = pivot->LocalEulerZ();
    if (engine::Text* label = text.Get())
        localizeComponent = label->GetGameObject()->GetComponent<engine::Localize>();
}

void FishingButtonController::Update() {
    if (isTweening) return;
    const float step = accel * engine::Time::DeltaTime();
    const float gap = targetSpeed - currentSpeed;
    // Snapping within one step keeps the speed from swinging around its target. With accel 2000
    // and a 0.02 s frame the step is 40, so a gap of 720 closes in 18 frames.
    if (std::fabs(gap) <= step)
        currentSpeed = targetSpeed;
    else
        currentSpeed += gap > 0 ? step : -step;
    if (std::fabs(currentSpeed) > 0.01f) {
        if (engine::Transform* pivot = rodPivot.Get())
            pivot->SetLocalEulerZ(pivot->LocalEulerZ() + currentSpeed * engine::Time::DeltaTime());
    }
}

void FishingButtonController::Turn(float degrees) {
    isTweening = true;
    currentSpeed = 0;
    targetSpeed = 0;
    spinTween.Kill();
    engine::Transform* pivot = rodPivot.Get();
    if (!pivot) {
        isTweening = false;
        return;
    }
    engine::Ref<FishingButtonController> self(this);
    spinTween = engine::Tweens::RotateZ(pivot, pivot->LocalEulerZ() + degrees, releaseAnimateDuration)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self] {
                        if (FishingButtonController* controller = self.Get()) controller->isTweening = false;
                    });
}

void FishingButtonController::RodInAnimation() {
    Turn(360);
}

void FishingButtonController::RodOutAnimation() {
    Turn(-360);
}

void FishingButtonController::ReturnAnimation() {
    spinTween.Kill();
    currentSpeed = 0;
    targetSpeed = 0;
    isTweening = true;
    engine::Transform* pivot = rodPivot.Get();
    if (!pivot) {
        isTweening = false;
        return;
    }
    // Back to rest the short way round: the free spin may have wound the angle up many turns.
    float angle = std::fmod(pivot->LocalEulerZ(), 360.0f);
    // fmod keeps the sign and leaves the angle between -360 and 360: 1000 gives 280, which becomes
    // -80; -560 gives -200, which becomes 160.
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    pivot->SetLocalEulerZ(angle);
    engine::Ref<FishingButtonController> self(this);
    spinTween =
        engine::Tweens::RotateZ(pivot, 0, kReturnDuration).SetEase(engine::Ease::OutQuad).OnComplete([self] {
            if (FishingButtonController* controller = self.Get()) controller->isTweening = false;
        });
}

void FishingButtonController::UpdateText(FishingState state) {
    const std::string name = FishingStateName(state);
    // The raw name goes in first, so that a translation arriving through the Localize target can
    // replace it.
    if (engine::Text* label = text.Get()) label->text = name;
    if (engine::Localize* localize = localizeComponent.Get())
        localize->SetTerm(name.empty() ? std::string() : localizePathTerm() + name);
}
