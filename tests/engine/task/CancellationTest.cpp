/*
 * Checks how cancelling a token ends the tasks that run under it. WithToken starts a task with a
 * token, tasks started while it runs share that token, and a cancelled wait throws TaskCanceled
 * out of co_await, which most test coroutines catch and record with Mark. Cancel itself resumes
 * nothing: a waiting task unwinds in the next phase the scheduler runs, whereas a new await under
 * an already cancelled token throws at once. Several tests end by checking that no live task, wait
 * or token callback is left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/task/Awaitables.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCanceled.h"
#include "tests/engine/task/TaskTestSupport.h"

namespace engine::tasktest {
namespace {

// Waits on `awaitable`; marks "T" when the wait throws TaskCanceled, "after" when it ends normally.
template <typename A>
Task<> WaitAndMark(TaskFixture* f, A awaitable) {
    try {
        co_await awaitable;
        f->Mark("after");
    } catch (const TaskCanceled&) {
        f->Mark("T");
    }
}

enum class CancelAt { BetweenFrames, InUpdate, InLateUpdate };
struct CancelPointCase {
    const char* name;
    CancelAt at;
    When resumed;
};

class CancelPointTest : public TaskFixture, public ::testing::WithParamInterface<CancelPointCase> {};

// Delay(100) cannot run out within the three frames, so only the cancellation can end it. A cancel
// before frame 1 or in its Update is delivered in phase 6 of frame 1. In LateUpdate that phase has
// passed, so the task unwinds in phase 11 of the same frame instead of waiting for frame 2.
TEST_P(CancelPointTest, AWaitingTaskResumesAtTheSchedulersNextPhaseNeverInsideCancel) {
    CancelToken token;
    Forget(WithToken(token, [this] { return WaitAndMark(this, Delay(100)); }));
    bool markedInsideCancel = false;
    auto cancel = [&] {
        token.Cancel();
        // Sampled as soon as Cancel returns, which shows whether the task ran inside the call.
        markedInsideCancel = Marked("T");
    };
    switch (GetParam().at) {
        case CancelAt::BetweenFrames:
            cancel();
            break;
        case CancelAt::InUpdate:
            probe->onUpdate = [&] {
                if (Time::FrameCount() == 1) cancel();
            };
            break;
        case CancelAt::InLateUpdate:
            probe->onLateUpdate = [&] {
                if (Time::FrameCount() == 1) cancel();
            };
            break;
    }
    Frames(3);
    EXPECT_FALSE(markedInsideCancel);
    EXPECT_EQ(WhenMarked("T"), GetParam().resumed);
    EXPECT_FALSE(Marked("after"));
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
    // The token outlives the task here, so the task must have taken its callback off again.
    EXPECT_EQ(token.CallbackCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Tasks, CancelPointTest,
                         ::testing::Values(CancelPointCase{"BetweenFrames", CancelAt::BetweenFrames, {1, 6}},
                                           CancelPointCase{"InUpdate", CancelAt::InUpdate, {1, 6}},
                                           CancelPointCase{"InLateUpdate", CancelAt::InLateUpdate, {1, 11}}),
                         [](const auto& p) { return std::string(p.param.name); });

struct CancelWaitCase {
    const char* name;
    // The cases are built outside any test, so the fixture to mark on comes in as an argument.
    std::function<Task<>(TaskFixture*)> start;
};

class CancelEveryWaitTest : public TaskFixture, public ::testing::WithParamInterface<CancelWaitCase> {};

// One frame passes before the cancel so that a wait is pending; the next phase 6 must then deliver
// TaskCanceled. That gives {2, 6} for every case, whatever the task was waiting for.
TEST_P(CancelEveryWaitTest, UnwindsTheTaskWithTaskCanceled) {
    CancelToken token;
    Forget(WithToken(token, [this] { return GetParam().start(this); }));
    Frames(1);
    token.Cancel();
    Frames(1);
    // In the RunOnWorker case the task can unwind while its job is still running; this lets the
    // job finish before the counts are read.
    tasks().WaitForWorkers();
    EXPECT_EQ(WhenMarked("T"), (When{2, 6}));
    EXPECT_FALSE(Marked("after"));
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
    EXPECT_EQ(tasks().WaitCount(), 0u);
}

// The predicate of WaitUntilThatIsTrueToo turns true in frame 2, the very frame in which the
// cancellation is delivered, and the cancellation must win.
INSTANTIATE_TEST_SUITE_P(
    Tasks, CancelEveryWaitTest,
    ::testing::Values(
        CancelWaitCase{"Delay", [](TaskFixture* f) { return WaitAndMark(f, Delay(100)); }},
        CancelWaitCase{"DelayRealtime", [](TaskFixture* f) { return WaitAndMark(f, DelayRealtime(100)); }},
        CancelWaitCase{"WaitUntil",
                       [](TaskFixture* f) { return WaitAndMark(f, WaitUntil([] { return false; })); }},
        CancelWaitCase{
            "WaitUntilThatIsTrueToo",
            [](TaskFixture* f) { return WaitAndMark(f, WaitUntil([] { return Time::FrameCount() >= 2; })); }},
        CancelWaitCase{"NextFrameInALoop",
                       [](TaskFixture* f) -> Task<> {
                           // The try encloses the whole loop so that the exception ends it. With
                           // the try inside, each new await under the cancelled token would throw
                           // at once and the loop would never end.
                           try {
                               for (;;) co_await NextFrame();
                           } catch (const TaskCanceled&) {
                               f->Mark("T");
                           }
                       }},
        CancelWaitCase{"RunOnWorker",
                       [](TaskFixture* f) -> Task<> {
                           // Still waiting for phase 6 when cancelled, although the job may be over.
                           co_await NextFrame();
                           co_await WaitAndMark(f, RunOnWorker([] { return 1; }));
                       }}),
    [](const auto& p) { return std::string(p.param.name); });

using CancellationTest = TaskFixture;

// The child resumes in phase 6 of frame 1 and starts the grandchild, whose NextFrame is due in
// frame 2. The cancel comes between the two frames, so the grandchild marks T and not "after",
// although its wait was due in that phase anyway. The child has no catch: TaskCanceled leaves its
// Delay and passes through co_await child() into the parent within the same phase.
TEST_F(CancellationTest, TasksStartedByATaskInheritItsTokenAndACanceledChildRethrowsInTheParent) {
    CancelToken token;
    std::string parentSaw;
    auto grandchild = [this]() -> Task<> { co_await WaitAndMark(this, NextFrame()); };
    auto child = [&]() -> Task<int> {
        co_await NextFrame();
        Forget(grandchild());  // started while the child runs: same token
        co_await Delay(100);
        co_return 1;
    };
    auto parent = [&]() -> Task<> {
        try {
            co_await child();
            parentSaw = "value";
        } catch (const TaskCanceled&) {
            parentSaw = "canceled";
            Mark("parent");
        }
    };
    Forget(WithToken(token, parent));
    Frames(1);
    token.Cancel();
    Frames(1);
    EXPECT_EQ(parentSaw, "canceled");
    EXPECT_EQ(WhenMarked("parent"), (When{2, 6}));
    EXPECT_EQ(WhenMarked("T"), (When{2, 6}));  // the grandchild
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
}

// save runs under None, so the cancel before frame 1 does not reach its 0.5 s delay, which ends in
// frame 2. This suits work that must be completed once it has begun.
TEST_F(CancellationTest, WithTokenNoneOutlivesTheCallersCancellation) {
    CancelToken token;
    std::string parentSaw;
    auto save = [this]() -> Task<int> {
        co_await Delay(0.5f);
        Mark("saved");
        co_return 1;
    };
    auto parent = [&]() -> Task<> {
        try {
            co_await WithToken(CancelToken::None(), save);
            parentSaw = "value";
        } catch (const TaskCanceled&) {
            parentSaw = "canceled";
            Mark("parent");
        }
    };
    Forget(WithToken(token, parent));
    token.Cancel();
    Frames(3);
    EXPECT_EQ(WhenMarked("saved"), (When{2, 6}));
    // The parent waited for its child, then its own cancellation took over from the value.
    EXPECT_EQ(parentSaw, "canceled");
    EXPECT_EQ(WhenMarked("parent"), (When{2, 6}));
}

// Both delays would end in frame 2, so a cancel that spread to the other token, or missed its own
// task, would show here.
TEST_F(CancellationTest, AnExplicitTokenStopsOnlyItsTask) {
    CancelToken first, second;
    Forget(WithToken(first, [this]() -> Task<> {
        co_await Delay(0.5f);
        Mark("first");
    }));
    Forget(WithToken(second, [this]() -> Task<> {
        co_await Delay(0.5f);
        Mark("second");
    }));
    first.Cancel();
    Frames(2);
    EXPECT_FALSE(Marked("first"));
    EXPECT_EQ(WhenMarked("second"), (When{2, 6}));
}

// The await throws inside the Forget call, before any frame, which is why the mark is {0, 0}. No
// wait is registered, so a later phase has nothing to resume.
TEST_F(CancellationTest, AwaitingWithACanceledTokenThrowsAtOnce) {
    CancelToken token;
    token.Cancel();
    Forget(WithToken(token, [this] { return WaitAndMark(this, NextFrame()); }));
    EXPECT_EQ(WhenMarked("T"), (When{0, 0}));
    EXPECT_EQ(tasks().WaitCount(), 0u);
}

// immediate() is finished by the time it is awaited, so the await would not need to suspend and no
// phase could deliver the cancellation. The await itself has to look at the token, or the task
// would carry on to "after".
TEST_F(CancellationTest, ACanceledTaskDoesNotGoOnPastAChildThatFinishedAtOnce) {
    CancelToken token;
    auto immediate = []() -> Task<int> { co_return 1; };
    auto body = [&]() -> Task<> {
        // Cancelling its own token does not interrupt the running task here; the exception comes
        // at the co_await below.
        token.Cancel();
        try {
            co_await immediate();
            Mark("after");
        } catch (const TaskCanceled&) {
            Mark("T");
        }
    };
    Forget(WithToken(token, body));
    EXPECT_EQ(WhenMarked("T"), (When{0, 0}));
}

// TaskCanceled is the normal end of a cancelled task, so it may leave the coroutine uncaught
// without producing an error line.
TEST_F(CancellationTest, AForgottenTaskEndingInTaskCanceledLogsNothing) {
    CancelToken token;
    Forget(WithToken(token, []() -> Task<> { co_await Delay(10); }));
    token.Cancel();
    Frames(1);
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
    EXPECT_TRUE(log().Lines().empty());
}

}  // namespace
}  // namespace engine::tasktest
