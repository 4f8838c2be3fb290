/*
 * Switches between a default, a fishing and a skill camera by activating one camera object and
 * deactivating the one before it, with SetCurrentCam as the single place that does so. Awake aims
 * and offsets the cameras for the side the water is on, and Start subscribes to the skill and bite
 * events. Two tweens postpone a switch: zoomTween plays a zoom punch before the fishing camera
 * takes over, and callbackTween returns from a long skill. Both are killed in OnDestroy.
 */
#include "gameplay/Camera/CameraViewController.h"

#include "data/Character/DataCharacterConfig.h"
#include "data/Map/DataMapConfig.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraFraming.h"
#include "engine/render/CameraImpulseSource.h"
#include "engine/render/VirtualCamera.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/tween/Tweens.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Services/ServiceLocator.h"
#include "ui/Common/CanvasResolution.h"

namespace {
using StartListener = engine::Delegate<void(const GameEvent::OnStartSkillUse&)>;
using EventListener = engine::Delegate<void(const GameEvent::OnEventSkill&)>;
using CompleteListener = engine::Delegate<void(const GameEvent::OnCompleteSkill&)>;
using BiteListener = engine::Delegate<void(const GameEvent::OnMutantFishBite&)>;

// Seconds the punch rests at its zoomed size before easing back.
constexpr float kZoomPause = 0.05f;
constexpr float kSkillCameraHold = 1;  // seconds of real time before a long skill returns to fishing
// Added to the fishing camera's local position to place focusFX.
constexpr engine::Vector3 kFocusFxOffset{0, 3, 5};
}  // namespace

void CameraViewController::Awake() {
    dataMap = ServiceLocator::TryGet<IDataMap>();
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataCharacter = ServiceLocator::TryGet<IDataCharacter>();
    const DataMapConfig* map =
        dataMap && dataGame ? dataMap->GetMapConfig(dataGame->GetCurrentMap()) : nullptr;
    if (!map)
        engine::Log::Error(
            "CameraViewController: no record of the current map; the water is taken to be on the left");
    typeDirectionMap = map ? map->directionMap : TypeDirectionMap::LeftWater;

    engine::Camera* main = engine::Camera::Main();
    brain = main ? main->GetGameObject()->GetComponent<engine::CameraBrain>() : nullptr;
    // ShakeRoutine waits on this copy, not on shakeInterval itself.
    shakeWait = shakeInterval;

    SetCameraFollow(defaultCam.Get(), targetFollower.Get());
    SetCameraFollow(focusCam.Get(), targetFollower.Get());
    SetCameraFollow(focusSkillCam.Get(), targetSkillCameraFollower.Get());
    SetCurrentCam(defaultCam.Get());

    // Mirrors the horizontal offsets: an offset of 2 stays 2 with the water on the right and
    // becomes -2 otherwise.
    const float s = typeDirectionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
    // On screens squatter than 3:2.
    const float y = CanvasResolution::SquatScreen() ? -focusSquatOffsetY : 0;
    SetTrackedOffset(focusCam.Get(), {s * focusOffsetX, y, 0});
    SetTrackedOffset(focusSkillCam.Get(), {s * focusSkillOffsetX, y, 0});

    engine::Log::Info(engine::Str::Format("Time duration ->>>> {0}", CamDuration()));
    if (engine::VirtualCamera* skill = focusSkillCam.Get()) originalSkillFOV = skill->orthographicSize;
    // The size a punch returns to, taken here before any zoom can have changed it.
    if (engine::VirtualCamera* camera = defaultCam.Get()) defaultCamBaseSize = camera->orthographicSize;
    if (engine::GameObject* fx = focusFX.Get()) fx->SetActive(false);
}

void CameraViewController::Start() {
    // A second call would add every listener again. OnDestroy reads the same flag, so it removes
    // listeners only if they were added.
    if (listening_) return;
    listening_ = true;
    EventBus::AddListener<GameEvent::OnStartSkillUse>(
        StartListener::Bind(this, &CameraViewController::OnStartSkillUse), 0, true);
    EventBus::AddListener<GameEvent::OnEventSkill>(
        EventListener::Bind(this, &CameraViewController::OnEventSkill), 0, true);
    EventBus::AddListener<GameEvent::OnCompleteSkill>(
        CompleteListener::Bind(this, &CameraViewController::OnCompleteSkill), 0, true);
    EventBus::AddListener<GameEvent::OnMutantFishBite>(
        BiteListener::Bind(this, &CameraViewController::OnBossFishBite), 0, true);
}

void CameraViewController::OnDestroy() {
    zoomTween.Kill();
    callbackTween.Kill();
    if (!listening_) return;
    listening_ = false;
    // Each delegate is bound anew to the same object and method as in Start, which is what
    // identifies the listener to remove.
    EventBus::RemoveListener<GameEvent::OnStartSkillUse>(
        StartListener::Bind(this, &CameraViewController::OnStartSkillUse));
    EventBus::RemoveListener<GameEvent::OnEventSkill>(
        EventListener::Bind(this, &CameraViewController::OnEventSkill));
    EventBus::RemoveListener<GameEvent::OnCompleteSkill>(
        CompleteListener::Bind(this, &CameraViewController::OnCompleteSkill));
    EventBus::RemoveListener<GameEvent::OnMutantFishBite>(
        BiteListener::Bind(this, &CameraViewController::OnBossFishBite));
}

void CameraViewController::Update() {
    // Switching by key kills neither tween, so one already running still makes its own switch when
    // it ends.
    if (engine::Input::GetKeyDown("h")) ChangeToFocusSkillCamera();
    if (engine::Input::GetKeyDown("j")) ChangeToFishingCamera();
}

float CameraViewController::CamDuration() const {
    const engine::CameraBrain* b = brain.Get();
    return b ? b->defaultBlend : 0.0f;
}

// Only the camera held in currentCam is switched off, so a camera activated elsewhere would stay
// on beside the new one. Asking for the current camera again changes nothing, and passing null
// turns the current one off and leaves none.
void CameraViewController::SetCurrentCam(engine::VirtualCamera* nextCam) {
    engine::VirtualCamera* current = currentCam.Get();
    if (current == nextCam) return;
    if (current) current->GetGameObject()->SetActive(false);
    currentCam = nextCam;
    if (nextCam) nextCam->GetGameObject()->SetActive(true);
}

void CameraViewController::SetCameraFollow(engine::VirtualCamera* vcam, engine::Transform* target) {
    if (!vcam) return;
    vcam->Follow = target;
    vcam->LookAt = target;
}

void CameraViewController::SetTrackedOffset(engine::VirtualCamera* vcam, engine::Vector3 offset) {
    if (!vcam) return;
    if (auto* framing = vcam->GetGameObject()->GetComponent<engine::CameraFraming>())
        framing->trackedObjectOffset = offset;
}

// Plays the zoom punch on the default camera, then hands over to the fishing camera; does nothing
// when that one is already current. The default camera is not activated here, so the punch is seen
// only if it is current already.
void CameraViewController::SwitchDefaultToFishingCamera() {
    if (currentCam.Get() && currentCam.Get() == focusCam.Get()) return;
    zoomTween.Kill();
    engine::VirtualCamera* camera = defaultCam.Get();
    if (!camera) {
        // With no camera to zoom, the switch happens at once.
        SetCurrentCam(focusCam.Get());
        return;
    }
    // Not the size of the moment: a punch cut short would leave its zoom in every later one.
    const float startSize = defaultCamBaseSize > 0 ? defaultCamBaseSize : camera->orthographicSize;
    // The tween's callbacks hold references they check on each use, since the camera or this
    // controller may be destroyed while it runs.
    engine::Ref<engine::VirtualCamera> target(camera);
    auto get = [target] {
        engine::VirtualCamera* c = target.Get();
        return c ? c->orthographicSize : 0.0f;
    };
    auto set = [target](float size) {
        if (engine::VirtualCamera* c = target.Get()) c->orthographicSize = size;
    };
    engine::Ref<CameraViewController> self(this);
    zoomTween = engine::Tweens::CreateSequence();
    // For example, from size 5 with a zoom size of 4, the view goes from 5 to 4, rests 0.05 s and
    // returns to 5; only then does the fishing camera take over.
    zoomTween.Append(engine::Tweens::To(get, set, zoomInOrthorgraphicSize, zoomInDuration))
        .AppendInterval(kZoomPause)
        .Append(engine::Tweens::To(get, set, startSize, zoomOutDuration))
        .SetTarget(this)
        .OnComplete([self] {
            if (CameraViewController* director = self.Get())
                director->SetCurrentCam(director->focusCam.Get());
        });
}

void CameraViewController::ChangeToDefaultCamera() {
    // Asked before the kill, which would end the active state this reads.
    const bool punching = zoomTween.IsActive();
    zoomTween.Kill();
    callbackTween.Kill();
    // A punch cut short leaves the camera at its base size, not where the zoom stood.
    if (engine::VirtualCamera* camera = defaultCam.Get(); camera && punching && defaultCamBaseSize > 0)
        camera->orthographicSize = defaultCamBaseSize;
    SetCurrentCam(defaultCam.Get());
}

// Unlike ChangeToDefaultCamera, this leaves both tweens running and the zoom as it stands.
void CameraViewController::EnableDefaultCam() {
    SetCurrentCam(defaultCam.Get());
}

void CameraViewController::ChangeToFishingCamera() {
    SetCurrentCam(focusCam.Get());
}

void CameraViewController::ChangeToFishingCameraFromFocusSkillCamera() {
    SetCurrentCam(focusCam.Get());
}

void CameraViewController::ChangeToFocusSkillCamera() {
    SetCurrentCam(focusSkillCam.Get());
}

void CameraViewController::ChangeToFocusSkillCameraFromFishingCamera() {
    SetCurrentCam(focusSkillCam.Get());
}

int CameraViewController::GetShakeCount(TypeShakeScreen type) const {
    switch (type) {
        case TypeShakeScreen::Short:
            return shortShakeCount;
        case TypeShakeScreen::Medium:
            return mediumShakeCount;
        case TypeShakeScreen::Long:
            return longShakeCount;
        // Any other type still gives a single shake.
        default:
            return 1;
    }
}

void CameraViewController::ShakeCurrentCamera(TypeShakeScreen type) {
    // A new shake replaces the running one, so the impulses of two routines never mix.
    shakeRoutine.Cancel();
    const int count = GetShakeCount(type);
    shakeRoutine = engine::StartRoutine(this, [this, count] { return ShakeRoutine(count); });
}

// Waits after every impulse, the last included: 3 shakes with a wait of 0.2 s keep the routine
// alive for 0.6 s. A count of 0 ends it at once.
engine::Task<> CameraViewController::ShakeRoutine(int count) {
    for (int i = 0; i < count; ++i) {
        if (engine::CameraImpulseSource* source = impulseSource.Get()) source->GenerateImpulse(shakeForce);
        co_await engine::Delay(shakeWait);
    }
}

void CameraViewController::OnStartSkillUse(const GameEvent::OnStartSkillUse& e) {
    // A timer left from an earlier skill would pull the camera back to fishing in the middle of
    // this one.
    callbackTween.Kill();
    float timeSkill = 0;
    const DataCharacterConfig* character =
        dataCharacter ? dataCharacter->GetCharacterConfig(e.CharacterID) : nullptr;
    // SkillID is an index into the character's skill list, so it is checked at both ends. Without
    // a record timeSkill stays 0: the skill camera is still shown, but no timer is set.
    if (character && e.SkillID >= 0 &&
        e.SkillID < static_cast<int>(character->dataSkillCharacterConfigs.size()))
        timeSkill = character->dataSkillCharacterConfigs[static_cast<size_t>(e.SkillID)].timeSkill;
    else
        engine::Log::Error("CameraViewController: no record of skill " + std::to_string(e.SkillID) +
                           " of character " + std::to_string(e.CharacterID));
    SetCurrentCam(focusSkillCam.Get());
    // A skill of 2.5 s goes back to fishing after 1 s, ahead of its end. One of 1 s or less gets
    // no timer and stays on the skill camera until OnCompleteSkill or another switch.
    if (timeSkill > kSkillCameraHold) {
        engine::Ref<CameraViewController> self(this);
        callbackTween = engine::Tweens::DelayedCall(
                            kSkillCameraHold,
                            [self] {
                                if (CameraViewController* director = self.Get())
                                    director->ChangeToFishingCamera();
                            },
                            true)
                            .SetTarget(this);
    }
}

void CameraViewController::OnEventSkill(const GameEvent::OnEventSkill&) {}

void CameraViewController::OnCompleteSkill(const GameEvent::OnCompleteSkill&) {
    // A short skill may complete while a timer is not even set, and a long one after its timer has
    // fired; in the latter case the fishing camera is normally current already and the switch
    // below changes nothing.
    callbackTween.Kill();
    SetCurrentCam(focusCam.Get());
}

void CameraViewController::OnBossFishBite(const GameEvent::OnMutantFishBite& e) {
    engine::GameObject* fx = focusFX.Get();
    if (!fx) return;
    // The effect follows the event's flag, so a later event with Bited false hides it again.
    fx->SetActive(e.Bited);
    // With the fishing camera at (2, 1, -10) the effect goes to (2, 4, -5). Both are local
    // positions, so they line up only when the two objects share the same parent space.
    if (engine::VirtualCamera* fishing = focusCam.Get())
        fx->GetTransform()->SetLocalPosition(fishing->GetTransform()->LocalPosition() + kFocusFxOffset);
}
