/*
 * Runs the fishing HUD as a small state machine in currentFisingState: arrival at the spot moves
 * it from CastOut to LetOut, a bite to ReelIn, and CachOutFishing brings it back to CastOut from
 * wherever it stands. Button callbacks and bus handlers both drive it, so one attempt is spread
 * over several of them: a press sends the avatar walking, and the later steps wait for events.
 * Start wires the buttons before it subscribes to the bus, and Update keeps asking the level for
 * its map until BindMap can connect the two sides. The camera, the skill bar and the rod icon are
 * optional, so their uses are guarded by null checks.
 */
#include "gameplay/Hud/GameplayManager.h"

#include "data/Map/DataMapConfig.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/CustomUIButton/CustomUIButton.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Helpers/PauseReason.h"
#include "framework/ObjectPooling/PoolService.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Character/CharBase.h"
#include "gameplay/Character/CharFishing.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiFishVeiw.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Hud/FishingButtonController.h"
#include "gameplay/Hud/IGameplayCamera.h"
#include "gameplay/Hud/ISkillBarTarget.h"
#include "gameplay/Rope/Rope.h"
#include "gameplay/Rope/UiRopeVeiw.h"
#include "gameplay/SceneFlow/LevelManager.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "gameplay/Skills/WarningMessage.h"
#include "gameplay/World/PlayerController.h"
#include "ui/Common/CanvasResolution.h"

namespace {

// Adds (or removes) one bus handler of the manager: priority 0, sticky delivery.
template <typename T>
void Listen(bool add, GameplayManager* manager, void (GameplayManager::*handler)(const T&)) {
    // Removal builds a new delegate from the same manager and handler instead of keeping the added
    // one, so it relies on the bus matching delegates by target and method. Add and remove must
    // therefore go through the same binding.
    auto callback = engine::Delegate<void(const T&)>::Bind(manager, handler);
    if (add)
        EventBus::AddListener(std::move(callback), 0, true);
    else
        EventBus::RemoveListener(callback);
}

}  // namespace

void GameplayManager::Subscribe(bool add) {
    Listen(add, this, &GameplayManager::OnShowInteractButrton);
    Listen(add, this, &GameplayManager::OnPlayerRespawn);
    Listen(add, this, &GameplayManager::OnPlayerFishing);
    Listen(add, this, &GameplayManager::OnPlayerReachedFishingSpot);
    Listen(add, this, &GameplayManager::OnCatchedFish);
    Listen(add, this, &GameplayManager::OnFishBiteHook);
    Listen(add, this, &GameplayManager::OnBrokeRope);
    Listen(add, this, &GameplayManager::OnShakeScreen);
    Listen(add, this, &GameplayManager::OnPause);
}

void GameplayManager::SetupCanvas(engine::Canvas* canvas) {
    if (!canvas) return;
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Camera::Main();
    canvas->sortingLayerName = kSortingLayer;
}

void GameplayManager::Awake() {
    SetupCanvas(gameplayCanvas.Get());
    SetupCanvas(ropeLengthCanvas.Get());
    SetupCanvas(fishDamageCanvas.Get());
    SetupCanvas(rightContentCanvas.Get());
    // Three canvases get an explicit order within the shared sorting layer: the gameplay canvas at
    // 1, the fish damage canvas at 500, the right content canvas at 1000. The rope length canvas
    // keeps the order it was created with.
    if (engine::Canvas* canvas = gameplayCanvas.Get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = kGameplayOrder;
    }
    if (engine::Canvas* canvas = rightContentCanvas.Get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = kRightContentOrder;
    }
    if (engine::Canvas* canvas = fishDamageCanvas.Get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = kFishDamageOrder;
    }
}

void GameplayManager::Start() {
    if (engine::Button* button = interactButton.Get()) {
        button->onClick.AddListener(engine::Action::Bind(this, &GameplayManager::OnInteractClick));
        button->GetGameObject()->SetActive(false);
    }
    if (engine::Button* button = brokeRopeButton.Get()) {
        button->onClick.AddListener(engine::Action::Bind(this, &GameplayManager::OnBrokeRopeClick));
        button->GetGameObject()->SetActive(false);
    }

    currentFisingState = FishingState::CastOut;
    ShowSkillBar(false);
    UpdateText();

    if (CustomUIButton* button = fishingButton.Get()) {
        button->OnClick.AddListener(engine::Action::Bind(this, &GameplayManager::OnFishingClick));
        // A tap and the start of a hold lead to the same action, so a long press also begins or
        // ends an attempt. During ReelIn OnFishingClick returns at once, and the hold callbacks
        // below take over.
        button->OnHoldStart.AddListener(engine::Action::Bind(this, &GameplayManager::OnFishingClick));
        button->OnHolding.AddListener(
            engine::Delegate<void(float)>::Bind(this, &GameplayManager::OnFishingHold));
        button->OnHoldEnd.AddListener(engine::Action::Bind(this, &GameplayManager::OnReleaseClick));
    } else {
        engine::Log::Error("GameplayManager: no fishing button; the player cannot fish");
    }

    // Listening starts last, so that no bus handler runs before the buttons, the state and the
    // label are set up.
    Subscribe(true);
    subscribed = true;
}

void GameplayManager::Update() {
    FitHudToScreenShape();
    if (mapBound) return;
    // The level may have no map yet. BindMap ignores null and leaves mapBound false, so the
    // attempt repeats on the next frame.
    if (LevelManager* level = levelManager.Get()) BindMap(level->GetMapManager());
}

// The skill column stands at the screen's edge on the land side, where neither the avatar (kept near the
// middle by the fishing camera) nor the hooked fish (out in the water) comes: the right edge as built, the
// left one on a map with the water on the right.
void GameplayManager::PlaceSkillBarOnTheLand() {
    engine::Component* bar = skillButtonController.Get();
    engine::RectTransform* rect = bar ? engine::RectTransform::Of(bar->GetGameObject()) : nullptr;
    IDataMap* dataMap = ServiceLocator::TryGet<IDataMap>();
    IDataGame* dataGame = ServiceLocator::TryGet<IDataGame>();
    const DataMapConfig* record =
        dataMap && dataGame ? dataMap->GetMapConfig(dataGame->GetCurrentMap()) : nullptr;
    if (!rect || !record || record->directionMap != TypeDirectionMap::RightWater) return;
    const engine::Vector2 anchor = rect->AnchorMin();
    // A bar already anchored on the left half stays there, so a second call does not mirror it
    // back. Otherwise both the anchor and the offset are flipped: anchor x 1 with offset -122
    // becomes anchor x 0 with offset 122, the same distance from the opposite edge.
    if (anchor.x < 0.5f) return;
    rect->SetAnchors({1 - anchor.x, anchor.y}, {1 - anchor.x, anchor.y});
    const engine::Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({-at.x, at.y});
}

void GameplayManager::FitHudToScreenShape() {
    // This runs on each frame, so the canvases are touched only when the screen's revision differs
    // from the one last handled.
    if (screenRevision == engine::Screen::Revision()) return;
    screenRevision = engine::Screen::Revision();
    const float match = CanvasResolution::SquatScreen() ? 1.0f : kHudMatch;
    for (engine::Canvas* canvas :
         {gameplayCanvas.Get(), ropeLengthCanvas.Get(), fishDamageCanvas.Get(), rightContentCanvas.Get()})
        if (canvas)
            if (auto* scaler = canvas->GetGameObject()->GetComponent<engine::CanvasScaler>())
                scaler->matchWidthOrHeight = match;
}

void GameplayManager::OnDestroy() {
    // Start may not have run before the object is destroyed; then there is nothing to remove.
    if (!subscribed) return;
    subscribed = false;
    Subscribe(false);
}

void GameplayManager::BindMap(MapManager* map) {
    if (!map) return;
    // Set before the parts are looked up, so a map that lacks one of them logs its error once and
    // not on each frame.
    mapBound = true;
    PlaceSkillBarOnTheLand();
    if (!playerController.Get()) {
        if (auto* character = dynamic_cast<CharBase*>(map->character.Get()))
            playerController = character->playerController;
    }
    if (!playerController.Get()) engine::Log::Error("GameplayManager: the map has no player controller");
    if (auto* controller = dynamic_cast<FishingController*>(map->fishingController.Get())) {
        // The fishing controller receives a delegate and not a value, so it can ask for the
        // button's current hold state whenever it needs it.
        controller->fishingButtonHold =
            engine::Delegate<bool()>::Bind(fishingButton.Get(), &CustomUIButton::IsHolding);
        if (!controller->uiFishVeiw.Get()) controller->uiFishVeiw = uiFishVeiw;
        if (!controller->uiDamageVeiw.Get()) controller->uiDamageVeiw = uiDamageVeiw;
    } else {
        engine::Log::Error("GameplayManager: the map has no fishing controller to read the fishing button");
    }
    auto* character = dynamic_cast<CharBase*>(map->character.Get());
    CharFishing* fishing = character ? character->charFishing.Get() : nullptr;
    if (Rope* rope = fishing ? fishing->rope.Get() : nullptr) {
        if (UiRopeVeiw* panel = uiRopeVeiw.Get()) rope->SetUiRopeVeiw(panel);
    } else {
        engine::Log::Error("GameplayManager: the player has no rope; the line length is not shown");
    }
}

IGameplayCamera* GameplayManager::Camera() const {
    // The reference is typed as a plain Component, so the interface has to be found by a cast. The
    // result is null both when no component is set and when it does not implement the interface;
    // callers must check it. SkillBar works the same way.
    return dynamic_cast<IGameplayCamera*>(cameraController.Get());
}

ISkillBarTarget* GameplayManager::SkillBar() const {
    return dynamic_cast<ISkillBarTarget*>(skillButtonController.Get());
}

void GameplayManager::ShowSkillBar(bool show) {
    if (ISkillBarTarget* bar = SkillBar()) bar->ShowSkillBar(show);
}

void GameplayManager::SetFishingPanels(bool shown) {
    for (const engine::Ref<engine::CanvasGroup>& ref : onFishingDiableObjects) {
        engine::CanvasGroup* group = ref.Get();
        if (!group) continue;
        // The objects stay active and are only made transparent. Raycasts must be switched off
        // with the alpha, or the invisible panels would still catch touches meant for what lies
        // beneath.
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}

void GameplayManager::OnFishingClick() {
    if (currentFisingState == FishingState::ReelIn) return;
    PlayerController* player = playerController.Get();
    if (!player) {
        engine::Log::Warning("GameplayManager: no player controller; the press is ignored");
        return;
    }
    // Before fishing, a press inside a zone hides the panels and starts the walk, yet the state
    // stays CastOut until OnPlayerReachedFishingSpot arrives. Outside a zone it only shows the
    // warning.
    if (!player->isFishing) {
        if (player->isInFishingZone) {
            SetFishingPanels(false);
            player->MoveToFishing();
        } else {
            ShowWarning();
        }
        return;
    }
    // From here the press cancels a cast that has no bite yet. The lock set on arrival holds back
    // this cancel only; the walk and the warning above do not look at it.
    if (!canClick) return;
    if (FishingButtonController* rod = fishingButtonController.Get()) rod->RodOutAnimation();
    CachOutFishing();
    player->StopFishingChuDong();
}

void GameplayManager::OnPlayerReachedFishingSpot(const GameEvent::OnPlayerReachedFishingSpot&) {
    IGameplayCamera* camera = Camera();
    if (camera) camera->SwitchDefaultToFishingCamera();
    if (FishingButtonController* rod = fishingButtonController.Get()) rod->RodInAnimation();
    currentFisingState = FishingState::LetOut;
    UpdateText();
    // The press that would cancel is blocked for as long as the camera asks for. Without a camera
    // the lock is 0 seconds, but canClick is still restored through the delayed call. The callback
    // holds a Ref and checks it, as the manager may be gone by then.
    canClick = false;
    const float lock = camera ? camera->CastLockDuration() : 0.0f;
    engine::Ref<GameplayManager> self(this);
    engine::Tweens::DelayedCall(
        lock,
        [self] {
            if (GameplayManager* manager = self.Get()) manager->canClick = true;
        },
        true)
        .SetTarget(this);
}

void GameplayManager::ShowWarning() {
    if (!warningPrefab) {
        engine::Log::Warning(
            "GameplayManager: no warning template; the press outside the fishing zones shows nothing");
        return;
    }
    // Taken from the pool as the warning itself, so that it plays its rise and returns to the pool.
    WarningMessage::Show(warningPrefab, warningRoot.Get());
}

void GameplayManager::OnFishingHold(float) {
    PlayerController* player = playerController.Get();
    if (!player || !player->isFishing || currentFisingState != FishingState::ReelIn) return;
    // Only the target is set, and the icon's own Update ramps toward it. With the default values,
    // going from 180 to -720 is a change of 900 at 2000 per second, about 0.45 s; letting go in
    // OnReleaseClick takes as long to come back.
    if (FishingButtonController* rod = fishingButtonController.Get()) rod->targetSpeed = -rod->castSpeed;
}

void GameplayManager::OnReleaseClick() {
    PlayerController* player = playerController.Get();
    if (!player || !player->isFishing || currentFisingState != FishingState::ReelIn) return;
    if (FishingButtonController* rod = fishingButtonController.Get()) rod->targetSpeed = rod->releaseSpeed;
}

void GameplayManager::OnBrokeRopeClick() {
    PlayerController* player = playerController.Get();
    // Unlike the fishing button, this one works during ReelIn and ignores canClick. It also ends
    // the attempt through a different stop call on the player.
    if (!player || !player->isFishing) return;
    engine::Log::Info("GameplayManager: the line is cut");
    if (FishingButtonController* rod = fishingButtonController.Get()) rod->ReturnAnimation();
    CachOutFishing();
    player->StopFishingChuDongKhiCaCan();
}

void GameplayManager::OnInteractClick() {
    if (interactEvent) interactEvent();
}

void GameplayManager::OnShowInteractButrton(const GameEvent::OnShowInteractedButton& e) {
    if (engine::Button* button = interactButton.Get()) button->GetGameObject()->SetActive(e.IsShow);
    // The callback is replaced on hide events too, so a later click uses whatever the latest event
    // carried, and OnInteractClick does nothing if that is empty.
    interactEvent = e.OnInteract;
}

// The common way out of an attempt, whether cancelled, cut, caught, broken or ended by a respawn.
// It does not check that fishing was under way, so it must stay harmless when called from CastOut.
// The rod icon is left alone: callers that want a turn or a return start it themselves. The
// closing event reports false for listeners that follow the bite.
void GameplayManager::CachOutFishing() {
    if (PlayerController* player = playerController.Get()) player->CastOut();
    if (IGameplayCamera* camera = Camera()) camera->ChangeToDefaultCamera();
    SetFishingPanels(true);
    ShowSkillBar(false);
    if (engine::Button* button = brokeRopeButton.Get()) button->GetGameObject()->SetActive(false);
    currentFisingState = FishingState::CastOut;
    UpdateText();
    EventBus::Raise(GameEvent::OnMutantFishBite(false));
}

void GameplayManager::UpdateText() {
    if (FishingButtonController* rod = fishingButtonController.Get()) rod->UpdateText(currentFisingState);
}

void GameplayManager::ShakeCameraButton(TypeShakeScreen typeShakeScreen) {
    if (IGameplayCamera* camera = Camera()) camera->ShakeCurrentCamera(typeShakeScreen);
}

void GameplayManager::OnFishBiteHook(const GameEvent::OnFishBiteHook&) {
    if (FishingButtonController* rod = fishingButtonController.Get()) rod->targetSpeed = rod->releaseSpeed;
    // The state must be ReelIn before OnReleaseClick is called below, as that method returns early
    // in any other state.
    currentFisingState = FishingState::ReelIn;
    if (engine::Button* button = brokeRopeButton.Get()) button->GetGameObject()->SetActive(true);
    if (ISkillBarTarget* bar = SkillBar()) {
        bar->ShowSkillBar(true);
        bar->LoadSkill();
    }
    UpdateText();
    OnReleaseClick();
}

void GameplayManager::OnCatchedFish(const GameEvent::OnCatchedFish&) {
    if (FishingButtonController* rod = fishingButtonController.Get()) rod->ReturnAnimation();
    if (CustomUIButton* button = fishingButton.Get()) {
        button->SetInteractable(false);
        button->PlayReleaseEffect();
    }
    CachOutFishing();
    // CachOutFishing has just shown the panels, so hiding them must come after it. Panels and
    // fishing button then stay off together for kCatchLock, one second, which keeps a new attempt
    // from being started with the button during that time.
    SetFishingPanels(false);
    engine::Ref<GameplayManager> self(this);
    engine::Tweens::DelayedCall(
        kCatchLock,
        [self] {
            GameplayManager* manager = self.Get();
            if (!manager) return;
            if (CustomUIButton* button = manager->fishingButton.Get()) button->SetInteractable(true);
            manager->SetFishingPanels(true);
        },
        true)
        .SetTarget(this);
}

void GameplayManager::OnBrokeRope(const GameEvent::OnBrokeRope&) {
    if (FishingButtonController* rod = fishingButtonController.Get()) rod->ReturnAnimation();
    CachOutFishing();
}

void GameplayManager::OnPlayerFishing(const GameEvent::OnPlayerFishing& e) {
    // Only the end of fishing matters here; the HUD's change at the beginning is made by
    // OnPlayerReachedFishingSpot.
    if (!e.IsFishing) CachOutFishing();
}

void GameplayManager::OnPlayerRespawn(const GameEvent::OnPlayerRespawn&) {
    CachOutFishing();
}

void GameplayManager::OnShakeScreen(const GameEvent::OnShakeScreenEvent& e) {
    ShakeCameraButton(e.TypeShakeScreen);
}

void GameplayManager::OnPause(const GameEvent::OnPause& e) {
    engine::Time::HoldPause(PauseReason::Hud, e.IsPause);
}
