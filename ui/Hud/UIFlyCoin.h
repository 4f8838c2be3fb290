#pragma once
// One coin of the coin-fly effect: pops up at its start point, drifts out to a random point around it,
// hovers, then falls into the target and reports its arrival. The whole flight is one sequence on scaled
// time, so a coin stands still while the game is paused. Coins are pooled: on arrival a coin goes back to
// its pool (or is destroyed when it came from no pool); put away or destroyed early, it drops its flight
// without arriving.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ObjectPooling/IPoolable.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class UIFlyCoin : public engine::Component, public IPoolable {
public:
    static constexpr float SCALE_IN_TIME = 0.15f;

    // State.
    engine::Ref<engine::RectTransform> rect;       // its own rect, looked up at Play
    engine::Ref<engine::CanvasGroup> canvasGroup;  // its own group, looked up at Play
    engine::Sequence seq;                          // the running flight

    // `centerPos` and `targetPos` are local points of the coin's parent. The scatter point lies
    // radius/2 to radius away from the start in a random direction.
    void Play(engine::Vector2 centerPos, engine::Vector2 targetPos, float radius, float randomMoveTime,
              float waitTime, float flyTime, engine::Action onArrive);

    void OnSpawn() override {}
    void OnDespawn() override;

    // A coin picture with its canvas group, ignored by touches (UIFlyCoinTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void OnDestroy() override;

private:
    // A random point of the unit disc, normalised: unit length, or zero within 0.00001 of the centre.
    static engine::Vector2 RandomDirection();
    void Arrive(const engine::Action& onArrive);
};
