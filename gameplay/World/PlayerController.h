#pragma once
// The player's avatar on a velocity-driven 2D body: joystick movement and facing, the walk to the nearest
// fishing spot and the cast on arrival (reported on the bus before the cast), the fishing-zone and dead-zone
// triggers, death, the blink and the respawn at the spawn point 0.5 s of real time later. Nothing moves and
// no trigger counts before Init.
#include <vector>

#include "data/Map/TypeDirectionMap.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/IContactHandler2D.h"
#include "engine/task/Task.h"

namespace engine {
class Collider2D;
class GameObject;
class Joystick;
class Rigidbody2D;
class Transform;
}  // namespace engine

class CharBase;
class IDataGame;
class IDataMap;
class ISoundService;

class PlayerController : public engine::Component, public engine::IContactHandler2D {
public:
    static constexpr float kRespawnDelay = 0.5f;  // real time

    // Design time.
    engine::Ref<CharBase> charBase;
    float moveSpeed = 5;
    int blinkCount = 5;
    float blinkInterval = 0.1f;
    engine::Ref<engine::GameObject> deadVFX;
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Transform> modelTrs;
    float stopDistance = 2;

    // State.
    engine::Ref<engine::Joystick> joystick;
    std::vector<engine::Ref<engine::Transform>> fishingTargets;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Transform> targetTrs;
    engine::Vector2 target;
    bool isInFishingZone = false;                               // inside at least one of fishingZones
    std::vector<engine::Ref<engine::Collider2D>> fishingZones;  // the zones entered and not yet left
    bool isFishing = false;
    bool isMovingFishingPos = false;
    bool hasReachedFishingTarget = false;
    bool canMoving = false;
    bool isDead = false;
    bool isInitDone = false;
    engine::Ref<engine::Transform> posSqawn;
    ISoundService* soundService = nullptr;
    IDataGame* dataGame = nullptr;
    IDataMap* dataMap = nullptr;
    TypeDirectionMap directionMap = TypeDirectionMap::LeftWater;

    bool IsInFishingZone() const { return isInFishingZone; }
    bool IsFishing() const { return isFishing; }

    void Init(engine::Transform* posSqawn, engine::Joystick* joystick);
    void MoveToFishing();
    void CastOut();
    void TryFishing();
    void StopFishingChuDong();
    void StopFishingChuDongKhiCaCan();
    void RodIn();
    void OnBrokeRope() {}
    void GetFishingTarget(std::vector<engine::Ref<engine::Transform>> list);
    TypeDirectionMap GetDirectionMap() const { return directionMap; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void FreeMove();
    void AutoWalk();
    void OnReachedFishingTarget();
    void Fishing();
    void Face(float horizontal);
    void SetVelocity(engine::Vector2 velocity);
    void OnDead();
    void Respawn();
    void LeaveAllFishingZones();
    void UpdateInFishingZone();
    engine::Task<> Blink();
};
