/*
 * Plays step animations on two floats, a and b, and checks their values frame by frame: forwards,
 * in reverse, interrupted and after a move. A step is a function that makes its tween when called,
 * so one animation can be played more than once. The fixture moves time in 1/8 s frames and notes
 * the frame in which a completion callback runs, so a test can pin both how often it ran and when.
 * The steps hold a and b by reference, so both must outlive the animation.
 */
#include "engine/tween/StepAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tweentest {
namespace {

// The size check comes first because the loop indexes actual by the length of expected. ASSERT_EQ
// leaves only this helper, so the calling test goes on after a mismatch.
void ExpectTrace(const std::vector<float>& actual, const std::vector<float>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " after frame " << i + 1;
}

// a goes 0 to 1 in the first quarter second; b waits a quarter second, then goes 0 to 2.
std::vector<StepAnimation::Step> StaggeredSteps(Animated& a, Animated& b) {
    return {[&a] { return a.To(1, 0.25f).From(0); }, [&b] { return b.To(2, 0.25f).From(0).SetDelay(0.25f); }};
}

// a plays two cycles; b ends after the first.
std::vector<StepAnimation::Step> LoopingSteps(Animated& a, Animated& b) {
    return {[&a] { return a.To(1, 0.25f).From(0).SetLoops(2); }, [&b] { return b.To(2, 0.25f).From(0); }};
}

class StepAnimationTest : public TweenFixture {
protected:
    // Steps frames of 1/8 s, recording both values and the frame of each completion.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so a callback that runs inside the step records the 1-based
            // number of its own frame.
            ++frame;
            StepFrames(1, 0.125f);
            traceA.push_back(a.value);
            traceB.push_back(b.value);
        }
    }
    std::function<void()> RecordCompletion() {
        return [this] { completedAt.push_back(frame); };
    }

    Animated a, b;
    // Keeps counting across calls of Run, so completion frames are measured from the start of the
    // test.
    int frame = 0;
    std::vector<float> traceA, traceB;
    std::vector<int> completedAt;
};

struct PlayCase {
    const char* name;
    std::vector<StepAnimation::Step> (*steps)(Animated&, Animated&);
    bool reverse;
    float startA, startB;  // as shown before the play
    // Expected values after each frame; the length of a also sets how many frames are run.
    std::vector<float> a, b;
};

class StepAnimationPlayTest : public StepAnimationTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(StepAnimationPlayTest, PlaysEveryStepAndCompletesOnceWhenTheLastEnds) {
    const PlayCase& c = GetParam();
    a.value = c.startA;
    b.value = c.startB;
    StepAnimation animation(c.steps(a, b));
    if (c.reverse)
        animation.PlayReverse(RecordCompletion());
    else
        animation.Play(RecordCompletion());
    EXPECT_TRUE(animation.IsPlaying());
    Run(static_cast<int>(c.a.size()));
    ExpectTrace(traceA, c.a, "a");
    ExpectTrace(traceB, c.b, "b");
    // Both step lists last 0.5 s, which is four frames. The two frames played after that would
    // show a second callback.
    EXPECT_EQ(completedAt, std::vector<int>{4});
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// Reversing mirrors the timeline. In Reversed, b ran from 0.25 s to 0.5 s, so it plays at once as
// 1, 0, while a ended at 0.25 s and first waits 0.5 - 0.25 = 0.25 s. In ReversedWithLoops, a fills
// the whole 0.5 s and b is the one that waits two frames.
INSTANTIATE_TEST_SUITE_P(
    StepAnimation, StepAnimationPlayTest,
    ::testing::Values(
        PlayCase{"Forwards", StaggeredSteps, false, 0, 0, {0.5f, 1, 1, 1, 1, 1}, {0, 0, 1, 2, 2, 2}},
        // The step that ended last starts first, from its end value back to its start value.
        PlayCase{"Reversed", StaggeredSteps, true, 1, 2, {1, 1, 0.5f, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        PlayCase{
            "ForwardsWithLoops", LoopingSteps, false, 0, 0, {0.5f, 1, 0.5f, 1, 1, 1}, {1, 2, 2, 2, 2, 2}},
        PlayCase{
            "ReversedWithLoops", LoopingSteps, true, 1, 2, {0.5f, 0, 0.5f, 0, 0, 0}, {2, 2, 1, 0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StepAnimationTest, ShowsThenHidesBackToTheStartValues) {
    StepAnimation animation(StaggeredSteps(a, b));
    int shown = 0, hidden = 0;
    animation.Play([&] { ++shown; });
    Run(4);
    // Starts after frame 4, when the forward play is over, and needs four of the six frames that
    // follow.
    animation.PlayReverse([&] { ++hidden; });
    Run(6);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(b.value, 0.0f);
}

TEST_F(StepAnimationTest, ANewPlayKillsTheRunningOneWithoutItsCallback) {
    StepAnimation animation(StaggeredSteps(a, b));
    int first = 0;
    animation.Play([&] { ++first; });
    Run(1);
    ASSERT_EQ(a.writes.size(), 1u);
    animation.PlayReverse(RecordCompletion());
    Run(1);
    EXPECT_EQ(a.writes.size(), 1u);  // the first play's tween of a is gone; the reversed one waits
    // The reversed play takes b from its end value 2, although b had not moved yet, so the first
    // of its two frames shows 1.
    EXPECT_EQ(b.value, 1.0f);
    Run(5);
    EXPECT_EQ(first, 0);
    // The reversed play began after frame 1 and lasts four frames.
    EXPECT_EQ(completedAt, std::vector<int>{5});
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// The optional lets a case destroy the animation as well as stop it.
struct EndCase {
    const char* name;
    std::function<void(std::optional<StepAnimation>&)> end;
};

class StepAnimationEndTest : public StepAnimationTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StepAnimationEndTest, StopsThePlayWithoutItsCallback) {
    std::optional<StepAnimation> animation(std::in_place, StaggeredSteps(a, b));
    animation->Play(RecordCompletion());
    Run(1);
    GetParam().end(animation);
    // Counting writes also catches a tween that keeps writing an unchanged value.
    const size_t writes = a.writes.size() + b.writes.size();
    Run(8);
    EXPECT_EQ(a.writes.size() + b.writes.size(), writes);
    EXPECT_TRUE(completedAt.empty());
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    StepAnimation, StepAnimationEndTest,
    ::testing::Values(EndCase{"Stop", [](std::optional<StepAnimation>& s) { s->Stop(); }},
                      EndCase{"Destroy", [](std::optional<StepAnimation>& s) { s.reset(); }},
                      EndCase{"MoveAssignedOver",
                              [](std::optional<StepAnimation>& s) { *s = StepAnimation(); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StepAnimationTest, AMovedAnimationKeepsItsPlay) {
    std::optional<StepAnimation> from(std::in_place, StaggeredSteps(a, b));
    from->Play(RecordCompletion());
    Run(1);
    StepAnimation to(std::move(*from));
    // Destroying the moved-from object must not stop the play, which the new object now holds.
    from.reset();
    EXPECT_TRUE(to.IsPlaying());
    Run(3);
    EXPECT_EQ(completedAt, std::vector<int>{4});
    EXPECT_EQ(b.value, 2.0f);
}

// At time scale 0 a scaled tween stands still. The step for a does not ask for real time, so a
// reaches 1 only because the step for b takes the whole play with it.
TEST_F(StepAnimationTest, OneStepOnRealTimeTakesAllStepsOntoRealTime) {
    Time::SetTimeScale(0);
    StepAnimation animation(
        {[this] { return a.To(1, 0.25f); }, [this] { return b.To(2, 0.25f).SetUpdate(true); }});
    animation.Play(RecordCompletion());
    Run(2);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 2.0f);
    EXPECT_EQ(completedAt, std::vector<int>{2});
}

TEST_F(StepAnimationTest, StepsWithoutATweenAreSkipped) {
    StepAnimation animation;
    animation.AddStep({});
    animation.AddStep([] { return TweenHandle(); });
    animation.AddStep([this] { return a.To(1, 0.25f); });
    animation.Play(RecordCompletion());
    Run(3);
    EXPECT_EQ(completedAt, std::vector<int>{2});
    EXPECT_EQ(a.value, 1.0f);

    StepAnimation empty;
    empty.PlayReverse(RecordCompletion());
    // With no steps the callback still waits for the next frame: PlayReverse is called after frame
    // 3, and 4 is recorded.
    Run(2);
    EXPECT_EQ(completedAt, (std::vector<int>{2, 4}));
}

}  // namespace
}  // namespace engine::tweentest
