#pragma once
// The main game's HUD controller: the fishing button with its three-state label, the interact button, the
// cut-line button and the skill bar. It turns presses into the avatar's fishing actions (the avatar passes
// them on to its character), follows the walk and the fight through the bus, pauses the game and forwards
// camera shakes.
//
// The map (avatar and fishing controller) is built after the HUD; the manager binds to the level's map
// as soon as it is there: it takes the avatar's PlayerController and gives the map's fishing controller
// the fishing button's hold to read.
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/EventBus/GameEvent.h"
#include "gameplay/Hud/FishingState.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

class CustomUIButton;
class FishingButtonController;
class IGameplayCamera;
class ISkillBarTarget;
class LevelManager;
class MapManager;
class PlayerController;
class UiDamageVeiw;
class UiFishVeiw;
class UiRopeVeiw;

class GameplayManager : public engine::Component {
public:
    static constexpr const char* kSortingLayer = "Camera";
    static constexpr int kGameplayOrder = 1;
    static constexpr int kRightContentOrder = 1000;
    static constexpr int kFishDamageOrder = 500;
    static constexpr float kCatchLock = 1;  // real time

    // Design time.
    engine::Ref<PlayerController> playerController;
    engine::Ref<engine::Component> cameraController;  // an IGameplayCamera; may be absent
    engine::Ref<engine::Canvas> gameplayCanvas;
    engine::Ref<engine::Canvas> ropeLengthCanvas;
    engine::Ref<engine::Canvas> fishDamageCanvas;
    engine::Ref<engine::Canvas> rightContentCanvas;
    engine::Ref<CustomUIButton> fishingButton;
    engine::Ref<FishingButtonController> fishingButtonController;
    engine::TemplatePtr warningPrefab;
    engine::Ref<engine::RectTransform> warningRoot;
    engine::Ref<engine::Button> interactButton;
    engine::Ref<engine::Button> brokeRopeButton;
    engine::Ref<engine::Component> skillButtonController;  // an ISkillBarTarget; may be absent
    std::vector<engine::Ref<engine::CanvasGroup>> onFishingDiableObjects;
    // Where the map comes from; the manager binds to it once it is built.
    engine::Ref<LevelManager> levelManager;
    // The fight panels of this HUD; the map's fishing controller and the player's rope get them when the
    // manager binds to the map (the map is built after the HUD).
    engine::Ref<UiFishVeiw> uiFishVeiw;
    engine::Ref<UiDamageVeiw> uiDamageVeiw;
    engine::Ref<UiRopeVeiw> uiRopeVeiw;

    // State.
    engine::Action interactEvent;
    FishingState currentFisingState = FishingState::CastOut;
    bool canClick = true;

    void OnFishingClick();
    void OnFishingHold(float obj);
    void OnReleaseClick();
    void OnInteractClick();
    void OnBrokeRopeClick();

    void CachOutFishing();
    void UpdateText();
    void ShakeCameraButton(TypeShakeScreen typeShakeScreen);
    static void SetupCanvas(engine::Canvas* canvas);
    // Takes the map's avatar (unless one is set), gives its fishing controller the fishing button's hold
    // and the fight panels, and the line-length panel to the player's rope. The manager calls it itself
    // once levelManager has built its map.
    void BindMap(MapManager* map);
    void PlaceSkillBarOnTheLand();
    // The HUD's canvases follow the screen's width and height halfway (kHudMatch), and only the height on
    // a screen squatter than 3:2: there the HUD keeps the size it has beside the world on a portrait
    // screen, and the square's extra width goes to the world. Applied again when the screen changes shape.
    void FitHudToScreenShape();
    static constexpr float kHudMatch = 0.5f;

    // The HUD of the main game, with this manager at its root (GameplayManagerTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnShowInteractButrton(const GameEvent::OnShowInteractedButton& e);
    void OnPlayerRespawn(const GameEvent::OnPlayerRespawn& e);
    void OnPlayerFishing(const GameEvent::OnPlayerFishing& e);
    // Arrival at the fishing spot: the fishing camera, the rod-in turn, LetOut and the cast lock.
    void OnPlayerReachedFishingSpot(const GameEvent::OnPlayerReachedFishingSpot& e);
    void OnCatchedFish(const GameEvent::OnCatchedFish& e);
    void OnFishBiteHook(const GameEvent::OnFishBiteHook& e);
    void OnBrokeRope(const GameEvent::OnBrokeRope& e);
    void OnShakeScreen(const GameEvent::OnShakeScreenEvent& e);
    void OnPause(const GameEvent::OnPause& e);

    void Subscribe(bool add);
    void SetFishingPanels(bool shown);
    void ShowSkillBar(bool show);
    void ShowWarning();
    IGameplayCamera* Camera() const;
    ISkillBarTarget* SkillBar() const;

    bool subscribed = false;
    bool mapBound = false;
    int screenRevision = -1;  // of the shape the HUD's canvases were last fitted to
};
