/*
 * Checks that a routine, a task tied to a component, ends when its owner is disabled, deactivated
 * or destroyed, or when the token returned by StartRoutine is cancelled. The counting routine adds
 * one per frame, so the tests step frames, stop the routine and see whether the count still moves.
 * The rest covers tasks started inside a routine, an inactive owner, exceptions, and the callbacks
 * that routines hold on their owner's tokens.
 */
#include "engine/task/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/task/Awaitables.h"
#include "tests/engine/task/TaskTestSupport.h"

namespace engine::tasktest {
namespace {

// Counts the frames its routine has seen, through `this`, so a routine running on after the counter died is a
// use-after-free that the sanitizer build reports.
class Counter : public Component {
public:
    int ticks = 0;
    int* seen = nullptr;  // outlives the component

    CancelToken StartCounting() {
        return StartRoutine(this, [this]() -> Task<> {
            // The loop has no exit condition; it ends when a cancelled NextFrame throws
            // TaskCanceled out of it.
            for (;;) {
                co_await NextFrame();
                ++ticks;
                ++*seen;
            }
        });
    }
};

class RoutineTest : public TaskFixture {
protected:
    Counter* MakeCounter() {
        object = GameObject::Create("counter");
        auto* counter = object->AddComponent<Counter>();
        counter->seen = &seen;
        return counter;
    }
    GameObject* object = nullptr;
    int seen = 0;
};

TEST_F(RoutineTest, RunsUntilItsComponentIsDisabledAndStartsAgainAfterReenabling) {
    Counter* counter = MakeCounter();
    counter->StartCounting();
    Frames(3);
    EXPECT_EQ(counter->ticks, 3);
    counter->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(counter->ticks, 3);
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);

    counter->SetEnabled(true);
    // Enabling the component does not bring back the old routine, whose task is gone, so a new one
    // is started. ticks goes on from 3 and reaches 5 after two frames.
    counter->StartCounting();
    Frames(2);
    EXPECT_EQ(counter->ticks, 5);
}

struct StopCase {
    const char* name;
    std::function<void(Counter*, GameObject*, CancelToken&)> stop;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopsTheRoutineWithoutTouchingItsOwnerAgain) {
    Counter* counter = MakeCounter();
    CancelToken routine = counter->StartCounting();
    Frames(2);
    GetParam().stop(counter, object, routine);
    Frames(1);  // deferred destruction happens at the end of this frame
    // Only seen is read from here on, because counter and object may point to destroyed objects by
    // now.
    const int afterStop = seen;
    Frames(3);
    EXPECT_EQ(seen, afterStop);
    // Two frames were counted before the stop. With deferred destruction the routine may still see
    // the frame in which its owner dies, so a third count is allowed.
    EXPECT_LE(afterStop, 3);
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
    EXPECT_TRUE(log().Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, RoutineStopTest,
    ::testing::Values(
        StopCase{"DisableComponent", [](Counter* c, GameObject*, CancelToken&) { c->SetEnabled(false); }},
        StopCase{"DestroyComponent", [](Counter* c, GameObject*, CancelToken&) { Destroy(c); }},
        StopCase{"DestroyGameObject", [](Counter*, GameObject* o, CancelToken&) { Destroy(o); }},
        StopCase{"DeactivateGameObject", [](Counter*, GameObject* o, CancelToken&) { o->SetActive(false); }},
        StopCase{"CancelTheReturnedToken", [](Counter*, GameObject*, CancelToken& tok) { tok.Cancel(); }}),
    [](const auto& p) { return std::string(p.param.name); });

// The inner task was started while the routine ran and so shares its token; a task forgotten
// outside the routine would go on counting.
TEST_F(RoutineTest, TasksStartedByARoutineStopWithIt) {
    Counter* counter = MakeCounter();
    int childTicks = 0;
    StartRoutine(counter, [&]() -> Task<> {
        // Parameters live in the frame; a temporary closure's captures would not.
        Forget([](int* ticks) -> Task<> {
            for (;;) {
                co_await NextFrame();
                ++*ticks;
            }
        }(&childTicks));
        // Keeps the routine waiting beyond the test's frames, so that disabling the component is
        // what ends it.
        co_await Delay(100);
    });
    Frames(2);
    EXPECT_EQ(childTicks, 2);
    counter->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(childTicks, 2);
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
}

// The body must not even be called. The caller gets a token that is already cancelled, so code
// that keeps it sees the routine as over.
TEST_F(RoutineTest, AnInactiveOwnerStartsNothing) {
    Counter* counter = MakeCounter();
    object->SetActive(false);
    bool called = false;
    CancelToken token = StartRoutine(counter, [&]() -> Task<> {
        called = true;
        co_return;
    });
    EXPECT_FALSE(called);
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "StartRoutine: counter is not active"));
}

// Each routine puts one callback on the component's token and one on the object's, so 100 routines
// give 100 on both. They must go when the routine ends, not when the owner dies, or a long-lived
// object that starts many short routines would pile them up.
TEST_F(RoutineTest, FinishedRoutinesLeaveNoCallbacksOnTheirOwnersTokens) {
    Counter* counter = MakeCounter();
    for (int i = 0; i < 100; ++i) StartRoutine(counter, []() -> Task<> { co_await NextFrame(); });
    EXPECT_EQ(counter->RoutineToken().CallbackCount(), 100u);
    EXPECT_EQ(object->DestroyToken().CallbackCount(), 100u);
    Frames(1);
    EXPECT_EQ(counter->RoutineToken().CallbackCount(), 0u);
    EXPECT_EQ(object->DestroyToken().CallbackCount(), 0u);
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
}

// A routine has no awaiter to hand the exception to, so it is logged with the same text as one
// from a forgotten task.
TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    Counter* counter = MakeCounter();
    StartRoutine(counter, []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    });
    Frames(2);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Unhandled exception in task: routine broke"));
    EXPECT_EQ(tasks().LiveTaskCount(), 0u);
}

}  // namespace
}  // namespace engine::tasktest
