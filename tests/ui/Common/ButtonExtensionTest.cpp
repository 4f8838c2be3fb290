/*
 * Checks the two things a ButtonExtension does: easing its scale while it is held, and running
 * listeners plus a sound on a click. MakeButton steps one frame so that Start has run, and the
 * tests then call the pointer handlers directly and step frames to watch the scale. The sound goes
 * through ServiceLocator, where a test may register a fake that records what was played.
 */
#include "ui/Common/ButtonExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/ui/Common/UiCommonFixture.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector3;

namespace {

class ButtonExtensionTest : public uitest::UiCommonFixture {
protected:
    ButtonExtension* MakeButton(Vector3 startScale = {1, 1, 1}) {
        GameObject* object = CreateUi("PlayButton");
        // The scale has to be set before the frame below, because Start records it as the one to
        // return to after release.
        object->GetTransform()->SetLocalScale(startScale);
        auto* button = object->AddComponent<ButtonExtension>();
        StepFrames(1, uitest::kDt);  // Start takes the default scale
        return button;
    }
    static Vector3 ScaleOf(ButtonExtension* button) { return button->GetTransform()->LocalScale(); }
    // The easing covers a fraction of the remaining gap each frame, so it gets close to the target
    // without landing on it. That calls for a tolerance.
    static void ExpectScaleNear(ButtonExtension* button, Vector3 expected, float tolerance) {
        const Vector3 s = ScaleOf(button);
        EXPECT_NEAR(s.x, expected.x, tolerance);
        EXPECT_NEAR(s.y, expected.y, tolerance);
        EXPECT_NEAR(s.z, expected.z, tolerance);
    }

    PointerEventData press;
};

TEST_F(ButtonExtensionTest, GrowsWhileHeldAndShrinksAfterReleaseEvenWhilePaused) {
    ButtonExtension* button = MakeButton();
    // With scaled time stopped, any growth below must come from unscaled time.
    engine::Time::SetTimeScale(0);

    button->OnPointerDown(press);
    EXPECT_TRUE(button->IsHolding());
    float previous = ScaleOf(button).x;
    for (int i = 0; i < 8; ++i) {
        StepFrames(1, uitest::kDt);
        EXPECT_GT(ScaleOf(button).x, previous);
        previous = ScaleOf(button).x;
    }
    // Each real 1/64 s covers 12/64 of what is left.
    StepFrames(24, uitest::kDt);
    // 32 frames leave 0.8125 to the power of 32, about 0.0013, of the 0.1 gap, well inside the
    // tolerance.
    ExpectScaleNear(button, {1.1f, 1.1f, 1.1f}, 0.001f);

    button->OnPointerUp(press);
    EXPECT_FALSE(button->IsHolding());
    StepFrames(32, uitest::kDt);
    ExpectScaleNear(button, {1, 1, 1}, 0.001f);
}

TEST_F(ButtonExtensionTest, EnterAndExitHoldLikeDownAndUpAndReleaseReturnsToItsOwnStartScale) {
    ButtonExtension* button = MakeButton({0.8f, 0.8f, 1});
    EXPECT_EQ(button->DefaultScale(), (Vector3{0.8f, 0.8f, 1}));

    button->OnPointerEnter(press);
    EXPECT_TRUE(button->IsHolding());
    StepFrames(40, uitest::kDt);
    // The held scale is an absolute 1.1, not a factor on the start scale: 0.8 grows to 1.1, not to
    // 0.88, and z goes from 1 to 1.1.
    ExpectScaleNear(button, {1.1f, 1.1f, 1.1f}, 0.001f);

    button->OnPointerExit(press);
    EXPECT_FALSE(button->IsHolding());
    StepFrames(40, uitest::kDt);
    ExpectScaleNear(button, {0.8f, 0.8f, 1}, 0.001f);
}

TEST_F(ButtonExtensionTest, AFrameLongerThanTheSpeedAllowsLandsExactlyOnTheTarget) {
    ButtonExtension* button = MakeButton();
    button->OnPointerDown(press);
    StepFrames(1, 0.125f);  // 0.125 x 12 > 1: clamped, no overshoot
    EXPECT_EQ(ScaleOf(button), (Vector3{1.1f, 1.1f, 1.1f}));
}

TEST_F(ButtonExtensionTest, ClickRunsListenersThenPlaysTheButtonSoundOnce) {
    std::vector<std::string> journal;
    auto sound = std::make_shared<testing_support::FakeSound>();
    sound->journal = &journal;
    ServiceLocator::Register<ISoundService>(sound);

    ButtonExtension* button = MakeButton();
    button->onClick.AddListener([&] { journal.push_back("listener"); });
    button->OnPointerClick(press);

    // The listener and the fake write to the same journal, which is what makes their order
    // visible.
    EXPECT_EQ(journal, (std::vector<std::string>{"listener", "PlaySFX Sfx_Button once"}));
    EXPECT_EQ(sound->sfx, (std::vector<AudioKey>{AudioKey::Sfx_Button}));
}

TEST_F(ButtonExtensionTest, ClickWithoutSoundServiceStillRunsListeners) {
    ButtonExtension* button = MakeButton();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->OnPointerClick(press);
    EXPECT_EQ(clicks, 1);

    // A service registered after the button started is found at the next click.
    auto sound = std::make_shared<testing_support::FakeSound>();
    ServiceLocator::Register<ISoundService>(sound);
    button->OnPointerClick(press);
    EXPECT_EQ(clicks, 2);
    // Two clicks but one sound: the click made without a service is not played later.
    EXPECT_EQ(sound->sfx.size(), 1u);
}

}  // namespace
