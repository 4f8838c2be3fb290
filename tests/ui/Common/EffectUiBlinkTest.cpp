#include "ui/Common/EffectUiBlink.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "tests/ui/Common/UiCommonFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class EffectUiBlinkTest : public uitest::UiCommonFixture {
protected:
    EffectUiBlink* MakeBlink(int loopCount = -1) {
        EffectUiBlink* blink = nullptr;
        Build([&] {
            GameObject* object = CreateUi("Badge");
            object->GetTransform()->SetLocalScale({2, 2, 1});
            blink = object->AddComponent<EffectUiBlink>();
            blink->loopCount = loopCount;
        });
        return blink;
    }
    static float ScaleX(EffectUiBlink* blink) { return blink->GetTransform()->LocalScale().x; }
};

// Frame n (from 1) starts the tween and steps it by its whole delta, so after n frames it is n x dt in.
TEST_F(EffectUiBlinkTest, PulsesDownByIntensityAndBackEndlessly) {
    EffectUiBlink* blink = MakeBlink();
    StepFrames(16, uitest::kDt);  // a quarter second: half way down, in-out sine
    EXPECT_NEAR(ScaleX(blink), 1.9f, 1e-4f);
    StepFrames(16, uitest::kDt);
    EXPECT_EQ(blink->GetTransform()->LocalScale(), (Vector3{1.8f, 1.8f, 0.9f}));
    StepFrames(32, uitest::kDt);
    EXPECT_EQ(blink->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));

    StepFrames(64 * 10 + 32, uitest::kDt);  // ten more round trips and a way down
    EXPECT_NEAR(ScaleX(blink), 1.8f, 1e-4f);
}

TEST_F(EffectUiBlinkTest, RunsOnScaledTime) {
    EffectUiBlink* blink = MakeBlink();
    StepFrames(16, uitest::kDt);
    engine::Time::SetTimeScale(0);
    const float paused = ScaleX(blink);
    StepFrames(32, uitest::kDt);
    EXPECT_EQ(ScaleX(blink), paused);
}

TEST_F(EffectUiBlinkTest, FiniteLoopCountEndsBackAtTheStartScale) {
    EffectUiBlink* blink = MakeBlink(2);
    StepFrames(64 + 16, uitest::kDt);  // an endless pulse would be half way down again
    EXPECT_EQ(blink->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(world().Tweens().ActiveCount(), 0u);
}

TEST_F(EffectUiBlinkTest, StopBlinkKillsThePulseAndSetsScaleOne) {
    EffectUiBlink* blink = MakeBlink();
    StepFrames(8, uitest::kDt);
    blink->StopBlink();
    EXPECT_EQ(blink->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
    StepFrames(40, uitest::kDt);
    EXPECT_EQ(blink->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(world().Tweens().ActiveCount(), 0u);
}

}  // namespace
