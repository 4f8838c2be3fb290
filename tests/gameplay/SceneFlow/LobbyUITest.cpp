/*
 * Follows the way from the play button to the main game: pressing play only opens the map popup,
 * and the selected-map event then hides the buttons, starts the car and finally requests the
 * scene. The fixture builds the button, the car and the LobbyUI, wires them together and steps one
 * frame so that the listeners are attached. Frame counts matter, since 32 frames of kDt make up
 * the 0.5 s drive. The last test checks that both listeners disappear with the screen.
 */
#include "gameplay/SceneFlow/LobbyUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFlowFixture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/SceneFlow/LobbyCar.h"

namespace sceneflow_test {
namespace {

using ::testing::ElementsAre;

constexpr float kTarget = 1400;

class LobbyUITest : public SceneFlowFixture {
protected:
    LobbyUITest() {
        RegisterAll();
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("LobbyCanvas");
        play = engine::UiBuilder::CreateButton("PlayButton", canvas->GetTransform(), "ui/button_green",
                                               "Play", {600, 220});
        setting = engine::UiBuilder::CreateRect("SettingButton", canvas->GetTransform())->GetGameObject();
        car = engine::GameObject::Create("Car");
        // Deliberately away from x 0, so the jump to the start of the drive is visible. The y of
        // 45 must survive it, because only x is animated.
        car->GetTransform()->SetLocalPosition({123, 45, 0});
        lobbyCar = engine::GameObject::Create("CarRoad")->AddComponent<LobbyCar>();
        lobbyCar->carTrs = car->GetTransform();
        lobbyCar->xTarget = kTarget;

        lobbyUI = engine::GameObject::Create("LobbyUI")->AddComponent<LobbyUI>();
        // Fields are filled in before the step below, as LobbyUI attaches its listener to playBtn
        // when it starts.
        lobbyUI->playBtn = play;
        lobbyUI->lobbyCar = lobbyCar;
        lobbyUI->diableObjects = {play->GetGameObject(), setting};
        StepFrames(1, kDt);  // Start
    }
    float CarX() const { return car->GetTransform()->LocalPosition().x; }

    engine::Button* play = nullptr;
    engine::GameObject* setting = nullptr;
    engine::GameObject* car = nullptr;
    LobbyCar* lobbyCar = nullptr;
    LobbyUI* lobbyUI = nullptr;
};

TEST_F(LobbyUITest, PlayOpensTheMapPopup) {
    play->Press();
    EXPECT_THAT(popups.shown, ElementsAre(TypePopup::PopupMap));
    EXPECT_TRUE(scenes.requests.empty());
}

// The map popup's choice hides the lobby's buttons, drives the car off (it jumps to x 0, backs up a
// little, then speeds off) and, once the car has gone, loads the main game behind the map-title cover.
TEST_F(LobbyUITest, ChosenMapSendsTheCarOffThenLoadsTheMainGame) {
    EventBus::Raise(GameEvent::OnSelectedMap());
    EXPECT_FALSE(play->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(setting->ActiveSelf());
    // No frame has been stepped since the event, so the jump to 0 happens inside the handler
    // itself.
    EXPECT_EQ(CarX(), 0.0f);
    EXPECT_EQ(car->GetTransform()->LocalPosition().y, 45.0f);

    // 16 frames of 1/64 s are 0.25 s, half of the drive. The in-back ease is still negative there,
    // which puts the car left of its start.
    StepFrames(16, kDt);  // halfway: in-back still behind its start
    EXPECT_NEAR(CarX(), kTarget * engine::EaseValue(engine::Ease::InBack, 0.5f), 0.01f);
    EXPECT_LT(CarX(), 0.0f);
    // 16 + 15 = 31 frames, about 0.484 s: one frame short of the end, so no request may exist yet.
    StepFrames(15, kDt);
    EXPECT_TRUE(scenes.requests.empty()) << "the main game waits for the car";

    StepFrames(1, kDt);  // 0.5 s
    EXPECT_EQ(CarX(), kTarget);
    ASSERT_EQ(scenes.requests.size(), 1u);
    EXPECT_EQ(scenes.requests[0].scene, TypeScene::MainGame);
    EXPECT_EQ(scenes.requests[0].loading, TypeLoading::LobbyToInGame);
    EXPECT_FALSE(scenes.requests[0].additive);
    // Keeps running well past the drive to show that the finished animation asks for the scene
    // once and not again.
    StepSeconds(1, kDt);
    EXPECT_EQ(scenes.requests.size(), 1u);
}

TEST_F(LobbyUITest, ListenersGoWithTheScreen) {
    engine::Destroy(lobbyUI->GetGameObject());
    StepFrames(1, kDt);
    EXPECT_EQ(play->onClick.ListenerCount(), 0);
    EXPECT_EQ(EventBus::ListenerCount<GameEvent::OnSelectedMap>(), 0u);
    play->Press();
    EventBus::Raise(GameEvent::OnSelectedMap());
    // Twice the length of a drive, so a surviving listener would have had time to send the car off
    // and request the main game. The play button still being active shows that the hiding step did
    // not run either.
    StepSeconds(1, kDt);
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_TRUE(scenes.requests.empty());
    EXPECT_TRUE(play->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace sceneflow_test
