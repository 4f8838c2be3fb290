#pragma once
// The companion: walks toward a point beside the avatar while it is farther than followDistance plus the
// stop buffer, stops once nearer than followDistance minus it, and keeps its velocity in between.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

class CharBase;

class NPCController : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Transform> player;
    float moveSpeed = 3;
    float followDistance = 2;
    float stopBuffer = 0.2f;
    engine::Vector2 followOffset{-1.2f, 0};
    engine::Ref<engine::Transform> modelTrs;
    engine::Ref<CharBase> charBase;

    // State.
    engine::Ref<engine::Rigidbody2D> rb;

    void StartFishing();
    void StopFishingChuDong();
    void StopFishingChuDongKhiCaCan();

protected:
    void Awake() override;
    void FixedUpdate() override;
};
