/*
 * Runs one coin's flight from Play to Arrive. Play resets the coin and builds a single sequence
 * whose completion calls Arrive, which reports the landing and then puts the coin away. OnDespawn
 * and OnDestroy kill that sequence, so a coin put away early reports nothing.
 */
#include "ui/Hud/UIFlyCoin.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ObjectPooling/PoolHandle.h"

void UIFlyCoin::Play(engine::Vector2 centerPos, engine::Vector2 targetPos, float radius, float randomMoveTime,
                     float waitTime, float flyTime, engine::Action onArrive) {
    // A pooled coin may come back in the state its last flight left, and OnSpawn resets nothing,
    // so Play itself has to set the position, scale and alpha.
    seq.Kill();
    rect = engine::RectTransform::Of(GetGameObject());
    canvasGroup = GetComponent<engine::CanvasGroup>();
    engine::RectTransform* r = rect.Get();
    if (!r) {
        engine::Log::Error("[UIFlyCoin] A coin needs a RectTransform; it lands at once");
        // The landing is still reported, so whoever counts arrivals is not left waiting for this
        // coin.
        Arrive(onArrive);
        return;
    }
    r->SetLocalPosition({centerPos.x, centerPos.y, 0});
    r->SetLocalScale({0, 0, 0});
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;

    const engine::Vector2 direction = RandomDirection();
    // With a radius of 180 the distance is 90 to 180. From {0, 0}, the direction {0.6, 0.8} and a
    // distance of 100 give the scatter point {60, 80}.
    const float distance = engine::Random::Global().Range(radius / 2, radius);
    const engine::Vector2 scatter = centerPos + direction * distance;

    engine::Ref<UIFlyCoin> self(this);
    seq = engine::Tweens::CreateSequence()
              .Append(engine::Tweens::Scale(r, 1.0f, SCALE_IN_TIME).SetEase(engine::Ease::OutBack))
              .Append(engine::Tweens::MoveLocal(r, {scatter.x, scatter.y, 0}, randomMoveTime)
                          .SetEase(engine::Ease::OutQuad))
              .AppendInterval(waitTime)
              .Append(engine::Tweens::MoveLocal(r, {targetPos.x, targetPos.y, 0}, flyTime)
                          .SetEase(engine::Ease::InQuad))
              .SetTarget(this)
              .OnComplete([self, onArrive] {
                  if (UIFlyCoin* coin = self.Get()) coin->Arrive(onArrive);
              });
}

void UIFlyCoin::Arrive(const engine::Action& onArrive) {
    // An exception from the callback is logged here so that the coin still reaches its pool or is
    // destroyed.
    try {
        if (!onArrive.IsEmpty()) onArrive();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[UIFlyCoin] The arrival callback threw: ") + e.what());
    }
    if (PoolHandle* handle = GetComponent<PoolHandle>())
        handle->Despawn();
    else
        engine::Destroy(GetGameObject());
}

engine::Vector2 UIFlyCoin::RandomDirection() {
    engine::Random& random = engine::Random::Global();
    engine::Vector2 point;
    do {
        point = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (point.Magnitude() > 1);
    return point.Normalized();
}

void UIFlyCoin::OnDespawn() {
    seq.Kill();
}

void UIFlyCoin::OnDestroy() {
    seq.Kill();
}
