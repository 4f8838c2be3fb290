/*
 * Checks in what order an FSM runs the hooks of its states' actions, and what it does with
 * unknown, duplicate or foreign states, events and actions. Each test builds states in the
 * fixture's machine, attaches RecordingActions to them and compares the list of calls. An action
 * writes one entry before its extra work and one after it, so a state change made from inside a
 * hook shows up nested between the two.
 */
#include "framework/FSM/FSM.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Common::FSM::FSM;
using Common::FSM::FSMAction;
using Common::FSM::FSMState;

// Records "<tag>.<hook>" for every hook; a test may give it extra work for OnEnter or OnUpdate.
class RecordingAction : public FSMAction {
public:
    RecordingAction(FSMState* _owner, std::string _tag, std::vector<std::string>& _calls)
        : FSMAction(_owner), tag(std::move(_tag)), calls(_calls) {}

    void OnEnter() override { Record("OnEnter", onEnter); }
    void OnUpdate() override { Record("OnUpdate", onUpdate); }
    void OnLateUpdate() override { Record("OnLateUpdate", nullptr); }
    void OnFixedUpdate() override { Record("OnFixedUpdate", nullptr); }
    void OnExit() override { Record("OnExit", nullptr); }

    std::function<void()> onEnter, onUpdate;

private:
    void Record(const char* hook, const std::function<void()>& extra) {
        calls.push_back(tag + "." + hook);
        if (extra) extra();
        calls.push_back(tag + "." + hook + " done");
    }
    std::string tag;
    // A reference into the fixture, so the list has to outlive every action that writes to it.
    std::vector<std::string>& calls;
};

class FsmTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::AddSink(log); }
    void TearDown() override { engine::Log::RemoveSink(log); }

    // Creates an action owned by `state`, appends it there and returns it, so that a test can
    // still set onEnter or onUpdate.
    std::shared_ptr<RecordingAction> Add(FSMState* state, const std::string& tag) {
        auto action = std::make_shared<RecordingAction>(state, tag, calls);
        state->AddAction(action);
        return action;
    }
    using Calls = std::vector<std::string>;

    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    // Declared before `fsm`, so it is destroyed after the machine and the actions writing to it.
    Calls calls;
    FSM fsm{"FishFSM"};
};

TEST_F(FsmTest, ADuplicateStateIdIsRefusedAndTheFirstStateKept) {
    FSMState* first = fsm.AddState(3);
    FSMState* other = fsm.AddState(4);
    first->AddTransition(100, other);
    Add(first, "A");
    // The second AddState returns null and leaves the first state alone: its action still runs on
    // Start, and its transition still resolves.
    EXPECT_EQ(fsm.AddState(3), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "The FSM already contains: 3"));
    fsm.Start(3);
    EXPECT_EQ(calls, (Calls{"A.OnEnter", "A.OnEnter done"}));
    EXPECT_EQ(fsm.ResolveTransition(100), other);
}

TEST_F(FsmTest, StartingAnUnknownStateChangesNothing) {
    FSMState* s0 = fsm.AddState(0);
    Add(s0, "A");
    fsm.Start(7);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "The FSM doesn't contain: 7"));
    // There is no current state until a Start succeeds, and asking for one throws. Update, by
    // contrast, does nothing in that condition.
    EXPECT_THROW(fsm.GetCurrentState(), std::logic_error);  // still unstarted
    fsm.Update();
    EXPECT_TRUE(calls.empty());

    fsm.Start(0);
    calls.clear();
    // On a running machine an unknown id is refused before anything is left, so no OnExit is
    // recorded.
    fsm.Start(7);
    EXPECT_EQ(fsm.GetCurrentState(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(FsmTest, StartOnARunningMachineLeavesThenEnters) {
    Add(fsm.AddState(0), "A");
    Add(fsm.AddState(1), "B");
    fsm.Start(0);
    calls.clear();
    fsm.Start(1);
    EXPECT_EQ(calls, (Calls{"A.OnExit", "A.OnExit done", "B.OnEnter", "B.OnEnter done"}));
    EXPECT_EQ(fsm.GetCurrentState(), 1);
}

TEST_F(FsmTest, AnEventWithoutTransitionIsLoggedAndRunsNoHook) {
    Add(fsm.AddState(0), "A");
    fsm.Start(0);
    calls.clear();
    // Logged as a warning and otherwise ignored; the state is not left and entered again.
    fsm.SendEvent(101);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "The current state 0 of FSM FishFSM has no transition for event 101"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(fsm.GetCurrentState(), 0);
}

TEST_F(FsmTest, AnActionThatChangesTheStateEndsThePass) {
    FSMState* s0 = fsm.AddState(0);
    FSMState* s1 = fsm.AddState(1);
    s0->AddTransition(100, s1);
    Add(s0, "A");
    auto b = Add(s0, "B");
    Add(s0, "C");
    Add(s1, "D");
    // SendEvent makes the whole change before it returns, inside B's OnUpdate.
    b->onUpdate = [s0] { s0->SendEvent(100); };
    fsm.Start(0);
    calls.clear();
    fsm.Update();
    // Every action of the old state is left, including C, which never got its update. D is entered
    // but not updated in the same pass, and B's own hook finishes last.
    EXPECT_EQ(calls, (Calls{"A.OnUpdate", "A.OnUpdate done", "B.OnUpdate", "A.OnExit", "A.OnExit done",
                            "B.OnExit", "B.OnExit done", "C.OnExit", "C.OnExit done", "D.OnEnter",
                            "D.OnEnter done", "B.OnUpdate done"}));
    EXPECT_EQ(fsm.GetCurrentState(), 1);
}

TEST_F(FsmTest, AnEventSentOnEnterEndsTheEnterPass) {
    FSMState* s0 = fsm.AddState(0);
    FSMState* s1 = fsm.AddState(1);
    s0->AddTransition(100, s1);
    auto a = Add(s0, "A");
    Add(s0, "B");
    a->onEnter = [s0] { s0->SendEvent(100); };
    fsm.Start(0);
    // B is left although it was never entered, because the change came before its turn. An OnExit
    // therefore cannot assume that its OnEnter has run. State 1 has no actions, so its entry
    // leaves no trace.
    EXPECT_EQ(calls, (Calls{"A.OnEnter", "A.OnExit", "A.OnExit done", "B.OnExit", "B.OnExit done",
                            "A.OnEnter done"}));
    EXPECT_EQ(fsm.GetCurrentState(), 1);
}

TEST_F(FsmTest, ASelfTransitionLeavesAndReentersAndTheUpdatePassGoesOn) {
    FSMState* s0 = fsm.AddState(0);
    s0->AddTransition(100, s0);
    auto a = Add(s0, "A");
    Add(s0, "B");
    fsm.Start(0);
    calls.clear();
    fsm.SendEvent(100);
    EXPECT_EQ(calls, (Calls{"A.OnExit", "A.OnExit done", "B.OnExit", "B.OnExit done", "A.OnEnter",
                            "A.OnEnter done", "B.OnEnter", "B.OnEnter done"}));
    // The state object is unchanged, so an update pass that re-enters it runs to the end.
    a->onUpdate = [s0] { s0->SendEvent(100); };
    calls.clear();
    fsm.Update();
    // A's update sends the event, all actions are left and entered again, and then the pass moves
    // on to B. Compare the change to another state, where the actions after the sender are
    // skipped.
    EXPECT_EQ(calls.back(), "B.OnUpdate done");
}

TEST_F(FsmTest, AnActionAppendedDuringAPassIsReachedInIt) {
    FSMState* s0 = fsm.AddState(0);
    auto a = Add(s0, "A");
    bool appended = false;
    // The pass has to follow the action list as it grows, unlike EventBus::Raise, which walks the
    // list as it was at the start.
    a->onUpdate = [&] {
        if (appended) return;
        appended = true;
        Add(s0, "late");
    };
    fsm.Start(0);
    calls.clear();
    fsm.Update();
    EXPECT_EQ(calls, (Calls{"A.OnUpdate", "A.OnUpdate done", "late.OnUpdate", "late.OnUpdate done"}));
}

TEST_F(FsmTest, EachPassRunsItsOwnHook) {
    Add(fsm.AddState(0), "A");
    // Neither call throws on a machine without a current state.
    fsm.LateUpdate();  // not started: nothing
    fsm.FixedUpdate();
    fsm.Start(0);
    calls.clear();
    fsm.LateUpdate();
    fsm.FixedUpdate();
    EXPECT_EQ(calls,
              (Calls{"A.OnLateUpdate", "A.OnLateUpdate done", "A.OnFixedUpdate", "A.OnFixedUpdate done"}));
}

TEST_F(FsmTest, ASecondTransitionForAnEventKeepsTheFirst) {
    FSMState* s0 = fsm.AddState(0);
    FSMState* s1 = fsm.AddState(1);
    FSMState* s2 = fsm.AddState(2);
    s0->AddTransition(100, s1);
    // Refused with an error in the log; the event keeps leading to state 1.
    s0->AddTransition(100, s2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "state 0 already contains transition for 100"));
    EXPECT_EQ(s0->GetTransition(100), s1);
    EXPECT_EQ(s0->GetTransition(101), nullptr);
}

TEST_F(FsmTest, DuplicateAndForeignActionsAreLogged) {
    FSMState* s0 = fsm.AddState(0);
    FSMState* s1 = fsm.AddState(1);
    auto a = Add(s0, "A");
    // The same action object is refused with a warning, so the list stays at one entry.
    s0->AddAction(a);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "This state already contains RecordingAction"));
    EXPECT_EQ(s0->GetActions().size(), 1u);

    auto foreign = std::make_shared<RecordingAction>(s1, "F", calls);
    // An action owned by another state is only warned about. It is added all the same, and its
    // owner remains s1.
    s0->AddAction(foreign);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "This state doesn't own RecordingAction"));
    ASSERT_EQ(s0->GetActions().size(), 2u);
    EXPECT_EQ(s0->GetActions()[1], foreign);
    EXPECT_EQ(foreign->GetOwner(), s1);

    EXPECT_TRUE(s0->RemoveAction(a));
    // The return value tells whether something was removed, so the second call gives false.
    EXPECT_FALSE(s0->RemoveAction(a));
    EXPECT_EQ(s0->GetActions().size(), 1u);
}

TEST_F(FsmTest, UpdateOnAStateWithoutActionsDoesNothing) {
    fsm.AddState(0);
    fsm.Start(0);
    fsm.Update();
    EXPECT_EQ(fsm.GetCurrentState(), 0);
    // A state without actions is a normal case and causes no warning.
    EXPECT_TRUE(log->Lines().empty());
    EXPECT_EQ(fsm.Name(), "FishFSM");
}

}  // namespace
