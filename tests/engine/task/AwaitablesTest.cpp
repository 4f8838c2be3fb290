/*
 * Checks in which frame and phase a task resumes after a wait, and on which thread. The tests
 * start a coroutine, step frames with Frames, and compare the frame and phase recorded by Mark
 * with an expected When. Timed waits, NextFrame, WaitUntil and RunOnWorker resume in phase 6,
 * EndOfFrame in phase 11. What a wait does also depends on when it begins, so many cases come in
 * two forms, one begun before frame 1 and one inside its Update. The coroutine lambdas capture
 * locals by reference, so a test must step its frames while those locals are alive.
 */
#include "engine/task/Awaitables.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/time/Time.h"
#include "tests/engine/task/TaskTestSupport.h"

namespace engine::tasktest {
namespace {

struct WaitCase {
    const char* name;
    // A factory rather than a Task, because a task runs to its first suspension as soon as it is
    // called, and the wait has to begin at the moment startInUpdate selects.
    std::function<Task<>()> wait;
    float dt;
    bool startInUpdate;  // in Update of frame 1, else before frame 1
    When resumed;
};

class AwaitableFrameTest : public TaskFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(AwaitableFrameTest, ResumesInTheExpectedFrameAndPhase) {
    const WaitCase& c = GetParam();
    auto run = [&]() -> Task<> {
        co_await c.wait();
        Mark("T");
    };
    if (c.startInUpdate)
        probe->onUpdate = [&] {
            // The hook fires in each stepped frame; without this check a new task would start
            // every time and mark T more than once.
            if (Time::FrameCount() == 1) Forget(run());
        };
    else
        Forget(run());
    // Steps two frames beyond the expected one, so a late resumption still leaves its mark and a
    // second one shows in the count: {4, 6} steps 6 frames.
    Frames(static_cast<int>(c.resumed.frame) + 2, c.dt);
    EXPECT_EQ(WhenMarked("T"), c.resumed);
    EXPECT_EQ(Marks().size(), 1u);
}

Task<> AwaitDelay(float s) {
    co_await Delay(s);
}
Task<> AwaitRealtime(float s) {
    co_await DelayRealtime(s);
}
Task<> AwaitNextFrame() {
    co_await NextFrame();
}
Task<> AwaitEndOfFrame() {
    co_await EndOfFrame();
}
Task<> AwaitTrue() {
    co_await WaitUntil([] { return true; });
}

// A delay begun before frame 1 counts that frame: 1.0 s at 0.25 s per frame ends in frame 4. Begun
// in Update of frame 1, it leaves that frame out and counts frames 2 to 5. Zero and negative
// delays take the next phase 6, even in the current frame, whereas NextFrame begun in Update skips
// to frame 2. In the 0.1 s case three steps add up to about 0.300000004, just under 0.3f at about
// 0.300000012, and the wait must still end in frame 3, not 4.
INSTANTIATE_TEST_SUITE_P(
    Tasks, AwaitableFrameTest,
    ::testing::Values(
        WaitCase{"DelayCountsTheFramesAfterTheOneItBeganIn",
                 [] { return AwaitDelay(1.0f); },
                 0.25f,
                 false,
                 {4, 6}},
        WaitCase{"DelayBegunInUpdate", [] { return AwaitDelay(1.0f); }, 0.25f, true, {5, 6}},
        WaitCase{"DelayOfOneStepBegunInUpdate", [] { return AwaitDelay(0.25f); }, 0.25f, true, {2, 6}},
        WaitCase{"DelayZero", [] { return AwaitDelay(0); }, 0.25f, false, {1, 6}},
        WaitCase{"DelayZeroBegunInUpdateTakesThisFramesPhaseSix",
                 [] { return AwaitDelay(0); },
                 0.25f,
                 true,
                 {1, 6}},
        WaitCase{"NegativeDelayIsZero", [] { return AwaitDelay(-3); }, 0.25f, false, {1, 6}},
        WaitCase{"DelayAtSixtyHertz", [] { return AwaitDelay(1.0f); }, 1.0f / 60.0f, false, {60, 6}},
        WaitCase{"DelayAtSixtyFourHertz", [] { return AwaitDelay(1.0f); }, 1.0f / 64.0f, false, {64, 6}},
        WaitCase{"DelayWhoseFloatSumFallsShort", [] { return AwaitDelay(0.3f); }, 0.1f, false, {3, 6}},
        WaitCase{"DelayRealtime", [] { return AwaitRealtime(0.5f); }, 0.125f, false, {4, 6}},
        WaitCase{"NextFrame", [] { return AwaitNextFrame(); }, 0.25f, false, {1, 6}},
        WaitCase{"NextFrameBegunInUpdate", [] { return AwaitNextFrame(); }, 0.25f, true, {2, 6}},
        WaitCase{"EndOfFrame", [] { return AwaitEndOfFrame(); }, 0.25f, false, {1, 11}},
        WaitCase{"EndOfFrameBegunInUpdate", [] { return AwaitEndOfFrame(); }, 0.25f, true, {1, 11}},
        WaitCase{
            "WaitUntilIsFirstCheckedAtTheNextPhaseSix", [] { return AwaitTrue(); }, 0.25f, false, {1, 6}},
        WaitCase{"WaitUntilBegunInUpdate", [] { return AwaitTrue(); }, 0.25f, true, {1, 6}}),
    [](const auto& p) { return std::string(p.param.name); });

using AwaitableTest = TaskFixture;

// A wait begun while a phase resumes tasks must not be picked up by the same pass, or a loop of
// such waits could keep the frame from going on. So b, begun in phase 6 of frame 1, runs in frame
// 2; c can still use phase 11 of frame 2, but d, begun in that phase, moves to frame 3, and e is
// first checked in phase 6 of frame 4.
TEST_F(AwaitableTest, WaitsBegunWhileAPhaseRunsAreLeftToTheNextOne) {
    auto body = [&]() -> Task<> {
        co_await NextFrame();
        Mark("a");
        co_await Delay(0);
        Mark("b");
        co_await EndOfFrame();
        Mark("c");
        co_await EndOfFrame();
        Mark("d");
        co_await WaitUntil([] { return true; });
        Mark("e");
    };
    Forget(body());
    Frames(5);
    EXPECT_EQ(WhenMarked("a"), (When{1, 6}));
    EXPECT_EQ(WhenMarked("b"), (When{2, 6}));
    EXPECT_EQ(WhenMarked("c"), (When{2, 11}));
    EXPECT_EQ(WhenMarked("d"), (When{3, 11}));
    EXPECT_EQ(WhenMarked("e"), (When{4, 6}));
}

TEST_F(AwaitableTest, WaitsDueTogetherResumeInTheOrderTheyFellDueThenBegan) {
    auto wait = [&](std::string name, auto awaitable) -> Task<> {
        co_await awaitable;
        Mark(name);
    };
    Forget(wait("one second", Delay(1.0f)));
    Forget(wait("half A", Delay(0.5f)));
    Forget(wait("real quarter", DelayRealtime(0.25f)));
    Forget(wait("half B", Delay(0.5f)));
    Forget(wait("next frame", NextFrame()));
    Frames(1, 1.0f);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"next frame@1", "real quarter@1", "half A@1", "half B@1",
                                                 "one second@1"}));
}

// Ten frames of 0.125 s pass 1.25 s of real time but no scaled time. Once the scale is back at 1,
// frames 11 and 12 supply the 0.25 s, hence {12, 6}.
TEST_F(AwaitableTest, ScaledDelaysStandStillAtTimeScaleZeroAndRealtimeOnesDoNot) {
    auto wait = [&](std::string name, auto awaitable) -> Task<> {
        co_await awaitable;
        Mark(name);
    };
    Time::SetTimeScale(0);
    Forget(wait("scaled", Delay(0.25f)));
    Forget(wait("real", DelayRealtime(0.25f)));
    Forget(wait("frame", NextFrame()));
    Frames(10, 0.125f);
    EXPECT_EQ(WhenMarked("real"), (When{2, 6}));
    EXPECT_EQ(WhenMarked("frame"), (When{1, 6}));
    EXPECT_FALSE(Marked("scaled"));
    Time::SetTimeScale(1);
    Frames(2, 0.125f);
    EXPECT_EQ(WhenMarked("scaled"), (When{12, 6}));
}

TEST_F(AwaitableTest, WaitUntilChecksOncePerPhaseSixAndResumesWhenTrue) {
    int checks = 0;
    bool open = false;
    // Update runs before phase 6 of the same frame, so open is true for the check in frame 3 and
    // for no other.
    probe->onUpdate = [&] { open = Time::FrameCount() == 3; };
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        Mark("open");
    };
    Forget(body());
    // Beginning the wait does not call the predicate; the first call comes in phase 6 of frame 1.
    EXPECT_EQ(checks, 0);
    Frames(5);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(WhenMarked("open"), (When{3, 6}));
}

// The predicate is called from the scheduler's phase 6, yet its exception has to surface in the
// waiting coroutine, where the catch around co_await can handle it.
TEST_F(AwaitableTest, AnExceptionFromAWaitUntilPredicateIsThrownByTheAwait) {
    std::string caught;
    auto body = [&]() -> Task<> {
        try {
            // The return type is spelled out because a lambda that only throws would deduce void.
            co_await WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
            Mark("caught");
        }
    };
    Forget(body());
    Frames(1);
    EXPECT_EQ(caught, "bad predicate");
    EXPECT_EQ(WhenMarked("caught"), (When{1, 6}));
}

TEST_F(AwaitableTest, AWaitUntilPredicateCanStartAndEndOtherWaits) {
    Task<> victim;
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] {
            victim = Task<>();  // ends a wait in the middle of the walk
            // Begun inside phase 6 of frame 1, so this NextFrame is due in frame 2. The fixture is
            // passed as a parameter, which the coroutine frame keeps; a capture would die with the
            // temporary closure.
            Forget([](TaskFixture* f) -> Task<> {
                co_await NextFrame();
                f->Mark("started by predicate");
            }(this));
            return true;
        });
        Mark("done");
    };
    Forget(body());
    // Assigning this after body has begun works because WaitUntil makes no check before frame 1,
    // so the predicate finds a live task to end.
    victim = []() -> Task<> { co_await Delay(100); }();  // its wait comes later in the walk
    Frames(2);
    EXPECT_EQ(WhenMarked("done"), (When{1, 6}));
    EXPECT_EQ(WhenMarked("started by predicate"), (When{2, 6}));
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
}

TEST_F(AwaitableTest, RunOnWorkerResumesOnTheMainThreadInPhaseSixWithTheResult) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workerThread, resumedThread;
    int result = 0;
    auto body = [&]() -> Task<> {
        result = co_await RunOnWorker([&] {
            workerThread = std::this_thread::get_id();
            return 6 * 7;
        });
        resumedThread = std::this_thread::get_id();
        Mark("resumed");
    };
    Forget(body());
    // Blocks until the job has finished, so that frame 1 is sure to find its result.
    tasks().WaitForWorkers();
    EXPECT_EQ(result, 0);  // the job is over, but the task waits for phase 6
    Frames(1);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(WhenMarked("resumed"), (When{1, 6}));
    EXPECT_NE(workerThread, mainThread);
    EXPECT_EQ(resumedThread, mainThread);
}

TEST_F(AwaitableTest, RunOnWorkerCarriesExceptionsBackAndRunsVoidFunctions) {
    std::string caught;
    bool ran = false;
    auto body = [&]() -> Task<> {
        co_await RunOnWorker([&] { ran = true; });
        Mark("void");
        try {
            co_await RunOnWorker([]() -> int { throw std::runtime_error("worker failed"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
            Mark("caught");
        }
    };
    Forget(body());
    tasks().WaitForWorkers();
    Frames(1);
    // The second job starts in phase 6 of frame 1, when the task moves on from the first await. It
    // needs its own wait for the workers, or the frame in which "caught" is marked would depend on
    // thread timing.
    tasks().WaitForWorkers();
    Frames(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(WhenMarked("void"), (When{1, 6}));
    EXPECT_EQ(caught, "worker failed");
    EXPECT_EQ(WhenMarked("caught"), (When{2, 6}));
}

}  // namespace
}  // namespace engine::tasktest
