/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them frame by
 * frame. Animated values record what the tweens write, StepFrames advances the world, and the
 * tests compare the values, callback counts and number of active tweens afterwards. Sequence and
 * TweenHandle act as handles, so copies passed to lambdas refer to the same tween. A tween put
 * into a sequence is then driven by it: its clock, its end and its removal follow the parent,
 * though it can still be killed alone. Frame times are mostly binary fractions such as 0.25 s,
 * which lets many results be compared exactly.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tweentest {
namespace {

// The size check returns from this helper before the loop could read past the shorter vector; the
// calling test goes on. Frames are numbered from 1 in messages.
void ExpectTrace(const std::vector<float>& actual, const std::vector<float>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " after frame " << i + 1;
}

using SequenceTest = TweenFixture;

// The length of a also sets how many frames the test runs, so the traces must be equally long and
// end with the frame in which the sequence completes.
struct LayoutCase {
    const char* name;
    std::function<void(Sequence, Animated*)> build;  // three animated values, all from 0
    double duration;
    std::vector<float> a, b, c;  // after each frame of 0.25 s
};

class SequenceLayoutTest : public TweenFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SequenceLayoutTest, PlacesItsItemsOnOneTimelineAndCompletesAtItsEnd) {
    const LayoutCase& c = GetParam();
    Animated values[3];
    int completes = 0;
    Sequence sequence = Tweens::CreateSequence();
    // The sequence is passed by copy, yet the items added through the copy belong to the one
    // stepped below.
    c.build(sequence, values);
    sequence.OnComplete([&] { ++completes; });
    // The duration is known before the first step. It leaves out the sequence's own delay: the
    // ItsOwnDelay case lasts 0.5 s but takes three frames of 0.25 s.
    EXPECT_DOUBLE_EQ(sequence.Duration(), c.duration);

    std::vector<float> traces[3];
    for (size_t frame = 0; frame < c.a.size(); ++frame) {
        // Checked before each step, so together with the check after the loop it pins completion
        // to the last frame, neither earlier nor later.
        EXPECT_EQ(completes, 0);
        StepFrames(1, 0.25f);
        for (int i = 0; i < 3; ++i) traces[i].push_back(values[i].value);
    }
    EXPECT_EQ(completes, 1);
    ExpectTrace(traces[0], c.a, "a");
    ExpectTrace(traces[1], c.b, "b");
    ExpectTrace(traces[2], c.c, "c");
    // Nothing may stay behind in the manager, neither the sequence nor its nested tweens.
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceLayoutTest,
    ::testing::Values(
        LayoutCase{"Append",
                   [](Sequence s, Animated* v) { s.Append(v[0].To(1, 0.5f)).Append(v[1].To(1, 0.5f)); },
                   1,
                   {0.5f, 1, 1, 1},
                   {0, 0, 0.5f, 1},
                   {0, 0, 0, 0}},
        LayoutCase{"Join",
                   [](Sequence s, Animated* v) {
                       // Join starts an item together with the one last appended. v[2] takes 0 to
                       // 0.25 s, v[0] takes 0.25 to 0.75 s, and v[1] starts with v[0] at 0.25 s,
                       // not at 0.
                       s.Append(v[2].To(1, 0.25f)).Append(v[0].To(1, 0.5f)).Join(v[1].To(1, 0.25f));
                   },
                   0.75,
                   {0, 0.5f, 1},
                   {0, 1, 1},
                   {1, 1, 1}},
        LayoutCase{
            "Insert",
            [](Sequence s, Animated* v) {
                // Insert takes a time from the start of the sequence. v[1] runs from 0.25 to 0.75
                // s and so stretches the duration beyond the 0.5 s that was appended.
                s.Append(v[0].To(1, 0.5f)).Insert(0.25f, v[1].To(1, 0.5f)).Insert(0, v[2].To(1, 0.25f));
            },
            0.75,
            {0.5f, 1, 1},
            {0, 0.5f, 1},
            {1, 1, 1}},
        LayoutCase{"AppendInterval",
                   [](Sequence s, Animated* v) {
                       // The pause holds 0.25 to 0.75 s, so v[1] moves only in the fourth frame.
                       s.Append(v[0].To(1, 0.25f)).AppendInterval(0.5f).Append(v[1].To(1, 0.25f));
                   },
                   1,
                   {1, 1, 1, 1},
                   {0, 0, 0, 1},
                   {0, 0, 0, 0}},
        LayoutCase{"JoinAtTheStartOfAnInterval",
                   [](Sequence s, Animated* v) {
                       // An interval counts as the last appended item: v[1] starts at 0.25 s where
                       // the pause begins, and at 0.75 s it outlasts the pause, which ends at 0.5
                       // s.
                       s.Append(v[0].To(1, 0.25f)).AppendInterval(0.25f).Join(v[1].To(1, 0.5f));
                   },
                   0.75,
                   {1, 1, 1},
                   {0, 0.5f, 1},
                   {0, 0, 0}},
        LayoutCase{"TrailingIntervalDelaysTheEnd",
                   [](Sequence s, Animated* v) { s.Append(v[0].To(1, 0.25f)).AppendInterval(0.5f); },
                   0.75,
                   {1, 1, 1},
                   {0, 0, 0},
                   {0, 0, 0}},
        LayoutCase{"NestedDelayAndLoops",
                   [](Sequence s, Animated* v) {
                       // A nested tween's delay and loops take up room on the timeline: 0.25 + 0.5
                       // s for the first, 2 x 0.25 s for the second, 1.25 s in all. The Yoyo
                       // brings v[1] back to 0 by the last frame.
                       s.Append(v[0].To(1, 0.5f).SetDelay(0.25f))
                           .Append(v[1].To(1, 0.25f).SetLoops(2, LoopType::Yoyo));
                   },
                   1.25,
                   {0, 0.5f, 1, 1, 1},
                   {0, 0, 0, 1, 0},
                   {0, 0, 0, 0, 0}},
        LayoutCase{"NestedEndlessLoopsCountOnce",
                   [](Sequence s, Animated* v) {
                       // An endless loop has no length, so inside a sequence it is played as a
                       // single cycle; otherwise the second tween would never get its turn.
                       s.Append(v[0].To(1, 0.25f).SetLoops(-1)).Append(v[1].To(1, 0.25f));
                   },
                   0.5,
                   {1, 1},
                   {0, 1},
                   {0, 0}},
        LayoutCase{"ItsOwnDelay",
                   [](Sequence s, Animated* v) { s.SetDelay(0.25f).Append(v[0].To(1, 0.5f)); },
                   0.5,
                   {0, 0.5f, 1},
                   {0, 0, 0},
                   {0, 0, 0}},
        LayoutCase{"NestedSequence",
                   [](Sequence s, Animated* v) {
                       // The inner sequence is one item of 0.5 s placed at 0.25 s, and its own
                       // items are timed from there.
                       Sequence inner = Tweens::CreateSequence();
                       inner.Append(v[1].To(1, 0.25f)).Append(v[2].To(1, 0.25f));
                       s.Append(v[0].To(1, 0.25f)).Append(inner);
                   },
                   0.75,
                   {1, 1, 1},
                   {0, 1, 1},
                   {0, 0, 1}},
        // The second tween reads its start value (1) when it starts, not when it is built.
        LayoutCase{"OneValueTwice",
                   [](Sequence s, Animated* v) { s.Append(v[0].To(1, 0.5f)).Append(v[0].To(3, 0.5f)); },
                   1,
                   {0.5f, 1, 2, 3},
                   {0, 0, 0, 0},
                   {0, 0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SequenceTest, AnEmptySequenceCompletesInItsFirstStep) {
    int completes = 0;
    // The handle is a temporary; the sequence lives on without it and completes in the next step,
    // not at creation.
    Tweens::CreateSequence().OnComplete([&] { ++completes; });
    StepFrames(1, 0.25f);
    EXPECT_EQ(completes, 1);
    // Later frames must not complete it a second time.
    StepFrames(2, 0.25f);
    EXPECT_EQ(completes, 1);
}

// Unused time is passed on within a frame rather than lost, so the end of a sequence does not
// depend on where frame borders fall.
TEST_F(SequenceTest, TimeLeftWhenATweenEndsGoesToTheNextInTheSameFrame) {
    Animated a, b, c;
    std::vector<std::string> order;
    Tweens::CreateSequence()
        .Append(a.To(1, 0.125f).OnComplete([&] { order.push_back("a"); }))
        .Append(b.To(1, 0.125f).OnComplete([&] { order.push_back("b"); }))
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(c.To(1, 1).OnComplete([&] { order.push_back("c"); }))
        .OnComplete([&] { order.push_back("sequence"); });
    // The 0.5 s are split up: 0.125 for a, 0.125 for b, none for the callback, and the remaining
    // 0.25 takes c a quarter of its way.
    StepFrames(1, 0.5f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(c.value, 0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "callback"}));
    // c still needs 0.75 s and gets it within two frames. Its own callback comes before that of
    // the sequence.
    StepFrames(2, 0.5f);
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "callback", "c", "sequence"}));
}

TEST_F(SequenceTest, DriftingFrameTimesStillEndEveryTweenExactlyAndInTime) {
    Animated values[3];
    int completes = 0;
    Sequence sequence = Tweens::CreateSequence();
    // The float nearest to a third is slightly too large, so three of them add up to just over 1
    // s, while 64 frames of 1/64 s give exactly 1. The sequence must still finish on that frame.
    // OutBack overshoots its target, so stopping a little early would show in the value.
    for (Animated& v : values) sequence.Append(v.To(0.7f, 1.0f / 3).SetEase(Ease::OutBack));
    sequence.OnComplete([&] { ++completes; });
    // 63/64 s is still short of the end, so nothing may complete yet.
    StepFrames(63, 1.0f / 64);
    EXPECT_EQ(completes, 0);
    StepFrames(1, 1.0f / 64);
    EXPECT_EQ(completes, 1);
    for (const Animated& v : values) EXPECT_EQ(v.value, 0.7f);
}

// The callbacks at 0, 0.5 and 1 s are placed in three ways: before the first item, at a given
// time, and after the last item.
TEST_F(SequenceTest, CallbacksFireOnceWhenTheTimelinePassesThem) {
    Animated a;
    std::vector<std::string> order;
    int updates = 0;
    Tweens::CreateSequence()
        .AppendCallback([&] { order.push_back("start"); })
        .Append(a.To(1, 1))
        .InsertCallback(0.5f, [&] { order.push_back("half"); })
        .AppendCallback([&] { order.push_back("end"); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { order.push_back("sequence"); });
    // A callback at time 0 waits for the first step and does not fire while the sequence is being
    // built.
    StepFrames(1, 0.25f);
    EXPECT_EQ(order, std::vector<std::string>{"start"});
    StepFrames(1, 0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "half"}));
    // Two of these six frames finish the timeline; the other four show that nothing fires again.
    StepFrames(6, 0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "half", "end", "sequence"}));
    // OnUpdate runs once for each frame in which the sequence plays: 1 s at 0.25 s a frame makes
    // four, the completing frame included.
    EXPECT_EQ(updates, 4);
}

// As in the layout table, the length of a sets the number of frames. completesAt counts frames
// from 1.
struct SequenceLoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> a, b;  // after each frame of 0.25 s
    int callbacks;            // the callback between the two tweens, over all frames
    int completesAt;          // frame, 0 for never
};

class SequenceLoopTest : public TweenFixture, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoopTest, ReplaysItsTimelineEachCycle) {
    const SequenceLoopCase& c = GetParam();
    Animated a, b;
    int callbacks = 0;
    int frame = 0;
    // A list rather than one number, so a second completion would show as an extra entry.
    std::vector<int> completedAt;
    Tweens::CreateSequence()
        .Append(a.To(1, 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .Append(b.To(1, 0.5f))
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { completedAt.push_back(frame); });
    std::vector<float> traceA, traceB;
    // frame is declared outside the loop because the completion callback captures it and records
    // the frame being stepped.
    for (frame = 1; frame <= static_cast<int>(c.a.size()); ++frame) {
        StepFrames(1, 0.25f);
        traceA.push_back(a.value);
        traceB.push_back(b.value);
    }
    ExpectTrace(traceA, c.a, "a");
    ExpectTrace(traceB, c.b, "b");
    // The callback sits at 0.5 s of a 1 s cycle and counts once per cycle, also when Yoyo plays
    // the timeline backwards.
    EXPECT_EQ(callbacks, c.callbacks);
    if (c.completesAt == 0)
        EXPECT_TRUE(completedAt.empty());
    else
        EXPECT_EQ(completedAt, std::vector<int>{c.completesAt});
}

// With Restart the items go back to their start values when a new cycle begins, so in frame 5 b is
// 0 again while a is at half. With Yoyo the second cycle runs the items in reverse order: b
// returns to 0 first, then a. Two cycles of four frames end in frame 8, and the ninth frame shows
// that the final values stay.
INSTANTIATE_TEST_SUITE_P(Sequence, SequenceLoopTest,
                         ::testing::Values(SequenceLoopCase{"RestartTwo",
                                                            2,
                                                            LoopType::Restart,
                                                            {0.5f, 1, 1, 1, 0.5f, 1, 1, 1, 1},
                                                            {0, 0, 0.5f, 1, 0, 0, 0.5f, 1, 1},
                                                            2,
                                                            8},
                                           SequenceLoopCase{"YoyoTwo",
                                                            2,
                                                            LoopType::Yoyo,
                                                            {0.5f, 1, 1, 1, 1, 1, 0.5f, 0, 0},
                                                            {0, 0, 0.5f, 1, 0.5f, 0, 0, 0, 0},
                                                            2,
                                                            8},
                                           SequenceLoopCase{"EndlessRestart",
                                                            -1,
                                                            LoopType::Restart,
                                                            {0.5f, 1, 1, 1, 0.5f, 1, 1, 1, 0.5f, 1, 1, 1},
                                                            {0, 0, 0.5f, 1, 0, 0, 0.5f, 1, 0, 0, 0.5f, 1},
                                                            3,
                                                            0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The int counts calls of the callbacks that the last two cases try to add; the other cases leave
// it alone.
struct AdditionCase {
    const char* name;
    std::function<void(Sequence, TweenHandle, int&)> add;
};

class SequenceAdditionTest : public TweenFixture, public ::testing::WithParamInterface<AdditionCase> {};

TEST_P(SequenceAdditionTest, IsRefusedOnceTheSequenceHasStarted) {
    Animated a, late;
    int called = 0;
    Sequence sequence = Tweens::CreateSequence().Append(a.To(1, 0.5f));
    // One step is enough to start the sequence, and from then on its timeline is fixed.
    StepFrames(1, 0.25f);
    TweenHandle extra = late.To(1, 0.25f);
    GetParam().add(sequence, extra, called);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "the sequence has started"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.5);
    // A refused tween stays on its own.
    StepFrames(1, 0.25f);
    // The extra tween needs one frame of 0.25 s, so reaching 1 shows that the refusal neither
    // killed nor froze it.
    EXPECT_EQ(late.value, 1.0f);
    EXPECT_EQ(a.value, 1.0f);
    // Runs well past the end, so that a callback wrongly accepted would have had its chance to
    // fire.
    StepFrames(4, 0.25f);
    EXPECT_EQ(called, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceAdditionTest,
    ::testing::Values(AdditionCase{"Append", [](Sequence s, TweenHandle h, int&) { s.Append(h); }},
                      AdditionCase{"Join", [](Sequence s, TweenHandle h, int&) { s.Join(h); }},
                      AdditionCase{"Insert", [](Sequence s, TweenHandle h, int&) { s.Insert(0.25f, h); }},
                      AdditionCase{"AppendInterval",
                                   [](Sequence s, TweenHandle, int&) { s.AppendInterval(1); }},
                      AdditionCase{"AppendCallback",
                                   [](Sequence s, TweenHandle, int& n) { s.AppendCallback([&n] { ++n; }); }},
                      AdditionCase{"InsertCallback", [](Sequence s, TweenHandle,
                                                        int& n) { s.InsertCallback(0, [&n] { ++n; }); }}),
    [](const auto& p) { return std::string(p.param.name); });

// A tween can have one parent at most, must still be alive, and may not contain the sequence it is
// added to; otherwise the nesting would no longer be a tree.
TEST_F(SequenceTest, RefusesTweensThatCannotBeNested) {
    Animated a, b;
    Sequence outer = Tweens::CreateSequence();
    Sequence inner = Tweens::CreateSequence().Append(a.To(1, 0.5f));
    outer.Append(inner);
    TweenHandle killed = b.To(1, 1);
    killed.Kill();
    struct Refusal {
        const char* name;
        Sequence into;
        TweenHandle tween;
    };
    // At this point inner is already inside outer. Adding outer to inner would therefore close a
    // circle, and adding inner to a fresh sequence would give it a second parent.
    const Refusal refusals[] = {
        {"itself", outer, outer},
        {"an already nested tween", Tweens::CreateSequence(), inner},
        {"a sequence holding it", inner, outer},
        {"a killed tween", outer, killed},
        {"no tween", outer, TweenHandle()},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // Cleared for each row, so that a warning from an earlier row cannot satisfy the check.
        log().Clear();
        const double before = r.into.Duration();
        r.into.Append(r.tween);
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "Sequence Append ignored"));
        EXPECT_DOUBLE_EQ(r.into.Duration(), before);
    }
    // The refusals leave the valid nesting untouched: a still finishes in 0.5 s, and the killed
    // tween never writes a value.
    StepFrames(2, 0.25f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_TRUE(b.writes.empty());
}

// The parent places its items by the length that the nested sequence had when it was added, so a
// later addition is refused with a warning.
TEST_F(SequenceTest, ANestedSequenceCannotGrowBehindItsParentsTimeline) {
    Animated a, b;
    Sequence inner = Tweens::CreateSequence().Append(a.To(1, 0.25f));
    Sequence outer = Tweens::CreateSequence().Append(inner);
    inner.Append(b.To(1, 0.25f));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "the sequence is nested"));
    EXPECT_DOUBLE_EQ(outer.Duration(), 0.25);
    // b was not taken in and so runs at the top level, finishing at the same time as a.
    StepFrames(2, 0.25f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);  // on its own
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillStopsEverythingInsideWithoutCallbacks) {
    Animated a, b;
    int callbacks = 0;
    // The handle is kept so that the nested tween's state can be read after its parent is gone.
    TweenHandle first = a.To(1, 0.5f).OnComplete([&] { ++callbacks; });
    Sequence sequence = Tweens::CreateSequence()
                            .Append(first)
                            .AppendCallback([&] { ++callbacks; })
                            .Append(b.To(1, 0.5f).OnComplete([&] { ++callbacks; }))
                            .OnComplete([&] { ++callbacks; });
    StepFrames(1, 0.25f);
    // Kill without an argument stops where things stand: a stays at the half it has reached, and
    // no completion is reported for the tweens or the sequence.
    sequence.Kill();
    EXPECT_FALSE(first.IsActive());
    StepFrames(8, 0.25f);
    EXPECT_EQ(a.value, 0.5f);
    // b had not started, so killing must not write even its start value.
    EXPECT_TRUE(b.writes.empty());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// The parameter is the way of ending the sequence, because Complete and Kill(true) must have the
// same effect.
class SequenceCompleteTest : public TweenFixture,
                             public ::testing::WithParamInterface<std::function<void(Sequence)>> {};

TEST_P(SequenceCompleteTest, JumpsEveryItemToItsEndAndFiresEachCallbackOnce) {
    Animated a, b;
    std::vector<std::string> order;
    Sequence sequence = Tweens::CreateSequence()
                            .Append(a.To(1, 0.5f).OnComplete([&] { order.push_back("a"); }))
                            .AppendCallback([&] { order.push_back("callback"); })
                            .Append(b.To(2, 0.5f).SetDelay(0.25f).OnComplete([&] { order.push_back("b"); }))
                            .OnComplete([&] { order.push_back("sequence"); });
    // Changes b after its tween was built but before it starts. The 2 given to To is a target
    // value, not a distance, so b must still end on 2.
    b.value = 1;
    StepFrames(1, 0.25f);
    // Here a is halfway and b has not begun. Both jump to their ends, b's delay is skipped, and
    // the callbacks run in timeline order with the sequence's own last.
    GetParam()(sequence);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 2.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "callback", "b", "sequence"}));
    // Further frames must not replay what the jump has already fired.
    StepFrames(8, 0.25f);
    EXPECT_EQ(order.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Sequence, SequenceCompleteTest,
                         ::testing::Values([](Sequence s) { s.Complete(); },
                                           [](Sequence s) { s.Kill(true); }));

TEST_F(SequenceTest, ANestedTweenKilledByItsHandleLeavesTheRestPlaying) {
    Animated a, b;
    int completes = 0;
    TweenHandle first = a.To(1, 0.5f);
    // Join on an empty sequence starts at 0, so both tweens run side by side from 0 to 0.5 s.
    Tweens::CreateSequence().Join(first).Join(b.To(1, 0.5f)).OnComplete([&] { ++completes; });
    StepFrames(1, 0.25f);
    first.Complete();  // only a top-level tween may be completed
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "nested in a sequence"));
    EXPECT_EQ(a.value, 0.5f);
    // Unlike Complete, Kill does work on a nested tween. Its value stays at 0.5, and its place on
    // the timeline does not hold up the parent, which still completes.
    first.Kill();
    StepFrames(2, 0.25f);
    EXPECT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, DestroyedTargetsStopTheirTweensSilently) {
    GameObject* fish = GameObject::Create("fish");
    GameObject* boat = GameObject::Create("boat");
    Animated a, b, c;
    int callbacks = 0;
    // A nested tween dies alone; the sequence goes on.
    int outerCompletes = 0;
    // This sequence has no target of its own; only its first tween is tied to fish.
    Tweens::CreateSequence()
        .Join(a.To(1, 1).SetTarget(fish).OnComplete([&] { ++callbacks; }))
        .Join(b.To(1, 1))
        .OnComplete([&] { ++outerCompletes; });
    // A sequence dies with everything inside.
    Tweens::CreateSequence()
        .Append(c.To(1, 1).OnComplete([&] { ++callbacks; }))
        .AppendCallback([&] { ++callbacks; })
        .SetTarget(boat)
        .OnComplete([&] { ++callbacks; });
    StepFrames(1, 0.25f);
    Destroy(fish);
    Destroy(boat);
    StepFrames(1, 0.25f);
    // Counted one frame after the destruction, so the comparison below covers only the frames from
    // here on.
    const size_t aWrites = a.writes.size(), cWrites = c.writes.size();
    // Two seconds are more than the tweens' full length, so one still alive would have written and
    // completed by then.
    StepFrames(8, 0.25f);
    EXPECT_EQ(a.writes.size(), aWrites);
    EXPECT_EQ(c.writes.size(), cWrites);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(outerCompletes, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// The target belongs to a nested tween and not to the sequence, which must therefore survive the
// call and complete.
TEST_F(SequenceTest, KillAllByTargetReachesNestedTweens) {
    GameObject* fish = GameObject::Create("fish");
    Animated a, b;
    int completes = 0;
    Tweens::CreateSequence().Join(a.To(1, 1).SetTarget(fish)).Join(b.To(1, 1)).OnComplete([&] {
        ++completes;
    });
    StepFrames(1, 0.25f);
    // Without the second argument the tween is dropped where it stands, a quarter of the way.
    Tweens::KillAll(fish);
    StepFrames(4, 0.25f);
    EXPECT_EQ(a.value, 0.25f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(completes, 1);
}

// The parameter decides whether the nested tweens or their sequence are created first; the outcome
// must not depend on it.
class SequenceKillAllCompleteTest : public TweenFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SequenceKillAllCompleteTest, CompletingATargetsSequenceEndsItsNestedTweensOfThatTargetToo) {
    const bool nestedMadeFirst = GetParam();
    GameObject* fish = GameObject::Create("fish");
    Animated a, b;
    int completes = 0;
    TweenHandle first, second;
    Sequence sequence;
    if (nestedMadeFirst) {
        first = a.To(1, 1).SetTarget(fish);
        second = b.To(1, 1).SetTarget(fish);
        sequence = Tweens::CreateSequence();
    } else {
        sequence = Tweens::CreateSequence();
        first = a.To(1, 1).SetTarget(fish);
        // b has no target in this branch, so it can reach its end only through the sequence that
        // holds it.
        second = b.To(1, 1);
    }
    sequence.Append(first).Append(second).SetTarget(fish).OnComplete([&] { ++completes; });
    StepFrames(1, 0.25f);
    // The call matches the sequence as well as tweens inside it. Each must end on its target
    // value, and the sequence must complete once, not once for each match.
    Tweens::KillAll(fish, true);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// GoogleTest needs a distinct name for each parameter value, so the bool is turned into words.
INSTANTIATE_TEST_SUITE_P(Sequence, SequenceKillAllCompleteTest, ::testing::Bool(), [](const auto& p) {
    return std::string(p.param ? "NestedMadeFirst" : "SequenceMadeFirst");
});

struct SequenceScaleCase {
    const char* name;
    bool sequenceUnscaled;
    bool nestedUnscaled;
    float after;  // one frame of 0.25 s at time scale 0
};

class SequenceTimeScaleTest : public TweenFixture, public ::testing::WithParamInterface<SequenceScaleCase> {};

// Nested tweens take their time from the parent, so their own SetUpdate setting has no effect once
// they are inside.
TEST_P(SequenceTimeScaleTest, StepsOnItsOwnClockWhateverTheNestedTweensSaid) {
    const SequenceScaleCase& c = GetParam();
    Time::SetTimeScale(0);
    Animated a;
    // SetUpdate(true) selects unscaled time. One frame of 0.25 s then takes the 1 s tween a
    // quarter of the way even though the time scale is 0.
    Tweens::CreateSequence().Append(a.To(1, 1).SetUpdate(c.nestedUnscaled)).SetUpdate(c.sequenceUnscaled);
    StepFrames(1, 0.25f);
    EXPECT_EQ(a.value, c.after);
}

INSTANTIATE_TEST_SUITE_P(Sequence, SequenceTimeScaleTest,
                         ::testing::Values(SequenceScaleCase{"Scaled", false, false, 0},
                                           SequenceScaleCase{"ScaledWithAnUnscaledTweenInside", false, true,
                                                             0},
                                           SequenceScaleCase{"Unscaled", true, false, 0.25f}),
                         [](const auto& p) { return std::string(p.param.name); });

// completes holds for b's own completion too, since both must be reported together or not at all.
struct InnerCallbackCase {
    const char* name;
    std::function<void(Sequence)> act;
    float b;        // after the frames
    int completes;  // of the sequence
};

class SequenceInnerCallbackTest : public TweenFixture,
                                  public ::testing::WithParamInterface<InnerCallbackCase> {};

// The callback acts while its sequence is in the middle of a step, so the step has to notice the
// change and must not go on to play or complete what is already finished.
TEST_P(SequenceInnerCallbackTest, ACallbackInsideMayStopItsOwnSequence) {
    const InnerCallbackCase& c = GetParam();
    Animated a, b;
    int completes = 0;
    int bCompletes = 0;
    // Declared before it is built because the callback captures it by reference. The callback runs
    // only during a step, when the assignment has been made.
    Sequence sequence;
    sequence = Tweens::CreateSequence()
                   .Append(a.To(1, 0.25f))
                   .AppendCallback([&] { c.act(sequence); })
                   .Append(b.To(1, 0.5f).OnComplete([&] { ++bCompletes; }))
                   .OnComplete([&] { ++completes; });
    // The callback fires at 0.25 s, in the first frame. Undisturbed, the sequence would last 0.75
    // s, so four frames would also reveal a sequence that kept running.
    StepFrames(4, 0.25f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, c.b);
    EXPECT_EQ(completes, c.completes);
    // After Complete from inside, b's callback must have run exactly once, not a second time when
    // the interrupted step resumes.
    EXPECT_EQ(bCompletes, c.completes);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// Kill and Complete go through the sequence's handle, while KillAll goes through the manager and
// clears the tweens during the manager's own update.
INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceInnerCallbackTest,
    ::testing::Values(InnerCallbackCase{"Kill", [](Sequence s) { s.Kill(); }, 0, 0},
                      InnerCallbackCase{"Complete", [](Sequence s) { s.Complete(); }, 1, 1},
                      InnerCallbackCase{"KillAll", [](Sequence) { TweenManager::Current()->KillAll(); }, 0,
                                        0}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine::tweentest
