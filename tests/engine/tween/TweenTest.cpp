/*
 * Checks the tween system by stepping frames of a chosen length and comparing the values written,
 * the callbacks run and the number of tweens still active. Most tests animate a float holder that
 * keeps its current value and a list of its writes, so a missing or extra write shows even when
 * the value is right. Frame lengths such as 0.25 s are exact in binary, which allows exact
 * comparisons, while 1/64 s frames against durations like 0.3 s make the end fall between two
 * frames. The parameterized tests cover end values, loops, time scale, stopping and delayed calls;
 * the others cover targets, and tweens made or killed from callbacks.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenHandle.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tweentest {
namespace {

// A size mismatch ends this helper before the loop can index past the end of actual; the calling
// test still continues.
void ExpectTrace(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "frame " << i + 1;
}

using TweenTest = TweenFixture;

TEST_F(TweenTest, EachStepUsesItsWholeDeltaFromTheFirstFrameOn) {
    Animated a;
    a.To(1, 1);
    ExpectTrace(Trace(a, 4, 0.25f), {0.25f, 0.5f, 0.75f, 1.0f});
    // Nothing was written before the first step (no extra write of the start value).
    EXPECT_EQ(a.writes.size(), 4u);
}

TEST_F(TweenTest, StartedInUpdateStepsThisFrameStartedInATweenCallbackStepsTheNext) {
    Animated early, late;
    auto* hook = GameObject::Create("hook")->AddComponent<UpdateHook>();
    StepFrames(1, 0.25f);  // Start runs; Update from now on
    hook->onUpdate = [&] {
        hook->onUpdate = nullptr;
        early.To(1, 1);
    };
    // A delay of 0 fires in the next tween step, which puts the creation of late inside the walk
    // over the tweens.
    Tweens::DelayedCall(0, [&] { late.To(1, 1); });
    StepFrames(1, 0.25f);
    EXPECT_EQ(early.value, 0.25f);
    EXPECT_TRUE(late.writes.empty());
    StepFrames(1, 0.25f);
    EXPECT_EQ(early.value, 0.5f);
    EXPECT_EQ(late.value, 0.25f);
}

struct EndCase {
    const char* name;
    Ease ease;
    float from;
    float end;
    float duration;
    float dt;
    // The duration divided by dt, rounded up, and at least 1: 0.3 s at 1/64 s is 19.2 frames, so
    // the tween ends in frame 20.
    int frames;  // steps until the end
};

class TweenEndTest : public TweenFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEndTest, WritesTheExactEndValueAndCompletesOnceInTheStepThatReachesIt) {
    const EndCase& c = GetParam();
    Animated a;
    a.value = c.from;
    int updates = 0;
    int completes = 0;
    TweenHandle tween =
        a.To(c.end, c.duration).SetEase(c.ease).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    // For the one-frame cases this steps nothing, so the two checks below also show that a tween
    // with a zero or negative duration does not complete inside To.
    StepFrames(c.frames - 1, c.dt);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tween.IsActive());
    StepFrames(1, c.dt);
    EXPECT_EQ(completes, 1);
    // Compared exactly, since the last step has to land on the end value itself and not on a
    // rounded result of the easing.
    EXPECT_EQ(a.value, c.end);
    EXPECT_EQ(a.writes.size(), static_cast<size_t>(c.frames));
    EXPECT_EQ(updates, c.frames);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0u);

    // Further steps must neither write nor call back again.
    StepFrames(4, c.dt);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, c.frames);
    EXPECT_EQ(a.writes.size(), static_cast<size_t>(c.frames));
}

// OutBack runs past its end value before it returns, so reaching the value is not the same as
// being finished. One third of a second at 1/64 s is 21.33 frames, hence 22. In
// InQuadLongerThanAStep a single step of 0.5 s covers the whole 0.125 s.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenEndTest,
    ::testing::Values(EndCase{"LinearWholeFrames", Ease::Linear, 0, 1, 1, 0.25f, 4},
                      EndCase{"OutBackDriftingFrames", Ease::OutBack, 0.1f, 0.7f, 1.0f / 3.0f, 1.0f / 64, 22},
                      EndCase{"InOutSineDriftingFrames", Ease::InOutSine, -2, 5, 0.3f, 1.0f / 64, 20},
                      EndCase{"InQuadLongerThanAStep", Ease::InQuad, 3, -3, 0.125f, 0.5f, 1},
                      EndCase{"ZeroDuration", Ease::OutQuad, 0, 5, 0, 0.25f, 1},
                      EndCase{"NegativeDuration", Ease::OutQuad, 0, 5, -1, 0.25f, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, DelayWritesNothingAndTheStartValueIsReadWhenItIsOver) {
    Animated a;
    a.value = 3;
    int updates = 0;
    a.To(1, 1).SetDelay(0.5f).OnUpdate([&] { ++updates; });
    StepFrames(1, 0.25f);
    EXPECT_TRUE(a.writes.empty());
    EXPECT_EQ(updates, 0);

    a.value = 5;  // moved by someone else while the tween waits
    StepFrames(1, 0.25f);
    // The second frame uses up the delay exactly, leaving no time to play, so the tween writes its
    // start value, read only now as 5. From there it covers 4 in 1 s, or 1 per frame.
    EXPECT_EQ(a.writes, std::vector<float>{5.0f});
    ExpectTrace(Trace(a, 4, 0.25f), {4.0f, 3.0f, 2.0f, 1.0f});
}

// The first 0.5 s step spends 0.25 s on the delay and plays the other 0.25 s, which gives 0.25.
// The next step adds 0.5, and the third would reach 1.25 but stops at the end value 1.
TEST_F(TweenTest, TheTimeLeftAfterTheDelayIsUsedInTheSameStep) {
    Animated a;
    a.To(1, 1).SetDelay(0.25f);
    ExpectTrace(Trace(a, 3, 0.5f), {0.25f, 0.75f, 1.0f});
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float duration;
    // Runs on past the completion where there is one, so the repeated last values show that the
    // tween has stopped.
    std::vector<float> trace;  // at 0.25 s per frame
    int completesAt;           // frame, 0 for never
};

class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PlaysItsCyclesAndCompletesOnceAfterTheLast) {
    const LoopCase& c = GetParam();
    Animated a;
    std::vector<int> completedAt;
    int frame = 0;
    TweenHandle tween =
        a.To(1, c.duration).SetLoops(c.loops, c.type).OnComplete([&] { completedAt.push_back(frame); });
    std::vector<float> trace;
    for (size_t i = 0; i < c.trace.size(); ++i) {
        // The callback reads frame by reference, so it has to be raised before the step to name
        // the frame that completes.
        ++frame;
        StepFrames(1, 0.25f);
        trace.push_back(a.value);
    }
    ExpectTrace(trace, c.trace);
    if (c.completesAt == 0) {
        EXPECT_TRUE(completedAt.empty());
        EXPECT_TRUE(tween.IsActive());
        // An endless tween has no last cycle, so its duration is infinite.
        EXPECT_EQ(tween.Duration(), std::numeric_limits<double>::infinity());
    } else {
        EXPECT_EQ(completedAt, std::vector<int>{c.completesAt});
        // One write per frame up to the completion and none in the frames after it.
        EXPECT_EQ(a.writes.size(), static_cast<size_t>(c.completesAt));
    }
}

// A frame that lands exactly on a cycle end shows the end of that cycle: restarting tweens show 1
// there, not the 0 of the next start. When a cycle ends inside a frame, the rest carries over.
// With 0.375 s cycles, 0.5 s is 0.125 s into the second cycle, or 1/3, and 0.75 s is the end of
// both.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoopTest,
    ::testing::Values(
        LoopCase{"RestartThree", 3, LoopType::Restart, 0.5f, {0.5f, 1, 0.5f, 1, 0.5f, 1, 1, 1}, 6},
        LoopCase{"RestartCarriesTimeAcrossTheCycleEnd",
                 2,
                 LoopType::Restart,
                 0.375f,
                 {2.0f / 3, 1.0f / 3, 1, 1},
                 3},
        LoopCase{"YoyoTwoEndsAtTheStart", 2, LoopType::Yoyo, 0.5f, {0.5f, 1, 0.5f, 0, 0, 0}, 4},
        LoopCase{"YoyoThreeEndsAtTheEnd", 3, LoopType::Yoyo, 0.5f, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1, 1}, 6},
        LoopCase{"ZeroLoopsPlaysOnce", 0, LoopType::Restart, 0.5f, {0.5f, 1, 1, 1}, 2},
        LoopCase{"EndlessRestart", -1, LoopType::Restart, 0.5f, {0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1}, 0},
        LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 0.5f, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, EndlessTweenKeepsRunning) {
    Animated a;
    int completes = 0;
    a.To(1, 0.5f).SetLoops(-1).OnComplete([&] { ++completes; });
    StepSeconds(100, 0.25f);
    // The run stops on the end of a 0.5 s cycle, where a restarting tween shows its end value.
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens().ActiveCount(), 1u);
}

struct ScaleCase {
    const char* name;
    float timeScale;
    bool unscaled;
    // The tween goes from 0 to 1 in 1 s, so this is also the time it has received: 0.25 s at half
    // speed gives 0.125. A 0 marks a frozen tween.
    float after;  // one frame of 0.25 s
};

class TweenTimeScaleTest : public TweenFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TweenTimeScaleTest, ScaledTweensFollowTheTimeScaleUnscaledOnesRealTime) {
    const ScaleCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Animated a;
    int updates = 0;
    a.To(1, 1).SetUpdate(c.unscaled).OnUpdate([&] { ++updates; });
    StepFrames(1, 0.25f);
    EXPECT_EQ(a.value, c.after);
    // A tween whose clock stands still is not stepped with a zero delta: it neither writes nor
    // calls OnUpdate.
    EXPECT_EQ(updates, c.after == 0 ? 0 : 1);
    EXPECT_EQ(a.writes.size(), c.after == 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenTimeScaleTest,
                         ::testing::Values(ScaleCase{"ScaledFrozenAtZero", 0, false, 0},
                                           ScaleCase{"UnscaledAtZero", 0, true, 0.25f},
                                           ScaleCase{"ScaledAtHalf", 0.5f, false, 0.125f},
                                           ScaleCase{"UnscaledAtHalf", 0.5f, true, 0.25f},
                                           ScaleCase{"ScaledAtDouble", 2, false, 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

struct StopCase {
    const char* name;
    int loops;
    LoopType type;
    float delay;
    int framesBefore;  // of 0.25 s; the cycle lasts 1 s
    std::function<void(TweenHandle)> stop;
    // The value right after the stop, before another frame is stepped.
    float value;
    int completes;
};

class TweenStopTest : public TweenFixture, public ::testing::WithParamInterface<StopCase> {};

// The checks before the next step show that stopping takes effect inside the call. The handle is
// then used again after its tween has ended, where Kill and Complete must do nothing, and the
// eight frames that follow must bring no late write or callback.
TEST_P(TweenStopTest, StopsAtOnceAndForGood) {
    const StopCase& c = GetParam();
    Animated a;
    int completes = 0;
    TweenHandle tween =
        a.To(1, 1).SetLoops(c.loops, c.type).SetDelay(c.delay).OnComplete([&] { ++completes; });
    StepFrames(c.framesBefore, 0.25f);
    c.stop(tween);
    EXPECT_EQ(a.value, c.value);
    EXPECT_EQ(completes, c.completes);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0u);

    const size_t writes = a.writes.size();
    c.stop(tween);  // a second time does nothing
    tween.Complete();
    StepFrames(8, 0.25f);
    EXPECT_EQ(a.writes.size(), writes);
    EXPECT_EQ(completes, c.completes);
}

// Kill leaves the value where it is; Complete and Kill(true) jump to the end, even before the
// first step or during a delay. The end depends on the loops: two yoyo cycles finish back at 0. An
// endless tween finishes its current cycle: five frames are 1.25 s, in the second cycle, which
// runs back to 0, and nine frames are 2.25 s, in the third, which runs forward to 1.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenStopTest,
    ::testing::Values(
        StopCase{"Kill", 1, LoopType::Restart, 0, 1, [](TweenHandle h) { h.Kill(); }, 0.25f, 0},
        StopCase{"KillCompleting", 1, LoopType::Restart, 0, 1, [](TweenHandle h) { h.Kill(true); }, 1, 1},
        StopCase{"Complete", 1, LoopType::Restart, 0, 1, [](TweenHandle h) { h.Complete(); }, 1, 1},
        StopCase{"CompleteBeforeTheFirstStep", 1, LoopType::Restart, 0, 0,
                 [](TweenHandle h) { h.Complete(); }, 1, 1},
        StopCase{"CompleteDuringTheDelay", 1, LoopType::Restart, 1, 2, [](TweenHandle h) { h.Complete(); }, 1,
                 1},
        StopCase{"KillDuringTheDelay", 1, LoopType::Restart, 1, 2, [](TweenHandle h) { h.Kill(); }, 0, 0},
        StopCase{"CompleteLoopsJumpsToTheLastCycleEnd", 2, LoopType::Yoyo, 0, 1,
                 [](TweenHandle h) { h.Complete(); }, 0, 1},
        StopCase{"CompleteEndlessEndsTheCurrentCycle", -1, LoopType::Yoyo, 0, 5,
                 [](TweenHandle h) { h.Complete(); }, 0, 1},
        StopCase{"CompleteEndlessInAForwardCycle", -1, LoopType::Yoyo, 0, 9,
                 [](TweenHandle h) { h.Complete(); }, 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, KillAllByTargetStopsOnlyThatTargetsTweens) {
    GameObject* fish = GameObject::Create("fish");
    GameObject* hook = GameObject::Create("hook");
    Animated a1, a2, b, b2, free;
    int completes = 0;
    std::vector<std::string> order;
    a1.To(1, 1).SetTarget(fish).OnComplete([&] { ++completes; });
    a2.To(1, 1).SetTarget(fish).OnComplete([&] { ++completes; });
    b.To(1, 1).SetTarget(hook).OnComplete([&] { order.push_back("b"); });
    b2.To(1, 1).SetTarget(hook).OnComplete([&] { order.push_back("b2"); });
    free.To(1, 1);
    // Linear is set here because the position is compared after one frame: a quarter of 4 is 1.
    TweenHandle moved = Tweens::MoveLocal(fish->GetTransform(), {4, 0, 0}, 1).SetEase(Ease::Linear);
    StepFrames(1, 0.25f);

    Tweens::KillAll(fish);
    EXPECT_EQ(completes, 0);
    // The four left are b, b2, free and moved.
    EXPECT_EQ(tweens().ActiveCount(), 4u);
    EXPECT_TRUE(moved.IsActive());  // a transform helper targets the transform, not its object

    Tweens::KillAll(hook, true);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(b2.value, 1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "b2"}));  // in creation order
    EXPECT_EQ(completes, 0);

    Tweens::KillAll(fish->GetTransform());
    // Only free is left now, so the next frame moves it to 0.5 while the killed ones keep their
    // values from the first frame.
    EXPECT_FALSE(moved.IsActive());
    StepFrames(1, 0.25f);
    EXPECT_EQ(a1.value, 0.25f);
    EXPECT_EQ(a2.value, 0.25f);
    EXPECT_EQ(fish->GetTransform()->LocalPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(free.value, 0.5f);
    EXPECT_EQ(tweens().ActiveCount(), 1u);
}

// One tween is playing, one is still waiting out its delay, and one targets the transform, which
// goes away with its object. All three must end without completing and without a line in the log.
TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesSilently) {
    GameObject* fish = GameObject::Create("fish");
    Animated a, delayed;
    int callbacks = 0;
    TweenHandle plain =
        a.To(1, 1).SetTarget(fish).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    TweenHandle waiting = delayed.To(1, 1).SetDelay(1).SetTarget(fish).OnComplete([&] { ++callbacks; });
    TweenHandle moved = Tweens::Move(fish->GetTransform(), {4, 4, 0}, 1).OnComplete([&] { ++callbacks; });
    StepFrames(1, 0.25f);
    Destroy(fish);
    StepFrames(1, 0.25f);  // destroyed at the end of this frame
    EXPECT_FALSE(plain.IsActive());
    EXPECT_FALSE(waiting.IsActive());
    EXPECT_FALSE(moved.IsActive());

    // Taken after the target is gone, because the playing tweens were still allowed to update
    // until then. Completing or killing through the old handles must not change these counts.
    const int callbacksBefore = callbacks;
    const size_t writesBefore = a.writes.size();
    plain.Complete();
    waiting.Kill(true);
    moved.Complete();
    StepFrames(8, 0.25f);
    EXPECT_EQ(callbacks, callbacksBefore);
    EXPECT_EQ(a.writes.size(), writesBefore);
    EXPECT_TRUE(delayed.writes.empty());
    EXPECT_EQ(tweens().ActiveCount(), 0u);
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(TweenTest, ATweenKillingItselfInItsLastUpdateDoesNotComplete) {
    Animated a;
    int completes = 0;
    // Declared before it is assigned so that the callback can capture it by reference; the
    // callback first runs in StepFrames, when the handle is set.
    TweenHandle tween;
    tween = a.To(1, 0.5f)
                .OnUpdate([&] {
                    // The value is written before OnUpdate runs, so the end value is already
                    // visible here. Completion comes after OnUpdate, and killing the tween at this
                    // point prevents it.
                    if (a.value == 1.0f) tween.Kill();
                })
                .OnComplete([&] { ++completes; });
    StepFrames(4, 0.25f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// Tweens step in creation order, so first runs its callback before the other two have stepped. The
// killed one must be passed over without a write. The completed one gets its end value once and
// must not be stepped again in the same walk, which would add a write or a second completion.
TEST_F(TweenTest, CallbacksKillOtherTweensDuringTheWalk) {
    Animated first, second, third;
    int completes = 0;
    TweenHandle secondTween, thirdTween;
    // The earlier tween kills a later one before its step, and completes another one at once.
    first.To(1, 1).OnUpdate([&] {
        secondTween.Kill();
        thirdTween.Kill(true);
    });
    secondTween = second.To(1, 1).OnComplete([&] { ++completes; });
    thirdTween = third.To(1, 1).OnComplete([&] { ++completes; });
    StepFrames(1, 0.25f);
    EXPECT_TRUE(second.writes.empty());
    EXPECT_EQ(third.writes, std::vector<float>{1.0f});
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens().ActiveCount(), 1u);
}

TEST_F(TweenTest, ALaterTweenKillsAnEarlierOneThatHasAlreadySteppedThisFrame) {
    Animated first, late;
    TweenHandle early = first.To(1, 1);
    // This runs in each of the four frames late is alive; after the first, early is already dead
    // and the call changes nothing.
    late.To(1, 1).OnUpdate([&] { early.Kill(); });
    StepFrames(5, 0.25f);
    // The step made before the kill stays, as killing does not undo a write.
    EXPECT_EQ(first.writes, std::vector<float>{0.25f});
    EXPECT_EQ(late.value, 1.0f);
}

// The callback clears the list while it is being walked. It kills b before b has had its turn, and
// next is made after the clearing, so it must survive and start in the following frame.
TEST_F(TweenTest, KillAllFromACallbackStopsEverythingAndKeepsTweensMadeAfterIt) {
    Animated a, b, next;
    int completes = 0;
    a.To(1, 0.25f).OnComplete([&] {
        ++completes;
        tweens().KillAll();
        next.To(1, 1);
    });
    b.To(1, 1).OnComplete([&] { ++completes; });
    StepFrames(1, 0.25f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(b.writes.empty());
    EXPECT_TRUE(next.writes.empty());
    // The one left is next; a ended by completing and b was killed.
    EXPECT_EQ(tweens().ActiveCount(), 1u);
    StepFrames(4, 0.25f);
    EXPECT_EQ(next.value, 1.0f);
    EXPECT_TRUE(b.writes.empty());
}

TEST_F(TweenTest, ManyTweensCreatedDuringTheWalkWaitForTheNextFrame) {
    Animated a, b;
    std::vector<Animated> made(200);
    a.To(1, 1).OnUpdate([&] {
        // The write comes before OnUpdate, so the list holds one entry in the first call and the
        // tweens are made just once.
        if (a.writes.size() == 1)
            for (Animated& m : made) m.To(1, 0.5f);
    });
    b.To(1, 1);
    StepFrames(1, 0.25f);
    EXPECT_EQ(b.value, 0.25f);
    for (const Animated& m : made) EXPECT_TRUE(m.writes.empty());
    StepFrames(1, 0.25f);
    EXPECT_EQ(b.value, 0.5f);
    for (const Animated& m : made) EXPECT_EQ(m.value, 0.5f);
    EXPECT_EQ(tweens().ActiveCount(), 202u);
}

TEST_F(TweenTest, ValueTweensFromAndToWithTheDefaultEase) {
    std::vector<float> eased, linear;
    Tweens::Value(2, 4, 1, [&](float v) { eased.push_back(v); });
    Tweens::Value(2, 4, 1, [&](float v) { linear.push_back(v); }).SetEase(Ease::Linear);
    StepFrames(4, 0.25f);
    // The default ease follows 1 - (1 - t)^2: at t = 0.25 that is 0.4375, and 2 + 2 * 0.4375 =
    // 2.875.
    ExpectTrace(eased, {2.875f, 3.5f, 3.875f, 4.0f});
    ExpectTrace(linear, {2.5f, 3.0f, 3.5f, 4.0f});
    EXPECT_EQ(eased.back(), 4.0f);
}

// At 1/64 s per frame 0.3 s takes 19.2 frames, so frame 19 is still on the way and frame 20 ends
// it. The end values have no exact binary form, so plain equality holds only if they are stored as
// given. The angle must stay 361.1 and not wrap to 1.1.
TEST_F(TweenTest, TransformHelpersEndExactlyOnTheirEndValues) {
    Transform* t = GameObject::Create("fish")->GetTransform();
    t->SetPosition({1, 2, 0});
    const Vector3 end{-3.3f, 7.7f, 0.1f};
    Tweens::Jump(t, end, 2, 3, 0.3f).SetEase(Ease::OutBack);
    Tweens::Scale(t, 1.7f, 0.3f).SetEase(Ease::InOutSine);
    Tweens::RotateZ(t, 361.1f, 0.3f);
    StepFrames(19, 1.0f / 64);
    EXPECT_NE(t->Position(), end);
    StepFrames(1, 1.0f / 64);
    EXPECT_EQ(t->Position(), end);
    EXPECT_EQ(t->LocalScale(), (Vector3{1.7f, 1.7f, 1.7f}));
    EXPECT_EQ(t->LocalEulerZ(), 361.1f);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

struct CallCase {
    const char* name;
    float delay;
    bool unscaled;
    float timeScale;
    // At half speed a 0.25 s frame adds 0.125 s, so a delay of 0.5 s is reached in frame 4.
    int firesAt;  // frame of 0.25 s, 0 for never
};

class TweenDelayedCallTest : public TweenFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(TweenDelayedCallTest, FiresOnceWhenItsClockReachesTheDelay) {
    const CallCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    std::vector<int> firedAt;
    int frame = 0;
    Tweens::DelayedCall(
        c.delay, [&] { firedAt.push_back(frame); }, c.unscaled);
    // The loop counter is the variable the callback captured, so it records the frame being
    // stepped. All eight frames run, which would also show a second call.
    for (frame = 1; frame <= 8; ++frame) StepFrames(1, 0.25f);
    if (c.firesAt == 0)
        EXPECT_TRUE(firedAt.empty());
    else
        EXPECT_EQ(firedAt, std::vector<int>{c.firesAt});
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenDelayedCallTest,
                         ::testing::Values(CallCase{"Scaled", 0.5f, false, 1, 2},
                                           CallCase{"ZeroDelayInTheFirstStep", 0, false, 1, 1},
                                           CallCase{"ScaledAtHalfSpeed", 0.5f, false, 0.5f, 4},
                                           CallCase{"ScaledNeverAtZero", 0.5f, false, 0, 0},
                                           CallCase{"UnscaledAtZero", 0.5f, true, 0, 2},
                                           CallCase{"UnscaledAtDouble", 0.5f, true, 2, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// Complete runs the callback inside the call, before another frame is stepped. The four frames
// after it go past the 0.5 s delay, where neither call may fire.
TEST_F(TweenTest, AKilledDelayedCallNeverFiresACompletedOneFiresAtOnce) {
    int killed = 0, completed = 0;
    TweenHandle a = Tweens::DelayedCall(0.5f, [&] { ++killed; });
    TweenHandle b = Tweens::DelayedCall(0.5f, [&] { ++completed; });
    StepFrames(1, 0.25f);
    a.Kill();
    b.Complete();
    EXPECT_EQ(completed, 1);
    StepFrames(4, 0.25f);
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace engine::tweentest
