/*
 * Runs the rope model while the fish fights and turns its state into a position on the screen.
 * OnEnter sets the starting rope and starts an endless wobble; each OnUpdate then takes speed,
 * length, clamp and position in that order and tests for a break at the end. The results stay in
 * the shared context, where the next frame picks them up, and the end of the fight is sent to the
 * machine as an event.
 */
#include "gameplay/Fish/FishMoveAction.h"

#include <algorithm>
#include <cmath>

#include "data/Fish/FishCatchSimulation.h"
#include "data/Services/DataGame.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/FSM/FSMState.h"
#include "gameplay/Fish/EFishEvent.h"
#include "gameplay/Fish/FishBase.h"
#include "gameplay/Fish/FishContext.h"

namespace {

// One cycle of the wobble: from the starting angle to +10 degrees, then to -10, each half eased out-quad,
// the whole cycle eased in-out sine. Each cycle starts again from the starting angle.
float WobbleAngle(float start, float progress) {
    const float u = engine::EaseValue(engine::Ease::InOutSine, progress);
    const float a = FishMoveAction::WOBBLE_ANGLE;
    // The second easing works on each half by itself: from a start of 0, u = 0.25 gives 7.5
    // degrees, and u = 0.75 gives -5 on the way from 10 to -10.
    if (u < 0.5f) return start + (a - start) * engine::EaseValue(engine::Ease::OutQuad, u * 2.0f);
    return a + (-a - a) * engine::EaseValue(engine::Ease::OutQuad, (u - 0.5f) * 2.0f);
}

}  // namespace

float FishMoveAction::Side() const {
    return ctx->typeDirectionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
}

float FishMoveAction::RopeSpan() const {
    return std::abs(ctx->posHeadRod.x - ctx->posRootWater.x) * DataGame::HESO_WORLD_ROPE;
}

float FishMoveAction::GetKDistance() const {
    const float span = RopeSpan();
    return span > 0 ? ctx->minRope / span : 0.0f;
}

float FishMoveAction::GetHDistance() const {
    const float span = RopeSpan();
    return ctx->minRope > 0 ? span / ctx->minRope : 0.0f;
}

void FishMoveAction::OnEnter() {
    // Side makes the signed distance positive on either side of the rod, and the distance then
    // cancels out against GetKDistance, leaving minRope / HESO_WORLD_ROPE.
    ctx->ropeLength = Side() * (ctx->posRootWater.x - ctx->posHeadRod.x) * GetKDistance();
    engine::Transform* visual = ctx->visual.Get();
    if (!visual) return;
    const float start = visual->LocalEulerZ();
    const engine::Ref<engine::Transform> target = ctx->visual;
    // One cycle takes 0.2 s and the loop has no end of its own, so OnExit has to stop it. The
    // callback holds a Ref and not the bare pointer, in case the transform goes first.
    seq = engine::Tweens::Value(0.0f, 1.0f, 2.0f * WOBBLE_STEP_TIME,
                                [target, start](float progress) {
                                    if (engine::Transform* t = target.Get())
                                        t->SetLocalEulerZ(WobbleAngle(start, progress));
                                })
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1)
              .SetTarget(visual);
}

void FishMoveAction::OnUpdate() {
    const float dt = ctx->DeltaTime();
    const float force =
        (ctx->isPulling ? ctx->playerBaseForce : 0.0f) + (ctx->isSkillForcing ? ctx->forceSkill : 0.0f);
    ctx->velocity = CalculateVelocity(ctx->velocity, ctx->ropeLength, ctx->minRope, ctx->maxRope, force,
                                      ctx->data.pounds, ctx->data.typeFish, ctx->data.idFish, dt);
    // Uses the speed just computed, not that of the previous frame.
    ctx->ropeLength = ctx->ropeLength + ctx->velocity * dt;
    ClampRope();
    UpdateVisual();
    if (ctx->ropeLength > ctx->maxRope) GetOwner()->SendEvent(static_cast<int>(EFishEvent::RopeOver));
    // Drawn per frame, not per second: at 60 frames a second, 0.001 comes to about 0.06 events a
    // second.
    if (allowSkill && !ctx->data.skills.empty() &&
        static_cast<double>(engine::Random::Global().Value()) < SKILL_CHANCE)
        GetOwner()->SendEvent(static_cast<int>(EFishEvent::TriggerSkill));
}

void FishMoveAction::OnExit() {
    // Otherwise the wobble would go on setting the angle during the catch's spin.
    seq.Kill();
}

void FishMoveAction::ClampRope() {
    if (ctx->ropeLength < ctx->minRope) {
        ctx->ropeLength = ctx->minRope;
        // Drops inward speed at the shortest rope, so that the fish's next pull starts from 0 and
        // need not first use up a stored -3. Outward speed is kept.
        ctx->velocity = std::max(ctx->velocity, 0.0f);
    }
}

void FishMoveAction::UpdateVisual() {
    engine::Transform* visual = ctx->visual.Get();
    if (!visual) return;
    // At minRope the fish sits on the water point, and longer ropes move it away from the rod.
    // With minRope 10, a span of 4 and the water point at x 3, a rope of 15 gives 15 * 0.4 - 4 =
    // 2, so x is 5 on the right side and 1 on the left.
    const float x = ctx->posRootWater.x + Side() * (ctx->ropeLength * GetHDistance() - RopeSpan());
    visual->SetPosition({x, ctx->posRootWater.y, ctx->posRootWater.z});
}

float FishMoveAction::CalculateVelocity(float velocity, float ropeLength, float minRope, float maxRope,
                                        float playerBaseForce, float weight, TypeFish typeFish, int idFish,
                                        float deltaTime) {
    return FishCatchSimulation::CalculateVelocity(velocity, ropeLength, minRope, maxRope, playerBaseForce,
                                                  weight, typeFish, idFish, deltaTime);
}
