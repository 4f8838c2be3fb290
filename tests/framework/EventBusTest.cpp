/*
 * Exercises two static message hubs. EventBus delivers a record to the listeners of its exact
 * type, ordered by priority, and can keep a sticky value for listeners that subscribe later.
 * EventDispatcher keeps one chain per type, either typed, receiving the record, or plain,
 * receiving nothing. The listeners mostly append to a vector, and the tests compare its contents
 * after each raise.
 */
#include "framework/EventBus/EventBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/EventBus/EventDefine.h"
#include "framework/EventBus/EventDispatcher.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/EventBus/PuzzleEvents.h"

namespace {

using Pause = GameEvent::OnPause;

class EventBusTest : public ::testing::Test {
protected:
    // Subscriptions and sticky values are static, and the listeners here capture locals of a test.
    // One left behind would run in the next test with dangling references.
    void SetUp() override { EventBus::ClearAll(); }
    void TearDown() override { EventBus::ClearAll(); }

    // A listener that records its tag in `calls`.
    engine::Delegate<void(const Pause&)> Recorder(std::string tag) {
        // The tag is captured by value because the delegate outlives this call. Two calls with the
        // same tag still give two different delegates, so a test that wants to remove a listener
        // has to keep the returned one.
        return [this, tag](const Pause&) { calls.push_back(tag); };
    }

    std::vector<std::string> calls;
};

// A record derived from another is still a type of its own.
struct LoudPause : Pause {
    using Pause::Pause;
};

// Being an engine::Object, an instance can be the target of a bound delegate and be destroyed
// while still subscribed.
class Listener : public engine::Object {
public:
    const std::string& GetName() const override { return name; }
    void OnPause(const Pause& evt) { seen.push_back(evt.IsPause); }
    std::string name = "Listener";
    std::vector<bool> seen;
};

TEST_F(EventBusTest, DeliversACopyOfTheValueToListenersOfItsType) {
    std::vector<bool> seen;
    EventBus::AddListener<Pause>([&](const Pause& evt) { seen.push_back(evt.IsPause); });
    // A Pause delivered here by mistake would add an extra false to `seen`.
    EventBus::AddListener<GameEvent::OnPlayerFishing>(
        [&](const GameEvent::OnPlayerFishing&) { seen.push_back(false); });
    EventBus::Raise(Pause(true));
    EventBus::Raise(Pause(false));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(EventBusTest, ListenersSeeTheValueAsItWasRaised) {
    Pause source(true);
    std::vector<bool> seen;
    EventBus::AddListener<Pause>([&](const Pause& evt) {
        // Changes the caller's record in the middle of the raise. Both listeners still read true,
        // so the record they get is not the caller's object.
        source.IsPause = false;
        seen.push_back(evt.IsPause);
    });
    EventBus::AddListener<Pause>([&](const Pause& evt) { seen.push_back(evt.IsPause); });
    EventBus::Raise(source);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(EventBusTest, DeliveryIsByExactRuntimeType) {
    int pauses = 0;
    EventBus::AddListener<Pause>([&](const Pause&) { ++pauses; });
    int loudPauses = 0;
    EventBus::AddListener<LoudPause>([&](const LoudPause&) { ++loudPauses; });
    // A LoudPause can be converted to a Pause, yet the Pause listener is not called: there is no
    // delivery to listeners of a base type.
    EventBus::Raise(LoudPause(true));
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(loudPauses, 1);
    const Pause pause(true);
    const IGameEvent& asBase = pause;
    // The static type is only the interface, so the bus has to look up the listeners by the
    // runtime type, which is Pause.
    EventBus::Raise(asBase);
    EXPECT_EQ(pauses, 1);
    // A sticky copy needs the record's own type.
    EXPECT_THROW(EventBus::Raise(asBase, true), std::logic_error);
}

TEST_F(EventBusTest, RaisingATypeNobodyListensToOnlyStoresItWhenSticky) {
    // Not sticky and without listeners, so nothing remains of it. Had it been stored, the Pause
    // listener added below would make `seen` {true, true}.
    EventBus::Raise(Pause(true));
    EventBus::Raise(GameEvent::OnMutantFishBite(true), true);
    EXPECT_EQ(EventBus::ListenerCount<Pause>(), 0u);
    std::vector<bool> seen;
    // The stored value arrives inside AddListener, without another raise.
    EventBus::AddListener<GameEvent::OnMutantFishBite>(
        [&](const GameEvent::OnMutantFishBite& evt) { seen.push_back(evt.Bited); });
    EventBus::AddListener<Pause>([&](const Pause& evt) { seen.push_back(evt.IsPause); });
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST_F(EventBusTest, StickyValueGoesOnlyToTheNewListenerAndOnlyWhenItAsks) {
    EventBus::AddListener<Pause>(Recorder("early"));
    // A sticky raise also reaches the current listeners, which is why "early" is recorded for both
    // raises.
    EventBus::Raise(Pause(false), true);
    EventBus::Raise(Pause(true), true);  // replaces the stored value
    ASSERT_EQ(calls, (std::vector<std::string>{"early", "early"}));
    calls.clear();

    bool latest = false;
    // Called once, with the second value: a type keeps one sticky value, not a history. "early" is
    // not called again.
    EventBus::AddListener<Pause>([&](const Pause& evt) {
        calls.push_back("late");
        latest = evt.IsPause;
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    EXPECT_TRUE(latest);

    calls.clear();
    // The last argument declines the stored value; the listener still takes part in later raises.
    EventBus::AddListener<Pause>(Recorder("shy"), 0, false);
    EXPECT_TRUE(calls.empty());
    EventBus::Raise(Pause(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late", "shy"}));

    calls.clear();
    // Removes only the stored value. The listeners stay, but a new one has nothing to receive on
    // subscribing.
    EventBus::ClearSticky<Pause>();
    EventBus::AddListener<Pause>(Recorder("after clear"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, ListenersRunByPriorityThenSubscriptionOrder) {
    // Lower numbers run first, and the default priority lies between -1 and 5. Equal priorities
    // keep the order of subscription, so a, b and c stay in sequence although "first" was added
    // between them.
    EventBus::AddListener<Pause>(Recorder("last"), 5);
    EventBus::AddListener<Pause>(Recorder("a"));
    EventBus::AddListener<Pause>(Recorder("b"));
    EventBus::AddListener<Pause>(Recorder("first"), -1);
    EventBus::AddListener<Pause>(Recorder("c"));
    EventBus::Raise(Pause(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "a", "b", "c", "last"}));
}

TEST_F(EventBusTest, ARaiseWalksTheListAsItWasWhenItStarted) {
    // Declared before it is assigned because the lambda refers to the delegate by reference in
    // order to remove itself.
    engine::Delegate<void(const Pause&)> self;
    self = [&](const Pause&) {
        calls.push_back("self");
        EventBus::RemoveListener<Pause>(self);
        // With priority -10 it would lead the list, but the raise under way does not see it. It is
        // first called in the second raise.
        EventBus::AddListener<Pause>(Recorder("added"), -10, false);
    };
    EventBus::AddListener<Pause>(self);
    auto removedByOther = Recorder("removed");
    // Runs ahead of the other two and removes a listener whose turn is still to come. That
    // listener is called all the same in this raise and is gone in the next.
    EventBus::AddListener<Pause>([&](const Pause&) { EventBus::RemoveListener<Pause>(removedByOther); }, -5);
    EventBus::AddListener<Pause>(removedByOther);
    EventBus::Raise(Pause(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "removed"}));
    calls.clear();
    EventBus::Raise(Pause(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(EventBusTest, RemovalTakesEveryEqualSubscriptionAndDropsTheEmptyList) {
    auto twice = Recorder("twice");
    EventBus::AddListener<Pause>(twice);
    EventBus::AddListener<Pause>(twice);
    EventBus::Raise(Pause(true));
    EXPECT_EQ(calls.size(), 2u);
    // One call takes both entries, unlike EventDispatcher, where one removal takes one
    // subscription.
    EventBus::RemoveListener<Pause>(twice);
    EXPECT_EQ(EventBus::ListenerCount<Pause>(), 0u);
    calls.clear();
    EventBus::Raise(Pause(true));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, RemovingAnUnknownCallbackDoesNothing) {
    EventBus::RemoveListener<Pause>(Recorder("never added"));  // type without a list
    EventBus::AddListener<Pause>(Recorder("kept"));
    EventBus::RemoveListener<Pause>(Recorder("kept"));  // a new lambda delegate is another callback
    EventBus::Raise(Pause(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST_F(EventBusTest, MemberCallbacksAreRemovedByTargetAndFunction) {
    Listener a, b;
    EventBus::AddListener<Pause>(engine::Delegate<void(const Pause&)>::Bind(&a, &Listener::OnPause));
    EventBus::AddListener<Pause>(engine::Delegate<void(const Pause&)>::Bind(&b, &Listener::OnPause));
    // A new delegate with the same target and function equals the subscribed one. The subscription
    // of `b` has the same function but another target, so it stays.
    EventBus::RemoveListener<Pause>(engine::Delegate<void(const Pause&)>::Bind(&a, &Listener::OnPause));
    EventBus::Raise(Pause(true));
    EXPECT_TRUE(a.seen.empty());
    EXPECT_EQ(b.seen, (std::vector<bool>{true}));
}

TEST_F(EventBusTest, AListenerWhoseObjectWasDestroyedIsSkippedAndDropped) {
    auto gone = std::make_unique<Listener>();
    EventBus::AddListener<Pause>(engine::Delegate<void(const Pause&)>::Bind(gone.get(), &Listener::OnPause));
    EventBus::AddListener<Pause>(Recorder("alive"));
    // Destroyed without unsubscribing, so the bus still holds a delegate to it when the raise
    // starts.
    gone.reset();
    auto reused = std::make_unique<Listener>();  // may take the dead object's slot and address
    EventBus::Raise(Pause(true));
    // If the new object took the old address, a check by address alone would call it, so the
    // delegate has to tell the two objects apart in some other way.
    EXPECT_TRUE(reused->seen.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"alive"}));
    // The raise itself dropped the dead entry; nobody called RemoveListener.
    EXPECT_EQ(EventBus::ListenerCount<Pause>(), 1u);
}

TEST_F(EventBusTest, AThrowingListenerStopsTheRaiseAndKeepsTheStickyValue) {
    EventBus::AddListener<Pause>(Recorder("before"));
    EventBus::AddListener<Pause>([](const Pause&) { throw std::runtime_error("listener failed"); });
    EventBus::AddListener<Pause>(Recorder("after"));
    // The exception leaves Raise and "after" is not reached, but the value has been stored by
    // then: the sticky delivery below depends on it.
    EXPECT_THROW(EventBus::Raise(Pause(true), true), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"before"}));

    // The sticky delivery throws inside AddListener; the subscription stays.
    auto throwing =
        engine::Delegate<void(const Pause&)>([](const Pause&) { throw std::runtime_error("sticky"); });
    EXPECT_THROW(EventBus::AddListener<Pause>(throwing), std::runtime_error);
    // Three listeners from before plus the one whose first call threw. It was added before the
    // stored value was handed to it.
    EXPECT_EQ(EventBus::ListenerCount<Pause>(), 4u);
}

TEST_F(EventBusTest, RecordsCarryTheirFieldsAndShareWhatTheyReferTo) {
    const std::vector<std::string> names = {"car_drop", "03_skill_01", "02_skill_03", "attack_vfx",
                                            "05_skill_03"};
    std::vector<std::string> seenNames;
    EventBus::AddListener<GameEvent::OnEventSkill>([&](const GameEvent::OnEventSkill& evt) {
        EXPECT_EQ(evt.CharacterID, 2);
        EXPECT_EQ(evt.SkillID, 3);
        seenNames.push_back(evt.NameEvent);
    });
    for (const auto& name : names) EventBus::Raise(GameEvent::OnEventSkill(2, 3, name));
    EXPECT_EQ(seenNames, names);

    int interactions = 0;
    // Both listeners call the action carried by the record. Copying a record shares the target of
    // its delegate, so the one counter goes up twice.
    for (int i = 0; i < 2; ++i) {
        EventBus::AddListener<GameEvent::OnShowInteractedButton>(
            [](const GameEvent::OnShowInteractedButton& evt) { evt.OnInteract(); });
    }
    EventBus::Raise(GameEvent::OnShowInteractedButton(true, [&] { ++interactions; }));
    EXPECT_EQ(interactions, 2);

    TypeShakeScreen shake = TypeShakeScreen::Short;
    EventBus::AddListener<GameEvent::OnShakeScreenEvent>(
        [&](const GameEvent::OnShakeScreenEvent& evt) { shake = evt.TypeShakeScreen; });
    EventBus::Raise(GameEvent::OnShakeScreenEvent(TypeShakeScreen::Long));
    EXPECT_EQ(shake, TypeShakeScreen::Long);

    engine::Vector2 pos, offSet;
    EventBus::AddListener<ContinueDragEvent>([&](const ContinueDragEvent& evt) {
        pos = evt.pos;
        offSet = evt.offSet;
    });
    // FAIL returns from the enclosing function, which works here because the lambda returns void.
    // StartDragEvent must not be reached by a ContinueDragEvent, however alike the two are.
    EventBus::AddListener<StartDragEvent>(
        [](const StartDragEvent&) { FAIL() << "drag records are distinct types"; });
    EventBus::Raise(ContinueDragEvent({1, 2}, {0.5f, -0.5f}, nullptr));
    EXPECT_EQ(pos, engine::Vector2(1, 2));
    EXPECT_EQ(offSet, engine::Vector2(0.5f, -0.5f));
}

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventDispatcher::ClearAll();
        // The sink captures log lines so that the tests can check for the warning about unsuitable
        // types. It has to be removed again in TearDown because Log is static.
        engine::Log::AddSink(log);
    }
    void TearDown() override {
        engine::Log::RemoveSink(log);
        EventDispatcher::ClearAll();
    }
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

// Leaves out IEventParam on purpose, to provoke the warning.
struct NotAParam {};

TEST_F(EventDispatcherTest, TypedChainsReceiveTheRecordOrItsZeroValue) {
    std::vector<bool> seen;
    engine::Delegate<void(const EventDefine::OnPause&)> listener(
        [&](const EventDefine::OnPause& evt) { seen.push_back(evt.IsPause); });
    EventDispatcher::AddListener<EventDefine::OnPause>(listener);
    EventDispatcher::Dispatch(EventDefine::OnPause(true));
    // Without an argument the typed listener gets a value-initialised record, whose IsPause is
    // false; hence the second entry in `seen`.
    EventDispatcher::Dispatch<EventDefine::OnPause>();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EventDispatcher::RemoveListener<EventDefine::OnPause>(listener);
    EventDispatcher::Dispatch(EventDefine::OnPause(true));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EventDispatcherTest, PlainChainsIgnoreARecordArgument) {
    int calls = 0;
    engine::Action listener([&] { ++calls; });
    using Win = EventDefine::OnWin;
    EventDispatcher::AddListener(EventDispatcher::EventType::Of<Win>(), listener);
    // The same delegate is added twice and makes two entries. The dispatch without a record calls
    // both, and the one with a record calls neither, so the count is 2 and not 4.
    EventDispatcher::AddListener(EventDispatcher::EventType::Of<Win>(), listener);
    EventDispatcher::Dispatch<Win>();
    EventDispatcher::Dispatch(Win{});
    EXPECT_EQ(calls, 2);
    // Like a multicast delegate, one removal takes one subscription.
    EventDispatcher::RemoveListener(EventDispatcher::EventType::Of<Win>(), listener);
    EventDispatcher::Dispatch<Win>();
    EXPECT_EQ(calls, 3);
    // The chain for Win is already a plain one, and a typed listener cannot join it.
    EXPECT_THROW(EventDispatcher::AddListener<Win>([](const Win&) {}), std::logic_error);
    EXPECT_FALSE(log->Contains("must implement IEventParam"));
}

TEST_F(EventDispatcherTest, ATypeThatIsNoParamIsWarnedAboutAndStillRegistered) {
    int calls = 0;
    EventDispatcher::AddListener(EventDispatcher::EventType::Of<NotAParam>(),
                                 engine::Action([&] { ++calls; }));
    // The warning does not stop the registration: the dispatch below still reaches the listener.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Type NotAParam must implement IEventParam."));
    EventDispatcher::Dispatch<NotAParam>();
    EXPECT_EQ(calls, 1);
}

}  // namespace
