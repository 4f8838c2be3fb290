/*
 * Steers the companion once per physics step by setting its body's velocity rather than its
 * position. Awake fetches and prepares the body, FixedUpdate picks a velocity from the distance
 * and then reports moving or idle to the character, and the fishing calls pass straight through to
 * that character.
 */
#include "gameplay/World/NPCController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/Character/CharBase.h"

namespace {
constexpr float kMinDirection = 0.00001f;
}  // namespace

void NPCController::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* body = rb.Get();
    if (!body) {
        engine::Log::Error("NPCController: the companion has no rigid body");
        return;
    }
    body->SetGravityScale(0);
    body->freezeRotation = true;
}

void NPCController::FixedUpdate() {
    engine::Transform* avatar = player.Get();
    engine::Rigidbody2D* body = rb.Get();
    if (!avatar || !body) return;
    const engine::Vector3 self = GetTransform()->Position();
    const engine::Vector3 other = avatar->Position();
    const float d = engine::Vector2::Distance({self.x, self.y}, {other.x, other.y});
    // With the defaults 2 and 0.2, walking begins beyond 2.2 and the stop comes below 1.8. In
    // between neither branch runs, so the last velocity stays and the companion does not flicker
    // around a single threshold.
    if (d > followDistance + stopBuffer) {
        // The distance is measured to the avatar itself, but the heading aims at the avatar plus
        // followOffset. From (0, 0) with the avatar at (5, 0) the direction is (3.8, 0), which
        // becomes (1, 0) and a velocity of (3, 0).
        engine::Vector2 direction{other.x + followOffset.x - self.x, other.y + followOffset.y - self.y};
        const float length = direction.Magnitude();
        direction = length < kMinDirection ? engine::Vector2{} : direction / length;
        const engine::Vector2 velocity = direction * moveSpeed;
        body->SetVelocity(velocity);
        const float magnitude = modelTrs ? std::fabs(modelTrs->LocalScale().x) : 1.0f;
        engine::Vector3 scale = GetTransform()->LocalScale();
        scale.x = velocity.x < 0 ? -magnitude : magnitude;
        GetTransform()->SetLocalScale(scale);
    } else if (d < followDistance - stopBuffer) {
        body->SetVelocity({});
    }
    if (CharBase* character = charBase.Get()) {
        // The animation follows the body's actual velocity, so it stays right in the band where
        // this step set none.
        const engine::Vector2 velocity = body->Velocity();
        if (velocity.x != 0 || velocity.y != 0)
            character->OnMove();
        else
            character->OnIdle();
    }
}

void NPCController::StartFishing() {
    if (CharBase* character = charBase.Get()) character->OnStartFishing();
}

void NPCController::StopFishingChuDong() {
    if (CharBase* character = charBase.Get()) character->OnEndFishing();
}

void NPCController::StopFishingChuDongKhiCaCan() {
    if (CharBase* character = charBase.Get()) character->OnEndFishingWhenFishBite();
}
