#include "gameplay/Hud/FishingButtonController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "support/WorldFixture.h"

namespace {

constexpr float kDt = 1.0f / 64.0f;

class FishingButtonControllerTest : public testing_support::WorldFixture {
protected:
    FishingButtonControllerTest() {
        // Awake runs at the first activation, once the fields are set, as on a template's copy.
        engine::GameObject* button = engine::GameObject::Create("FishingButton");
        button->SetActive(false);
        pivot = engine::GameObject::Create("RodPivot", button->GetTransform())->GetTransform();
        pivot->SetLocalEulerZ(15);
        label = engine::UiBuilder::CreateText("Label", button->GetTransform(), "", 40);
        localize = label->GetGameObject()->AddComponent<engine::Localize>();
        rod = button->AddComponent<FishingButtonController>();
        rod->rodPivot = pivot;
        rod->text = label;
        button->SetActive(true);
        StepFrames(1, kDt);
    }
    engine::Transform* pivot = nullptr;
    engine::Text* label = nullptr;
    engine::Localize* localize = nullptr;
    FishingButtonController* rod = nullptr;
};

TEST_F(FishingButtonControllerTest, WakesWithTheIconsRotationAndTheLabelsLocalisation) {
    EXPECT_EQ(rod->defaultLocalRotation, 15.0f);
    EXPECT_EQ(rod->localizeComponent.Get(), localize);
    EXPECT_EQ(FishingButtonController::localizePathTerm(), "UI/UserController/FishingButton/State/");
    EXPECT_EQ(rod->releaseAnimateDuration, 0.3f);
    EXPECT_EQ(rod->castSpeed, 720.0f);
    EXPECT_EQ(rod->releaseSpeed, 180.0f);
    EXPECT_EQ(rod->accel, 2000.0f);
}

// The free spin accelerates by at most accel per second toward the target and turns the icon by the
// speed each frame; it reaches the target exactly when closer than one step.
TEST_F(FishingButtonControllerTest, TheFreeSpinAcceleratesTowardTheTarget) {
    struct Case {
        float target;
        int frames;
        float speed;
    };
    const Case cases[] = {
        {-720, 1, -31.25f},                       // 2000 / 64 per frame
        {-720, 7, -250.0f}, {-720, 16, -720.0f},  // 23.04 frames in all to reach it
        {180, 1, -688.75f},                       // from -720 back toward +180
        {0, 64, 0.0f},
    };
    for (const Case& c : cases) {
        rod->targetSpeed = c.target;
        StepFrames(c.frames, kDt);
        EXPECT_FLOAT_EQ(rod->currentSpeed, c.speed) << "target " << c.target << " after " << c.frames;
    }
    const float still = pivot->LocalEulerZ();
    StepFrames(4, kDt);
    EXPECT_EQ(pivot->LocalEulerZ(), still);  // no speed, no turn

    rod->targetSpeed = 180;
    StepFrames(1, kDt);
    EXPECT_FLOAT_EQ(pivot->LocalEulerZ(), still + 31.25f / 64.0f);
}

// Rod in and rod out: one linear full turn in 0.3 s, either way, with the free spin held meanwhile.
TEST_F(FishingButtonControllerTest, RodInAndOutTurnOnceWhileTheFreeSpinWaits) {
    rod->targetSpeed = 720;
    StepFrames(8, kDt);
    const float start = pivot->LocalEulerZ();
    rod->RodInAnimation();
    EXPECT_TRUE(rod->isTweening);
    EXPECT_EQ(rod->currentSpeed, 0.0f);
    EXPECT_EQ(rod->targetSpeed, 0.0f);
    rod->targetSpeed = 720;  // waits for the turn
    StepFrames(8, kDt);      // 0.125 s of 0.3 s
    EXPECT_NEAR(pivot->LocalEulerZ(), start + 360 * 0.125f / 0.3f, 1e-3f);
    EXPECT_EQ(rod->currentSpeed, 0.0f);
    StepFrames(12, kDt);
    EXPECT_FALSE(rod->isTweening);
    EXPECT_NEAR(pivot->LocalEulerZ(), start + 360, 1.0f);

    const float before = pivot->LocalEulerZ();
    rod->RodOutAnimation();
    rod->RodOutAnimation();  // a second call restarts the turn from where it is
    StepFrames(20, kDt);
    EXPECT_NEAR(pivot->LocalEulerZ(), before - 360, 1.0f);
}

// The return to rest: the short way back to zero in 0.75 s, from however far the spin wound the icon.
TEST_F(FishingButtonControllerTest, ReturnAnimationBringsTheIconBackToRest) {
    pivot->SetLocalEulerZ(-1000);  // -280: 80 short of a whole turn
    rod->targetSpeed = -720;
    rod->ReturnAnimation();
    EXPECT_EQ(rod->targetSpeed, 0.0f);
    EXPECT_TRUE(rod->isTweening);
    EXPECT_FLOAT_EQ(pivot->LocalEulerZ(), 80.0f);
    StepSeconds(0.5, kDt);
    EXPECT_TRUE(rod->isTweening);
    StepSeconds(0.3, kDt);
    EXPECT_FALSE(rod->isTweening);
    EXPECT_EQ(pivot->LocalEulerZ(), 0.0f);
}

// The label takes the state's name and the term; an unknown state clears the term.
TEST_F(FishingButtonControllerTest, UpdateTextWritesTheStatesNameAndTerm) {
    const struct {
        FishingState state;
        const char* name;
    } cases[] = {{FishingState::CastOut, "CastOut"},
                 {FishingState::LetOut, "LetOut"},
                 {FishingState::ReelIn, "ReelIn"}};
    for (const auto& c : cases) {
        rod->UpdateText(c.state);
        EXPECT_EQ(label->text, c.name);
        EXPECT_EQ(localize->GetTerm(), std::string("UI/UserController/FishingButton/State/") + c.name);
    }
    rod->UpdateText(static_cast<FishingState>(7));
    EXPECT_EQ(localize->GetTerm(), "");
    EXPECT_EQ(label->text, "");
}

}  // namespace
