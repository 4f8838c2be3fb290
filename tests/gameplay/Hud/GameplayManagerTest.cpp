#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/Skills/WarningMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/CustomUIButton/CustomUIButton.h"
#include "gameplay/Character/CharBase.h"
#include "gameplay/Character/CharFishing.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Hud/FishingButtonController.h"
#include "gameplay/Hud/IGameplayCamera.h"
#include "gameplay/Hud/ISkillBarTarget.h"
#include "gameplay/Rope/Rope.h"
#include "gameplay/Rope/RopeVeiw.h"
#include "gameplay/World/MapWorldFixture.h"

namespace hud_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using world_test::kStep;

// Where the HUD template puts its buttons on the screen (y up).
constexpr engine::Vector2 kFishingButton{860, 400};
constexpr engine::Vector2 kInteractButton{860, 700};
constexpr engine::Vector2 kBrokeRopeButton{860, 660};
constexpr engine::Vector3 kInZone{1.0f, 0, 0};  // on the pier, over the water on the right

class FakeCamera : public engine::Component, public IGameplayCamera {
public:
    void SwitchDefaultToFishingCamera() override { calls.push_back("fishing"); }
    void ChangeToDefaultCamera() override { calls.push_back("default"); }
    void ShakeCurrentCamera(TypeShakeScreen type) override {
        calls.push_back("shake " + std::to_string(static_cast<int>(type)));
    }
    float CastLockDuration() const override { return lock; }
    float lock = 0.5f;
    std::vector<std::string> calls;
};

class FakeSkillBar : public engine::Component, public ISkillBarTarget {
public:
    void ShowSkillBar(bool show) override { calls.push_back(show ? "show" : "hide"); }
    void LoadSkill() override { calls.push_back("load"); }
    std::vector<std::string> calls;
};

// The main-game HUD from its template over the real map, bound to it, with a camera director and a skill
// bar stand-in and one panel that hides while fishing.
class GameplayManagerTest : public world_test::MapWorldFixture {
protected:
    GameplayManagerTest() {
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");
        EventBus::AddListener<GameEvent::OnMutantFishBite>([this](const GameEvent::OnMutantFishBite& e) {
            journal.push_back(std::string("OnMutantFishBite ") + (e.Bited ? "true" : "false"));
        });
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        camera = engine::GameObject::Create("CameraDirector")->AddComponent<FakeCamera>();
        skills = engine::GameObject::Create("SkillBar")->AddComponent<FakeSkillBar>();
        engine::Canvas* panelCanvas = engine::UiBuilder::CreateCanvas("Panels");
        panel = engine::UiBuilder::CreateRect("Panel", panelCanvas->GetTransform())
                    ->GetGameObject()
                    ->AddComponent<engine::CanvasGroup>();

        manager = GameplayManager::CreateTemplate()->Instantiate<GameplayManager>();
        manager->cameraController = camera;
        manager->skillButtonController = skills;
        manager->onFishingDiableObjects = {panel};
        manager->BindMap(map);
        rod = manager->fishingButtonController.Get();
        StepFrames(1, kStep);  // Start
        journal.clear();
    }
    ~GameplayManagerTest() override {
        engine::Time::SetTimeScale(1);
        engine::Localization::Reset();
    }

    void Tap(engine::Vector2 at) {
        engine::Input::InjectPointerDown(at.x, at.y);
        StepFrames(1, kStep);
        engine::Input::InjectPointerUp(at.x, at.y);
        StepFrames(1, kStep);
    }
    void Press(engine::Vector2 at) {
        engine::Input::InjectPointerDown(at.x, at.y);
        StepFrames(1, kStep);
    }
    void Lift(engine::Vector2 at) {
        engine::Input::InjectPointerUp(at.x, at.y);
        StepFrames(1, kStep);
    }
    std::string Label() const { return manager->fishingButtonController->text->text; }
    std::string Term() const { return rod->localizeComponent->GetTerm(); }
    bool Shown(const engine::Ref<engine::Button>& button) const {
        return button->GetGameObject()->ActiveSelf();
    }
    // Into the zone, a press, and the walk to the spot: the HUD in LetOut.
    void CastFromTheZone() {
        Teleport(kInZone);
        ASSERT_TRUE(avatar->IsInFishingZone());
        Tap(kFishingButton);
        for (int i = 0; i < 128 && !avatar->hasReachedFishingTarget; ++i) StepFrames(1, kStep);
        ASSERT_TRUE(avatar->IsFishing());
        ASSERT_EQ(manager->currentFisingState, FishingState::LetOut);
    }
    void WaitOutTheCastLock() {
        StepSeconds(camera->lock + 0.125, kStep);
        ASSERT_TRUE(manager->canClick);
    }

    GameplayManager* manager = nullptr;
    FishingButtonController* rod = nullptr;
    FakeCamera* camera = nullptr;
    FakeSkillBar* skills = nullptr;
    engine::CanvasGroup* panel = nullptr;
};

// Waking and starting: the four canvases on the "Camera" layer of the main camera, three of them with
// their own orders; the interact and cut-line buttons hidden; the skill bar hidden; the label in CastOut.
TEST_F(GameplayManagerTest, StartsWithItsCanvasesSetUpAndOnlyTheFishingButtonShown) {
    for (const auto& canvas : {manager->gameplayCanvas, manager->ropeLengthCanvas, manager->fishDamageCanvas,
                               manager->rightContentCanvas}) {
        EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->sortingLayerName, "Camera");
        EXPECT_EQ(canvas->worldCamera.Get(), engine::Camera::Main());
    }
    EXPECT_EQ(manager->gameplayCanvas->sortingOrder, 1);
    EXPECT_EQ(manager->rightContentCanvas->sortingOrder, 1000);
    EXPECT_EQ(manager->fishDamageCanvas->sortingOrder, 500);
    EXPECT_TRUE(manager->fishDamageCanvas->overrideSorting);
    EXPECT_EQ(manager->ropeLengthCanvas->sortingOrder, 0);
    EXPECT_FALSE(manager->ropeLengthCanvas->overrideSorting);

    EXPECT_FALSE(Shown(manager->interactButton));
    EXPECT_FALSE(Shown(manager->brokeRopeButton));
    EXPECT_THAT(skills->calls, ElementsAre("hide"));
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    EXPECT_TRUE(manager->canClick);
    EXPECT_EQ(Term(), "UI/UserController/FishingButton/State/CastOut");
    EXPECT_EQ(Label(), "Cast");
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Label(), "Quăng cần");
}

// Bound to the map, the HUD gives the fishing controller the fishing button's hold to read; the hold reads
// false once the button is gone.
TEST_F(GameplayManagerTest, GivesTheFishingControllerTheButtonsHold) {
    auto* fishing = dynamic_cast<FishingController*>(map->fishingController.Get());
    ASSERT_NE(fishing, nullptr);
    EXPECT_EQ(manager->playerController.Get(), avatar);
    const engine::Delegate<bool()>& hold = fishing->fishingButtonHold;
    ASSERT_FALSE(hold.IsEmpty());

    Teleport({-4, -8, 0});  // outside every zone: a press only warns
    Press(kFishingButton);
    EXPECT_FALSE(hold());
    StepSeconds(0.5, kStep);
    EXPECT_TRUE(hold());
    EXPECT_TRUE(manager->fishingButton->IsHolding());
    Lift(kFishingButton);
    EXPECT_FALSE(hold());

    Press(kFishingButton);
    StepSeconds(0.5, kStep);
    ASSERT_TRUE(hold());
    engine::Destroy(manager->fishingButton->GetGameObject());
    StepFrames(1, kStep);
    EXPECT_FALSE(hold());
    engine::Input::InjectPointerUp(kFishingButton.x, kFishingButton.y);
    StepFrames(1, kStep);
}

// One whole attempt: the label goes CastOut, LetOut (after the walk), ReelIn (the bite) and back to
// CastOut (the catch), with the camera, the panels, the skill bar and the cut-line button following.
TEST_F(GameplayManagerTest, TheLabelFollowsAWholeAttempt) {
    Teleport(kInZone);
    Tap(kFishingButton);
    EXPECT_TRUE(avatar->isMovingFishingPos);
    EXPECT_EQ(panel->alpha, 0.0f);
    EXPECT_FALSE(panel->interactable);
    EXPECT_FALSE(panel->blocksRaycasts);
    for (int i = 0; i < 128 && !avatar->hasReachedFishingTarget; ++i) StepFrames(1, kStep);
    EXPECT_EQ(manager->currentFisingState, FishingState::LetOut);
    EXPECT_EQ(Label(), "Pull Up");
    EXPECT_THAT(camera->calls, ElementsAre("fishing"));
    EXPECT_TRUE(rod->isTweening);  // the rod-in turn
    EXPECT_FALSE(manager->canClick);
    WaitOutTheCastLock();

    EventBus::Raise(GameEvent::OnFishBiteHook());
    EXPECT_EQ(manager->currentFisingState, FishingState::ReelIn);
    EXPECT_EQ(Term(), "UI/UserController/FishingButton/State/ReelIn");
    EXPECT_EQ(Label(), "Hold to Reel");
    EXPECT_TRUE(Shown(manager->brokeRopeButton));
    EXPECT_THAT(skills->calls, ElementsAre("hide", "show", "load"));
    EXPECT_EQ(rod->targetSpeed, rod->releaseSpeed);

    Tap(kFishingButton);  // a press while reeling changes nothing
    EXPECT_EQ(manager->currentFisingState, FishingState::ReelIn);
    EXPECT_TRUE(avatar->IsFishing());

    camera->calls.clear();
    journal.clear();
    EventBus::Raise(GameEvent::OnCatchedFish());
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    EXPECT_EQ(Label(), "Cast");
    EXPECT_FALSE(avatar->IsFishing());
    EXPECT_THAT(camera->calls, ElementsAre("default"));
    EXPECT_FALSE(Shown(manager->brokeRopeButton));
    EXPECT_EQ(skills->calls.back(), "hide");
    EXPECT_THAT(journal, Contains("OnMutantFishBite false"));
    world().Tasks().WaitForWorkers();
}

// A real catch from the map: once the HUD has freed the avatar it stands idle, and the line still comes in
// when the landing animation ends; it is not left tied to the fish on the ground.
TEST_F(GameplayManagerTest, TheLineComesInWhenTheCatchEnds) {
    auto* fishing = dynamic_cast<FishingController*>(map->fishingController.Get());
    ASSERT_NE(fishing, nullptr);
    CastFromTheZone();
    for (int i = 0; i < 2 * 64 && fishing->stateFishing != StateFishing::Wait; ++i) StepFrames(1, kStep);
    world().Tasks().WaitForWorkers();
    for (int i = 0; i < 8 * 64 && !fishing->loadFishDone; ++i) StepFrames(1, kStep);
    ASSERT_TRUE(fishing->loadFishDone);
    Rope* rope = avatar->charBase->charFishing->rope.Get();
    ASSERT_NE(rope, nullptr);
    EXPECT_TRUE(rope->ropeVeiw->lineRenderer->IsEnabled());

    Press(kFishingButton);
    for (int i = 0; i < 20 * 64 && fishing->stateFishing == StateFishing::FishBite; ++i) StepFrames(1, kStep);
    Lift(kFishingButton);
    ASSERT_EQ(fishing->stateFishing, StateFishing::GetFish);
    EXPECT_FALSE(avatar->IsFishing());  // freed by the HUD

    StepSeconds(2.0, kStep);
    EXPECT_FALSE(rope->isFishing);
    EXPECT_FALSE(rope->ropeVeiw->isFishing);
    EXPECT_FALSE(rope->ropeVeiw->lineRenderer->IsEnabled());
    StepSeconds(0.5, kStep);
    EXPECT_EQ(Animation(), "IdleInGame");
    world().Tasks().WaitForWorkers();
}

// A walk that leaves every zone on the way ends without a cast: the HUD goes back to CastOut and the next
// press outside the zones only warns, as it would have before the walk.
TEST_F(GameplayManagerTest, AWalkThatEndsOutsideTheZonesPutsTheHudBackToCastOut) {
    Teleport(kInZone);
    engine::GameObject* far = engine::GameObject::Create("FarSpot");
    far->GetTransform()->SetPosition({-8, 6, 0});
    avatar->GetFishingTarget({far->GetTransform()});  // a spot beyond the zone's edge
    Tap(kFishingButton);
    ASSERT_TRUE(avatar->isMovingFishingPos);
    for (int i = 0; i < 256 && avatar->isMovingFishingPos; ++i) StepFrames(1, kStep);
    EXPECT_FALSE(avatar->isMovingFishingPos);
    EXPECT_FALSE(avatar->IsInFishingZone());
    EXPECT_FALSE(avatar->IsFishing());
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    EXPECT_EQ(Label(), "Cast");
    EXPECT_EQ(panel->alpha, 1.0f);
    EXPECT_EQ(camera->calls.back(), "default");
    world().Tasks().WaitForWorkers();
}

// Right after the cast the press waits for the camera's zoom; then it ends the wait: the rod turns out,
// the HUD is back in CastOut and the character stops fishing.
TEST_F(GameplayManagerTest, APressEndsTheWaitOnlyOnceTheCastLockIsOver) {
    CastFromTheZone();
    Tap(kFishingButton);
    EXPECT_EQ(manager->currentFisingState, FishingState::LetOut);
    EXPECT_TRUE(avatar->IsFishing());

    WaitOutTheCastLock();
    journal.clear();
    Tap(kFishingButton);
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    EXPECT_FALSE(avatar->IsFishing());
    EXPECT_EQ(panel->alpha, 1.0f);
    EXPECT_TRUE(panel->interactable);
    EXPECT_TRUE(rod->isTweening);  // the rod-out turn
    EXPECT_THAT(journal, Contains("OnMutantFishBite false"));
    world().Tasks().WaitForWorkers();
}

// The lock runs on real time: a paused game still unlocks. Without a camera director there is no lock to
// wait for beyond the next frame.
TEST_F(GameplayManagerTest, TheCastLockRunsOnRealTimeAndIsShortWithoutACamera) {
    CastFromTheZone();
    EventBus::Raise(GameEvent::OnPause(true));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    WaitOutTheCastLock();
    EventBus::Raise(GameEvent::OnPause(false));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    world().Tasks().WaitForWorkers();

    EventBus::Raise(GameEvent::OnPlayerFishing(false));
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    manager->cameraController = nullptr;
    avatar->CastOut();
    Teleport(kInZone);
    Tap(kFishingButton);
    for (int i = 0; i < 128 && !avatar->hasReachedFishingTarget; ++i) StepFrames(1, kStep);
    ASSERT_EQ(manager->currentFisingState, FishingState::LetOut);
    StepFrames(2, kStep);
    EXPECT_TRUE(manager->canClick);
    world().Tasks().WaitForWorkers();
}

// A press held past the threshold acts as a click when the hold starts: in CastOut it starts the walk, in
// LetOut it ends the wait. Holding spins the icon backwards only while reeling in; the release spins it
// forwards again.
TEST_F(GameplayManagerTest, AHoldActsAsAClickAndPullsOnlyWhileReelingIn) {
    Teleport(kInZone);
    Press(kFishingButton);
    StepSeconds(0.375, kStep);
    EXPECT_TRUE(manager->fishingButton->IsHolding());
    EXPECT_TRUE(avatar->isMovingFishingPos);
    Lift(kFishingButton);
    for (int i = 0; i < 128 && !avatar->hasReachedFishingTarget; ++i) StepFrames(1, kStep);
    ASSERT_EQ(manager->currentFisingState, FishingState::LetOut);
    WaitOutTheCastLock();

    manager->OnFishingHold(1.0f);  // holding in LetOut: no backward spin
    EXPECT_EQ(rod->targetSpeed, 0.0f);
    EventBus::Raise(GameEvent::OnFishBiteHook());
    Press(kFishingButton);
    StepSeconds(0.5, kStep);
    EXPECT_EQ(rod->targetSpeed, -rod->castSpeed);
    StepSeconds(0.5, kStep);
    EXPECT_EQ(rod->currentSpeed, -rod->castSpeed);
    Lift(kFishingButton);
    EXPECT_EQ(rod->targetSpeed, rod->releaseSpeed);
    EXPECT_EQ(manager->currentFisingState, FishingState::ReelIn);  // holding never ends the fight

    // From a fresh LetOut, a hold ends the wait.
    EventBus::Raise(GameEvent::OnBrokeRope());
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    world().Tasks().WaitForWorkers();
    Teleport(kInZone);
    Tap(kFishingButton);
    for (int i = 0; i < 128 && !avatar->hasReachedFishingTarget; ++i) StepFrames(1, kStep);
    ASSERT_EQ(manager->currentFisingState, FishingState::LetOut);
    WaitOutTheCastLock();
    Press(kFishingButton);
    StepSeconds(0.375, kStep);
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    EXPECT_FALSE(avatar->IsFishing());
    Lift(kFishingButton);
    world().Tasks().WaitForWorkers();
}

// A press outside every zone takes a warning from the pool under warningRoot and changes no state;
// without a warning template it is logged.
TEST_F(GameplayManagerTest, APressOutsideTheZonesWarnsAndChangesNothing) {
    Teleport({-4, -8, 0});
    ASSERT_FALSE(avatar->IsInFishingZone());
    // The HUD's own warning, from its template.
    ASSERT_NE(manager->warningPrefab, nullptr);
    Tap(kFishingButton);
    ASSERT_EQ(manager->warningRoot->ChildCount(), 1);
    EXPECT_NE(manager->warningRoot->GetChild(0)->GetGameObject()->GetComponent<WarningMessage>(), nullptr);
    StepSeconds(1, kStep);  // it returns to the pool
    EXPECT_FALSE(manager->warningRoot->GetChild(0)->GetGameObject()->ActiveSelf());

    manager->warningPrefab = nullptr;
    Tap(kFishingButton);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no warning template"));

    manager->warningPrefab = WarningMessage::CreateTemplate("Warning", "", "Walk onto the pier");
    Tap(kFishingButton);
    Tap(kFishingButton);
    EXPECT_EQ(manager->warningRoot->ChildCount(), 3);
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    EXPECT_FALSE(avatar->isMovingFishingPos);
    EXPECT_EQ(panel->alpha, 1.0f);
}

// The dialog object's event shows the interact button with its action and hides it again; a click on
// the shown button runs the action (here: the way back to the lobby).
TEST_F(GameplayManagerTest, TheInteractButtonFollowsTheEventAndRunsItsAction) {
    Teleport(Find("DialogObject")->Position());
    EXPECT_TRUE(Shown(manager->interactButton));
    ASSERT_TRUE(static_cast<bool>(manager->interactEvent));
    Tap(kInteractButton);
    ASSERT_EQ(scenes.requests.size(), 1u);
    EXPECT_EQ(scenes.requests[0].scene, TypeScene::Lobby);

    Teleport({-4, -8, 0});
    EXPECT_FALSE(Shown(manager->interactButton));
    EXPECT_FALSE(static_cast<bool>(manager->interactEvent));
    manager->OnInteractClick();  // nothing to run
    EXPECT_EQ(scenes.requests.size(), 1u);

    int runs = 0;
    EventBus::Raise(GameEvent::OnShowInteractedButton(true, engine::Action([&runs] { ++runs; })));
    Tap(kInteractButton);
    EXPECT_EQ(runs, 1);
}

// The cut-line button lets the fish go and resets the HUD; it does nothing while the avatar is not
// fishing.
TEST_F(GameplayManagerTest, TheCutLineButtonLetsTheFishGo) {
    CastFromTheZone();
    WaitOutTheCastLock();
    EventBus::Raise(GameEvent::OnFishBiteHook());
    ASSERT_TRUE(Shown(manager->brokeRopeButton));
    StepFrames(8, kStep);
    journal.clear();
    Tap(kBrokeRopeButton);
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    EXPECT_FALSE(Shown(manager->brokeRopeButton));
    EXPECT_FALSE(avatar->IsFishing());
    EXPECT_TRUE(rod->isTweening);  // the return to rest
    EXPECT_THAT(journal, Contains("OnMutantFishBite false"));

    journal.clear();
    manager->OnBrokeRopeClick();
    EXPECT_THAT(journal, Not(Contains("OnMutantFishBite false")));
    world().Tasks().WaitForWorkers();
}

// After a catch the fishing button ignores input for 1 s of real time, even while the game is paused;
// the panels hidden meanwhile come back with it.
TEST_F(GameplayManagerTest, AfterACatchTheButtonRestsForOneRealSecond) {
    CastFromTheZone();
    WaitOutTheCastLock();
    EventBus::Raise(GameEvent::OnFishBiteHook());
    EventBus::Raise(GameEvent::OnCatchedFish());
    EventBus::Raise(GameEvent::OnPause(true));
    EXPECT_FALSE(manager->fishingButton->Interactable());
    EXPECT_EQ(panel->alpha, 0.0f);
    EXPECT_FALSE(panel->interactable);

    Teleport(kInZone);
    Tap(kFishingButton);
    EXPECT_FALSE(avatar->isMovingFishingPos);
    StepSeconds(0.75, kStep);
    EXPECT_FALSE(manager->fishingButton->Interactable());
    StepSeconds(0.375, kStep);
    EXPECT_TRUE(manager->fishingButton->Interactable());
    EXPECT_EQ(panel->alpha, 1.0f);
    EXPECT_TRUE(panel->interactable);
    world().Tasks().WaitForWorkers();
}

// Respawn and the end of fishing reset the HUD; shakes go to the camera director; the handlers leave the
// bus with the manager.
TEST_F(GameplayManagerTest, BusHandlersResetShakeAndLeaveWithTheManager) {
    CastFromTheZone();
    EventBus::Raise(GameEvent::OnPlayerRespawn());
    EXPECT_EQ(manager->currentFisingState, FishingState::CastOut);
    world().Tasks().WaitForWorkers();

    camera->calls.clear();
    EventBus::Raise(GameEvent::OnShakeScreenEvent(TypeShakeScreen::Short));
    manager->ShakeCameraButton(TypeShakeScreen::Short);
    EXPECT_EQ(camera->calls.size(), 2u);
    manager->cameraController = nullptr;
    EventBus::Raise(GameEvent::OnShakeScreenEvent(TypeShakeScreen::Short));  // no director: nothing
    EXPECT_EQ(camera->calls.size(), 2u);

    engine::Destroy(manager->GetGameObject());
    StepFrames(1, kStep);
    EventBus::Raise(GameEvent::OnPause(true));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EventBus::Raise(GameEvent::OnFishBiteHook());
    EXPECT_THAT(skills->calls, Not(Contains("load")));
}

}  // namespace
}  // namespace hud_test
