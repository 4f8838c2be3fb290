/*
 * Drives the avatar through its body's velocity in one of two modes chosen every physics step: the
 * joystick, or an automatic walk to a fishing spot. Zone triggers supply the spots and keep the
 * in-zone flag, MoveToFishing picks a spot and switches the mode, and arrival either starts the
 * cast or frees the avatar. The flags are the shared state: Init must run before anything reacts,
 * and death suspends both modes until the respawn callback clears it. Progress is announced on the
 * event bus.
 */
#include "gameplay/World/PlayerController.h"

#include <cmath>

#include "data/Map/DataMapConfig.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/Character/CharBase.h"
#include "gameplay/Character/IFishingZone.h"

namespace {
constexpr float kMinDirection = 0.00001f;
}  // namespace

void PlayerController::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    // Both velocity axes are set by the walking code, so gravity must not pull on the body between
    // steps.
    if (engine::Rigidbody2D* body = rb.Get())
        body->SetGravityScale(0);
    else
        engine::Log::Error("PlayerController: the avatar has no rigid body");
}

void PlayerController::Start() {
    hasReachedFishingTarget = false;
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataMap = ServiceLocator::TryGet<IDataMap>();
    soundService = ServiceLocator::TryGet<ISoundService>();
    // Both services may be absent, and the map may have no record. Each case ends in a null map,
    // and the left-water default below.
    const DataMapConfig* map =
        dataMap && dataGame ? dataMap->GetMapConfig(dataGame->GetCurrentMap()) : nullptr;
    if (!map)
        engine::Log::Error(
            "PlayerController: no record of the current map; the water is taken to be on the left");
    directionMap = map ? map->directionMap : TypeDirectionMap::LeftWater;
}

void PlayerController::Init(engine::Transform* _posSqawn, engine::Joystick* _joystick) {
    posSqawn = _posSqawn;
    joystick = _joystick;
    // Opens the gate that FixedUpdate and the trigger handlers check. It opens even when the spawn
    // point or the joystick is missing; those cases are only logged.
    isInitDone = true;
    if (_posSqawn)
        GetTransform()->SetLocalPosition(_posSqawn->Position());
    else
        engine::Log::Error("PlayerController: no spawn point; the avatar stays where it is");
    if (!_joystick) engine::Log::Error("PlayerController: no joystick; the avatar cannot walk");
    LeaveAllFishingZones();
    isMovingFishingPos = false;
    hasReachedFishingTarget = false;
    isDead = false;
}

// ---- Every physics step ----

void PlayerController::FixedUpdate() {
    if (!isInitDone || isDead) return;
    if (!isMovingFishingPos)
        FreeMove();
    else
        AutoWalk();
}

void PlayerController::FreeMove() {
    engine::Joystick* stick = joystick.Get();
    const float h = stick ? stick->Horizontal() : 0.0f;
    const float v = stick ? stick->Vertical() : 0.0f;
    // Written on every step, also with zero input, so letting go of the stick stops the avatar. A
    // half-pushed stick with moveSpeed 5 gives 0.5 * 5 = 2.5 units per second on that axis.
    SetVelocity({h * moveSpeed, v * moveSpeed});
    // Purely vertical or no input keeps the last facing.
    if (h != 0) Face(h);
    if (CharBase* character = charBase.Get()) {
        if (h != 0 || v != 0)
            character->OnMove();
        else
            character->OnIdle();
    }
}

void PlayerController::AutoWalk() {
    engine::Transform* spot = targetTrs.Get();
    // The spot is held by reference and can disappear during the walk. CastOut returns control to
    // the joystick; otherwise the avatar would stay in this mode with no goal.
    if (!spot) {
        engine::Log::Error("PlayerController: the fishing spot is gone; the avatar is freed");
        CastOut();
        return;
    }
    const engine::Vector3 position = GetTransform()->Position();
    const engine::Vector3 goal = spot->Position();
    // This distance includes z, while the heading below uses only x and y, so a spot has to lie at
    // nearly the avatar's depth to be reached.
    if (engine::Vector3::Distance(position, goal) <= stopDistance) {
        OnReachedFishingTarget();
        return;
    }
    // Arrival clears canMoving, so an avatar pushed away from the spot while it fishes does not
    // start walking again.
    if (!canMoving) return;
    engine::Vector2 direction{goal.x - position.x, goal.y - position.y};
    const float length = direction.Magnitude();
    direction = length < kMinDirection ? engine::Vector2{} : direction / length;
    SetVelocity(direction * moveSpeed);
}

void PlayerController::Face(float horizontal) {
    engine::Transform* node = modelTrs.Get();
    if (!node) return;
    engine::Vector3 scale = node->LocalScale();
    // The sign is stripped before it is chosen, so repeated calls do not flip the model back and
    // its size is kept: -0.8 becomes 0.8 for the right and stays -0.8 for the left.
    scale.x = horizontal > 0 ? std::fabs(scale.x) : -std::fabs(scale.x);
    node->SetLocalScale(scale);
}

void PlayerController::SetVelocity(engine::Vector2 velocity) {
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity(velocity);
}

// ---- The walk to a spot ----

void PlayerController::MoveToFishing() {
    const engine::Vector3 position = GetTransform()->Position();
    engine::Transform* nearest = nullptr;
    float best = 0;
    for (const engine::Ref<engine::Transform>& ref : fishingTargets) {
        engine::Transform* spot = ref.Get();
        if (!spot) continue;
        const engine::Vector3 p = spot->Position();
        const float dx = p.x - position.x;
        const float dy = p.y - position.y;
        // Squared distances sort like real ones and need no square root. From the origin, spots at
        // (3, 4) and (6, 0) give 25 and 36, so the first wins. On a tie the earlier spot in the
        // list stays, because the comparison is strict.
        const float distance = dx * dx + dy * dy;
        if (!nearest || distance < best) {
            nearest = spot;
            best = distance;
        }
    }
    // Nothing has been changed yet, so with an empty list or only dead spots the avatar stays
    // under the joystick.
    if (!nearest) {
        engine::Log::Error("PlayerController: no fishing spot to walk to");
        return;
    }
    targetTrs = nearest;
    const engine::Vector3 p = nearest->Position();
    target = {p.x, p.y};
    // From the next physics step AutoWalk replaces FreeMove. Clearing the reached flag as well
    // lets the arrival be handled again for this walk.
    isMovingFishingPos = true;
    canMoving = true;
    hasReachedFishingTarget = false;
}

void PlayerController::OnReachedFishingTarget() {
    // AutoWalk calls this on every step spent within stopDistance; the flag lets the arrival run
    // once per walk.
    if (hasReachedFishingTarget) return;
    SetVelocity({});
    Face(directionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f);
    // Set before the event is raised: CastOut in a listener clears it, and the check after the
    // event then sees the change. Setting it afterwards would undo that cast-out.
    hasReachedFishingTarget = true;
    canMoving = false;
    // The HUD turns to fishing here; a listener that casts the avatar out stops the cast.
    EventBus::Raise(GameEvent::OnPlayerReachedFishingSpot{});
    if (!hasReachedFishingTarget) return;
    if (isInFishingZone) {
        Fishing();
        return;
    }
    // The avatar left every zone on the way: it is freed, and the HUD goes back to casting out.
    CastOut();
    EventBus::Raise(GameEvent::OnPlayerFishing(false));
}

void PlayerController::Fishing() {
    isFishing = true;
    engine::Log::Info("Fishing");
    if (CharBase* character = charBase.Get()) character->OnStartFishing();
    EventBus::Raise(GameEvent::OnPlayerFishing(true));
}

void PlayerController::TryFishing() {
    // Casts again from the spot already reached, without another walk. Both conditions are needed,
    // since the avatar can be carried out of its zones after arriving.
    if (hasReachedFishingTarget && isInFishingZone) Fishing();
}

// Clears the whole fishing state and gives control back to the joystick. The velocity is left
// alone because FreeMove overwrites it on the next step, and no event is raised, so a caller that
// needs one raises it itself.
void PlayerController::CastOut() {
    hasReachedFishingTarget = false;
    isFishing = false;
    isMovingFishingPos = false;
    canMoving = true;
    engine::Log::Info("Not Fishing");
}

void PlayerController::StopFishingChuDong() {
    if (CharBase* character = charBase.Get()) character->OnEndFishing();
}

void PlayerController::StopFishingChuDongKhiCaCan() {
    if (CharBase* character = charBase.Get()) character->OnEndFishingWhenFishBite();
}

void PlayerController::RodIn() {
    engine::Log::Info("Rod Innnnn");
}

void PlayerController::GetFishingTarget(std::vector<engine::Ref<engine::Transform>> list) {
    // Replaces the whole list. Entering a fishing zone replaces it too, so whichever came last
    // decides where MoveToFishing can go.
    fishingTargets = std::move(list);
}

// ---- Triggers ----

void PlayerController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isInitDone || !other) return;
    engine::GameObject* object = other->GetGameObject();
    const std::string& tag = object->GetTag();
    if (tag == "Interactive") {
        engine::Log::Info("Something come");
    } else if (tag == "FishingZone") {
        engine::Log::Info("Ready");
        IFishingZone* zone = nullptr;
        // The interface is looked up by a cast on each component, and the first match ends the
        // loop. A failed cast stores null, so zone is null after the loop when nothing matched.
        for (const auto& component : object->Components())
            if ((zone = dynamic_cast<IFishingZone*>(component.get()))) break;
        if (zone) {
            // Only the spots of the zone entered last are kept. Leaving that zone does not bring
            // back the spots of an overlapping one.
            fishingTargets.clear();
            for (engine::Transform* spot : zone->GetListPosFishing()) fishingTargets.emplace_back(spot);
        } else {
            engine::Log::Error("PlayerController: the fishing zone " + object->GetName() + " lists no spots");
        }
        // Zones may overlap: the avatar is in a zone until it has left every one it entered.
        bool known = false;
        for (const engine::Ref<engine::Collider2D>& entered : fishingZones)
            known = known || entered.Get() == other;
        // One entry per collider, however often its enter event arrives.
        if (!known) fishingZones.emplace_back(other);
        UpdateInFishingZone();
    } else if (tag == "DeadZone") {
        OnDead();
        Respawn();
    }
}

void PlayerController::OnTriggerExit2D(engine::Collider2D* other) {
    if (!isInitDone || !other) return;
    const std::string& tag = other->GetGameObject()->GetTag();
    if (tag == "Interactive") {
        engine::Log::Info("Something out");
    } else if (tag == "FishingZone") {
        engine::Log::Info("Waiting...");
        std::erase_if(fishingZones, [other](const engine::Ref<engine::Collider2D>& entered) {
            return entered.Get() == other;
        });
        UpdateInFishingZone();
    }
}

void PlayerController::OnCollisionEnter2D(engine::Collider2D*) {
    engine::Log::Info("aaaaaaaaaaaaa");
}

void PlayerController::LeaveAllFishingZones() {
    fishingZones.clear();
    isInFishingZone = false;
}

void PlayerController::UpdateInFishingZone() {
    // A zone destroyed while the avatar stood in it sends no exit.
    std::erase_if(fishingZones,
                  [](const engine::Ref<engine::Collider2D>& entered) { return !entered.Get(); });
    // The flag is derived from the list after dead entries are gone. With zones A and B entered,
    // leaving A keeps it true; leaving B then makes it false.
    isInFishingZone = !fishingZones.empty();
}

// ---- Death and respawn ----

void PlayerController::OnDead() {
    isDead = true;
    // FixedUpdate returns early while isDead is set, so nobody else would stop the body and it
    // would drift on at its last velocity.
    SetVelocity({});
    if (engine::GameObject* effect = deadVFX.Get()) effect->SetActive(true);
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Char_Nga_Xuong_Nuoc, false, 1);
    EventBus::Raise(GameEvent::OnPlayerDead{});
    engine::Log::Info("Die");
}

void PlayerController::Respawn() {
    // The blink runs alongside the respawn and outlasts it: by default 5 rounds of two 0.1 waits
    // take about 1 second, while the avatar is back after 0.5.
    engine::StartRoutine(this, [this] { return Blink(); });
    engine::Ref<PlayerController> self(this);
    engine::Tweens::DelayedCall(
        kRespawnDelay,
        [self] {
            // The avatar can be destroyed during the delay, so it is looked up again through the
            // reference instead of using a captured pointer.
            PlayerController* avatar = self.Get();
            if (!avatar) return;
            if (engine::Transform* spawn = avatar->posSqawn.Get())
                avatar->GetTransform()->SetLocalPosition(spawn->LocalPosition());
            // The avatar is moved rather than walked out, so zones entered before death are
            // dropped here without waiting for their exit events.
            avatar->LeaveAllFishingZones();
            avatar->isMovingFishingPos = false;
            avatar->hasReachedFishingTarget = false;
            avatar->isDead = false;
            if (engine::GameObject* effect = avatar->deadVFX.Get()) effect->SetActive(false);
            EventBus::Raise(GameEvent::OnPlayerRespawn{});
        },
        true)
        .SetTarget(this);
}

engine::Task<> PlayerController::Blink() {
    // Each round ends with the model switched on, so it is left visible whatever the count; a
    // count of 0 skips the blinking. The model is looked up again after each wait because it can
    // disappear in between.
    for (int i = 0; i < blinkCount; ++i) {
        if (engine::GameObject* visual = model.Get()) visual->SetActive(false);
        co_await engine::Delay(blinkInterval);
        if (engine::GameObject* visual = model.Get()) visual->SetActive(true);
        co_await engine::Delay(blinkInterval);
    }
    engine::Log::Info("Blinkingggg");
}
