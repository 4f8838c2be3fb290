#pragma once
// Directs the main-game view through three virtual cameras: the default one following the player, the
// fishing one framing the water on the map's water side, and the skill one used while a character skill
// plays. The rig's brain blends between them. Adds a zoom punch when the player reaches the fishing spot,
// impulse shakes of three lengths, a focus effect when a mission's mutant fish bites, and the developer
// keys H (skill camera) and J (fishing camera).
#include "data/Map/TypeDirectionMap.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/EventBus/TypeShakeScreen.h"
#include "gameplay/Hud/IGameplayCamera.h"

namespace engine {
class CameraBrain;
class CameraImpulseSource;
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace engine

class IDataCharacter;
class IDataGame;
class IDataMap;

class CameraViewController : public engine::Component, public IGameplayCamera {
public:
    // Design time.
    engine::Ref<engine::Transform> targetFollower;
    engine::Ref<engine::Transform> targetSkillCameraFollower;
    engine::Ref<engine::CameraImpulseSource> impulseSource;
    engine::Ref<engine::VirtualCamera> defaultCam;
    engine::Ref<engine::VirtualCamera> focusCam;       // the fishing camera
    engine::Ref<engine::VirtualCamera> focusSkillCam;  // the skill camera
    engine::Ref<engine::GameObject> focusFX;
    float focusOffsetX = 20;
    float focusSkillOffsetX = 1.5f;
    // On screens squatter than 3:2 the fishing cameras look this far below the avatar (0: as on long ones).
    float focusSquatOffsetY = 0;
    float zoomInOrthorgraphicSize = 10;
    float zoomInDuration = 0.25f;
    float zoomOutDuration = 0.25f;
    float zoomInSkillDuration = 1;
    float zoomOutSkillDuration = 1;
    float zoomInSkillSize = 10;
    float maxTimeFocusSkill = 0;
    float shakeForce = 1.5f;
    float shakeInterval = 0.2f;
    int shortShakeCount = 1;
    int mediumShakeCount = 3;
    int longShakeCount = 5;

    // State.
    float originalSkillFOV = 0;
    float defaultCamBaseSize = 0;  // the default camera's size at wake: where every zoom punch ends
    engine::Ref<engine::VirtualCamera> currentCam;
    engine::Sequence zoomTween;
    engine::TweenHandle callbackTween;
    engine::CancelToken shakeRoutine = engine::CancelToken::None();
    float shakeWait = 0;  // seconds of each wait between impulses
    engine::Ref<engine::CameraBrain> brain;
    IDataMap* dataMap = nullptr;
    IDataGame* dataGame = nullptr;
    IDataCharacter* dataCharacter = nullptr;
    TypeDirectionMap typeDirectionMap = TypeDirectionMap::LeftWater;

    // The brain's default blend time, 0 without a brain.
    float CamDuration() const;
    float TotalZoomDuration() const { return zoomInDuration + zoomOutDuration + CamDuration(); }
    float CastLockDuration() const override { return TotalZoomDuration(); }

    // Called by the HUD.
    void SwitchDefaultToFishingCamera() override;
    void ChangeToDefaultCamera() override;
    void ShakeCurrentCamera(TypeShakeScreen type) override;

    // Switches for design-time events.
    void EnableDefaultCam();
    void ChangeToFishingCamera();
    void ChangeToFishingCameraFromFocusSkillCamera();
    void ChangeToFocusSkillCamera();
    void ChangeToFocusSkillCameraFromFishingCamera();

    void SetCurrentCam(engine::VirtualCamera* nextCam);
    static void SetCameraFollow(engine::VirtualCamera* vcam, engine::Transform* target);
    static void SetTrackedOffset(engine::VirtualCamera* vcam, engine::Vector3 offset);
    int GetShakeCount(TypeShakeScreen type) const;
    engine::Task<> ShakeRoutine(int count);

    void OnStartSkillUse(const GameEvent::OnStartSkillUse& e);
    void OnEventSkill(const GameEvent::OnEventSkill& e);
    void OnCompleteSkill(const GameEvent::OnCompleteSkill& e);
    void OnBossFishBite(const GameEvent::OnMutantFishBite& e);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};
