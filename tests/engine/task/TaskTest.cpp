/*
 * Checks the life of a Task from its start to the release of its frame: when the body runs, how
 * values and exceptions reach the awaiter, and who destroys the coroutine frame. A task starts
 * when its function is called and runs to its first real suspension; awaiting one that is already
 * finished continues without a pause. A Task object owns its frame until it is dropped or handed
 * to Forget, after which the frame frees itself at its end. LiveTaskCount includes finished tasks
 * that are still held, which lets the tests catch frames that are kept too long.
 */
#include "engine/task/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/task/Awaitables.h"
#include "tests/engine/task/TaskTestSupport.h"

namespace engine::tasktest {
namespace {

// Finishes inside the call without suspending, so awaiting it takes the path for tasks that are
// already done.
Task<int> Immediate() {
    co_return 1;
}

Task<long long> SumImmediates(int count) {
    long long sum = 0;
    // The task made in each round is a temporary that dies at the end of the statement, so
    // finished frames do not pile up.
    for (int i = 0; i < count; ++i) sum += co_await Immediate();
    co_return sum;
}

// The tests that step frames without giving a dt need a default step of at least 0.25 s and under
// 0.5 s: a 0.25 s delay must end after one frame, a 0.5 s delay after two.
Task<int> After(float seconds, int value) {
    co_await Delay(seconds);
    co_return value;
}

// The message is taken by value because it is read after the delay; a reference to the caller's
// temporary would dangle by then.
Task<int> ThrowAfter(float seconds, std::string message) {
    co_await Delay(seconds);
    throw std::runtime_error(message);
}

using TaskTest = TaskFixture;

TEST_F(TaskTest, StartsAtOnceAndRunsUntilItsFirstSuspension) {
    auto body = [&]() -> Task<> {
        Mark("start");
        co_await NextFrame();
        Mark("resumed");
    };
    Task<> task = body();
    // {0, 0} stands for a mark made before any frame, here during the call to body() itself.
    EXPECT_EQ(WhenMarked("start"), (When{0, 0}));
    EXPECT_FALSE(task.IsDone());
    Frames(1);
    EXPECT_EQ(WhenMarked("resumed"), (When{1, 6}));
    EXPECT_TRUE(task.IsDone());
}

// If each await resumed its parent through a nested call, a million of them would exhaust the
// stack. The one live task at the end is the finished sum, still held by `task`.
TEST_F(TaskTest, AMillionImmediateAwaitsDoNotGrowTheStack) {
    Task<long long> task = SumImmediates(1'000'000);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 1'000'000);
    EXPECT_EQ(tasks().LiveTaskCount(), 1u);
}

// The second delay begins in phase 6 of frame 1 and counts frames 2 and 3, so b is marked in frame
// 3. root continues in that same phase, with no extra frame per level. a * 10 + b keeps the two
// values apart: 1 and 2 give 12.
TEST_F(TaskTest, ValuesFlowUpAChainAndEachLevelContinuesInTheSamePhase) {
    auto middle = [&]() -> Task<int> {
        int a = co_await After(0.25f, 1);
        Mark("a");
        int b = co_await After(0.5f, 2);
        Mark("b");
        co_return a * 10 + b;
    };
    int result = 0;
    auto root = [&]() -> Task<> {
        result = co_await middle();
        Mark("root");
    };
    Task<> task = root();
    Frames(3);
    EXPECT_EQ(result, 12);
    EXPECT_EQ(WhenMarked("a"), (When{1, 6}));
    EXPECT_EQ(WhenMarked("b"), (When{3, 6}));
    EXPECT_EQ(WhenMarked("root"), (When{3, 6}));
    EXPECT_EQ(tasks().LiveTaskCount(), 1u);  // only the finished root, held by `task`
}

// chain(500) calls itself down to depth 0 before anything suspends, so 501 tasks wait at once, one
// for each depth from 500 to 0. When the innermost NextFrame ends, the parents finish one after
// another in the same phase, each adding 1, which gives 500.
TEST_F(TaskTest, AChainOfTasksFinishingTogetherEndsInOnePhase) {
    // A std::function, since a lambda held in an auto variable cannot name itself in its own body.
    std::function<Task<int>(int)> chain = [&](int depth) -> Task<int> {
        if (depth == 0) {
            co_await NextFrame();
            co_return 0;
        }
        co_return 1 + co_await chain(depth - 1);
    };
    Task<int> task = chain(500);
    EXPECT_EQ(tasks().LiveTaskCount(), 501u);
    Frames(1);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 500);
    EXPECT_EQ(tasks().LiveTaskCount(), 1u);
}

// The error crosses two awaits, one in middle and one in root. Because root catches it, it counts
// as observed and nothing is logged.
TEST_F(TaskTest, ExceptionsReachTheAwaiterThroughEveryLevel) {
    auto middle = [&]() -> Task<int> { co_return 1 + co_await ThrowAfter(0.25f, "deep"); };
    std::string caught;
    auto root = [&]() -> Task<> {
        try {
            co_await middle();
            Mark("not reached");
        } catch (const std::runtime_error& e) {
            caught = e.what();
            Mark("caught");
        }
    };
    Task<> task = root();
    Frames(2);
    EXPECT_EQ(caught, "deep");
    EXPECT_EQ(WhenMarked("caught"), (When{1, 6}));
    EXPECT_FALSE(Marked("not reached"));
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(TaskTest, AnImmediateExceptionIsThrownByTheAwaitAtOnce) {
    auto thrower = []() -> Task<int> {
        throw std::runtime_error("now");
        // Not reached, but the co_return is what makes this lambda a coroutine. Without it the
        // throw would leave the call to thrower() as in a plain function instead of being kept in
        // a task for the await.
        co_return 0;
    };
    std::string caught;
    auto root = [&]() -> Task<> {
        try {
            co_await thrower();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Task<> task = root();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(caught, "now");
}

// early ends in frame 1 and keeps its result. root starts between frames and gets the value
// without suspending, hence the mark {2, 0}, which lies outside any phase.
TEST_F(TaskTest, AwaitingAFinishedTaskContinuesAtOnce) {
    Task<int> early = After(0.25f, 7);
    Frames(2);
    ASSERT_TRUE(early.IsDone());
    int got = 0;
    auto root = [&]() -> Task<> {
        got = co_await early;
        Mark("got");
    };
    Task<> task = root();
    EXPECT_EQ(got, 7);
    EXPECT_EQ(WhenMarked("got"), (When{2, 0}));
}

// Both delays run side by side from the moment the tasks are created, so the total is 0.5 s and
// not 0.75 s.
TEST_F(TaskTest, TwoTasksStartedTogetherCanBeAwaitedInEitherOrder) {
    int sum = 0;
    auto root = [&]() -> Task<> {
        Task<int> slow = After(0.5f, 1);
        Task<int> fast = After(0.25f, 2);
        sum += co_await slow;  // fast finishes meanwhile and is then awaited at once
        Mark("slow");
        sum += co_await fast;
        Mark("fast");
    };
    Task<> task = root();
    Frames(2);
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(WhenMarked("slow"), (When{2, 6}));
    EXPECT_EQ(WhenMarked("fast"), (When{2, 6}));
}

// A unique_ptr cannot be copied, so this compiles only if the result is moved all the way from
// co_return to got.
TEST_F(TaskTest, MoveOnlyResultsAreMovedToTheAwaiter) {
    auto make = []() -> Task<std::unique_ptr<int>> {
        co_await NextFrame();
        co_return std::make_unique<int>(5);
    };
    std::unique_ptr<int> got;
    auto root = [&]() -> Task<> { got = co_await make(); };
    Task<> task = root();
    Frames(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, 5);
}

// Result does not wait: it throws std::logic_error while the task is unfinished, and also on a
// default-constructed Task, which holds no task at all.
TEST_F(TaskTest, ResultOfAnUnfinishedTaskIsAProgrammingError) {
    Task<int> task = After(1, 3);
    EXPECT_THROW(task.Result(), std::logic_error);
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.Result(), std::logic_error);
}

// flag lives in the coroutine frame, so its destructor shows when the frame goes. Assigning an
// empty Task must destroy the frame at once and withdraw its wait; the three frames afterwards run
// past the 0.25 s at which a leftover wait would have resumed a frame that no longer exists.
TEST_F(TaskTest, DroppingATaskDestroysItsSuspendedFrameWithoutResumingIt) {
    bool destroyed = false;
    auto body = [&]() -> Task<> {
        DestroyFlag flag{&destroyed};
        co_await Delay(0.25f);
        Mark("resumed");
    };
    Task<> task = body();
    EXPECT_EQ(tasks().WaitCount(), 1u);
    task = Task<>();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(tasks().WaitCount(), 0u);
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
    Frames(3);
    EXPECT_FALSE(Marked("resumed"));
}

TEST_F(TaskTest, ATaskThatDropsItsOwnTaskObjectRunsOnAndFreesItself) {
    Task<> holder;
    auto body = [&]() -> Task<> {
        co_await NextFrame();
        holder = Task<>();  // the frame is running: it is detached, not destroyed
        Mark("dropped");
        // The detached task can suspend and resume again with no Task object holding it, and frees
        // itself at its end like a forgotten one.
        co_await NextFrame();
        Mark("end");
    };
    holder = body();
    Frames(2);
    EXPECT_EQ(WhenMarked("dropped"), (When{1, 6}));
    EXPECT_EQ(WhenMarked("end"), (When{2, 6}));
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
}

// The waiter must not run while shared is being destroyed, as its code would then execute in the
// middle of the assignment below. The scheduler resumes it in the next phase 6 instead, with
// TaskCanceled because no value will ever come.
TEST_F(TaskTest, AwaitingATaskThatIsDestroyedMeanwhileThrowsTaskCanceled) {
    Task<int> shared = After(1, 1);
    std::string outcome;
    auto waiter = [&]() -> Task<> {
        try {
            co_await shared;
            outcome = "value";
        } catch (const TaskCanceled&) {
            outcome = "canceled";
            Mark("canceled");
        }
    };
    Task<> task = waiter();
    Frames(1);
    shared = Task<int>();
    EXPECT_EQ(outcome, "");  // never inside the destruction
    Frames(1);
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(WhenMarked("canceled"), (When{2, 6}));
}

TEST_F(TaskTest, AForgottenTaskFreesItsFrameWhenItEnds) {
    bool destroyed = false;
    auto body = [&]() -> Task<> {
        // The flag shows that the body's locals were destroyed at its end; the live count below
        // shows that the task itself is gone too.
        DestroyFlag flag{&destroyed};
        co_await Delay(0.5f);
        Mark("end");
    };
    Forget(body());
    EXPECT_EQ(tasks().LiveTaskCount(), 1u);
    Frames(1);
    EXPECT_FALSE(destroyed);
    Frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(WhenMarked("end"), (When{2, 6}));
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
}

struct EscapeCase {
    const char* name;
    std::function<Task<>()> body;
    int frames;          // stepped after Forget
    const char* logged;  // expected error line, or null for none
};

class ForgottenTaskExceptionTest : public TaskFixture, public ::testing::WithParamInterface<EscapeCase> {};

// Count rules out a second report, such as one at the failure and another when the frame is freed;
// Contains checks the level as well.
TEST_P(ForgottenTaskExceptionTest, IsLoggedOnceAsAnErrorExceptTaskCanceled) {
    Forget(GetParam().body());
    Frames(GetParam().frames);
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
    if (GetParam().logged) {
        EXPECT_EQ(log().Count(GetParam().logged), 1);
        EXPECT_TRUE(log().Contains(LogLevel::Error, GetParam().logged));
    } else {
        EXPECT_TRUE(log().Lines().empty());
    }
}

// BeforeItsFirstAwait steps no frames: its body has already failed when Forget receives the task,
// so the error has to be logged there. NotAStdException throws an int, which has no what(), and so
// gets a fixed text.
INSTANTIATE_TEST_SUITE_P(Tasks, ForgottenTaskExceptionTest,
                         ::testing::Values(EscapeCase{"BeforeItsFirstAwait",
                                                      []() -> Task<> {
                                                          throw std::runtime_error("early");
                                                          // Makes the lambda a coroutine, as it contains no
                                                          // other co_ keyword.
                                                          co_return;
                                                      },
                                                      0, "Unhandled exception in task: early"},
                                           EscapeCase{"AfterAnAwait",
                                                      []() -> Task<> {
                                                          co_await NextFrame();
                                                          throw std::runtime_error("late");
                                                      },
                                                      1, "Unhandled exception in task: late"},
                                           EscapeCase{"FromAnAwaitedChild",
                                                      []() -> Task<> { co_await ThrowAfter(0.25f, "child"); },
                                                      1, "Unhandled exception in task: child"},
                                           EscapeCase{"NotAStdException",
                                                      []() -> Task<> {
                                                          co_await NextFrame();
                                                          throw 42;
                                                      },
                                                      1, "Unhandled exception in task: unknown exception"},
                                           EscapeCase{"TaskCanceled",
                                                      []() -> Task<> {
                                                          co_await NextFrame();
                                                          throw TaskCanceled();
                                                      },
                                                      1, nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

// A task that is still held may yet be awaited, so its failure is not logged when it happens.
// Dropping the Task is the last chance to report it, and the text differs from the one for
// forgotten tasks.
TEST_F(TaskTest, AFailedTaskDroppedUnawaitedLogsItsException) {
    Task<int> task = ThrowAfter(0.25f, "ignored");
    Frames(1);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(log().Lines().empty());
    task = Task<int>();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Unobserved exception in task: ignored"));
}

class ShutdownTest : public TaskFixture {};

// Keeps a task inside a component, so that its owner is itself destroyed while the world is torn
// down.
class TaskHolder : public Component {
public:
    Task<> task;
};

TEST_F(ShutdownTest, DestroysEveryWaitingFrameWithoutResumingIt) {
    int destroyed = 0;
    struct Count {
        int* n;
        // Runs once for each destroyed frame that holds a Count.
        ~Count() { ++*n; }
    };
    auto wait = [&](auto awaitable) -> Task<> {
        Count count{&destroyed};
        co_await awaitable;
        Mark("resumed");
    };
    auto parent = [&]() -> Task<> {
        Count count{&destroyed};
        co_await wait(Delay(100));
        Mark("resumed");
    };
    Forget(wait(Delay(100)));
    Forget(wait(DelayRealtime(100)));
    Forget(wait(WaitUntil([] { return false; })));
    Forget(wait(EndOfFrame()));
    Forget(parent());
    Task<> owned = wait(NextFrame());
    auto* holder = GameObject::Create("holder")->AddComponent<TaskHolder>();
    holder->task = wait(Delay(100));
    Task<> pending = wait(Delay(100));
    Task<> dependent = [](Task<>& on) -> Task<> { co_await on; }(pending);
    // Four forgotten waits, parent with its child, owned, the holder's task, pending and dependent
    // make 4 + 2 + 1 + 1 + 1 + 1 = 10. dependent has no Count, so only 9 destructors are counted
    // below.
    EXPECT_EQ(tasks().LiveTaskCount(), 10u);

    // The teardown happens while the test's locals are still alive, which the Count destructors
    // need, as they write to destroyed.
    world_.reset();
    EXPECT_EQ(destroyed, 9);
    EXPECT_FALSE(Marked("resumed"));
    // These Task objects outlive the world, so they must have let go of their frames, or their own
    // destructors would reach for frames that are already destroyed.
    EXPECT_FALSE(owned.IsValid());
    EXPECT_FALSE(pending.IsValid());
    EXPECT_FALSE(dependent.IsValid());
}

}  // namespace
}  // namespace engine::tasktest
