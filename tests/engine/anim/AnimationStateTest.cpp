/*
 * Drives an AnimationState over a small test skeleton and checks the poses and callbacks that come
 * out. The timing tests set an entry on track 0 and advance it with Update; those that look at
 * bones or slots then apply the state to the skeleton and refresh its world transforms. A new
 * entry does not count the first Update after it is set, so a throwaway step comes before the
 * steps that matter. Callbacks append to one shared list of strings, and the event tests compare
 * that list in order.
 */
#include "engine/anim/AnimationState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/Skeleton.h"
#include "support/WorldFixture.h"

namespace engine::animtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnimationStateTest : public testing_support::WorldFixture {
protected:
    AnimationStateTest() : data(TestSkeleton()), skeleton(data), state(data) {}

    // Plays `name` from an empty track (no mix) and poses the skeleton `time` seconds in (the entry counts
    // from the update after it).
    void PoseAt(const std::string& name, float time, bool loop = false) {
        // Replacing a playing entry would start a mix, such as the 0.5 s from wave to hop, and the
        // pose would be a blend of the two. An empty track gives the pure animation.
        state.ClearTracks();
        state.SetAnimation(0, name, loop);
        // Uses up the update a new entry does not count, so the next one puts the track at exactly
        // `time`.
        state.Update(0);
        state.Update(time);
        Pose();
    }
    // World transforms are derived from the local bone values that Apply writes, so the two calls
    // must stay in this order before a test reads `world`.
    void Pose() {
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    // Records the entry's events and completions into `heard`.
    void Listen(const std::shared_ptr<TrackEntry>& entry) {
        entry->onEvent = [this](TrackEntry&, const std::string& name) { heard.push_back(name); };
        entry->onComplete = [this](TrackEntry& e) { heard.push_back("complete " + e.Name()); };
    }
    const Bone& BoneNamed(const char* name) { return *skeleton.FindBone(name); }

    // Members are initialised in declaration order, so this must stay above `skeleton` and
    // `state`, which are built from it.
    std::shared_ptr<const SkeletonData> data;
    Skeleton skeleton;
    AnimationState state;
    std::vector<std::string> heard;
};

TEST_F(AnimationStateTest, KeysFollowTheirCurvesRelativeToTheSetupPose) {
    struct Case {
        const char* animation;
        float time;
        float armRotation;
        Vector2 rootPosition;
        Vector2 rootScale;
    };
    // The hop rows come from a root height going from 0 to 10 over 0.5 s. At 0.2 s, t is 0.4 and 3
    // * 0.16 - 2 * 0.064 = 0.352, hence 3.52. The wave turns the arm to 90 degrees at 0.5 s and
    // back to 0 at 1 s.
    const Case cases[] = {
        {"wave", 0, 0, {0, 0}, {1, 1}},
        {"wave", 0.25f, 45, {0, 0}, {1, 1}},  // linear
        {"wave", 0.5f, 90, {0, 0}, {1, 1}},
        {"wave", 0.75f, 45, {0, 0}, {1, 1}},
        {"wave", 3, 0, {0, 0}, {1, 1}},              // a single pass holds its last pose
        {"hop", 0.125f, 0, {0, 1.5625f}, {1, 1}},    // smooth: 3t^2 - 2t^3 at t = 0.25
        {"hop", 0.25f, 0, {0, 5}, {2, 2}},           // stepped scale jumps at its next key
        {"hop", 0.2f, 0, {0, 10 * 0.352f}, {1, 1}},  // still the first scale key
        {"still", 1, 45, {0, 0}, {1, 1}},
    };
    // All rows share one skeleton, so they also show that nothing leaks from pose to pose: the
    // last hop row leaves the root at 3.52, and "still" expects it back at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
        PoseAt(c.animation, c.time);
        EXPECT_NEAR(BoneNamed("arm").rotation, c.armRotation, 1e-4f);
        EXPECT_NEAR(BoneNamed("root").position.x, c.rootPosition.x, 1e-4f);
        EXPECT_NEAR(BoneNamed("root").position.y, c.rootPosition.y, 1e-4f);
        EXPECT_FLOAT_EQ(BoneNamed("root").scale.x, c.rootScale.x);
        EXPECT_FLOAT_EQ(BoneNamed("root").scale.y, c.rootScale.y);
        EXPECT_FLOAT_EQ(BoneNamed("arm").position.x, 10) << "untouched values keep the setup pose";
    }
}

TEST_F(AnimationStateTest, ChildBonesFollowTheirParents) {
    PoseAt("wave", 0.5f);  // the arm turned a quarter
    // The hand sits 20 along the arm, whose joint is 10 right of the root. A quarter turn swings
    // it to (10, 0 + 20). In the hop the arm is straight again, so the hand is 30 out, doubled to
    // 60, and raised by 5.
    Vector2 hand = BoneNamed("hand").world.Apply({0, 0});
    EXPECT_NEAR(hand.x, 10, 1e-4f);
    EXPECT_NEAR(hand.y, 20, 1e-4f);
    PoseAt("hop", 0.25f);  // the root up 5 and doubled
    hand = BoneNamed("hand").world.Apply({0, 0});
    EXPECT_NEAR(hand.x, 60, 1e-4f);
    EXPECT_NEAR(hand.y, 5, 1e-4f);
}

// However the time is cut into steps, each pass delivers its events once, in order, then its completion.
TEST_F(AnimationStateTest, EventsAndCompletionsComeOncePerPassWhateverTheStep) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<float> steps;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> twoPasses{"up", "down", "complete wave", "up", "down", "complete wave"};
    // The wave lasts 1 s, so 128 steps of 1/64 and 8 steps of 0.25 both make two passes. These
    // fractions are exact in binary, so no rounding moves a step across an event time. The 2.5 s
    // step stops halfway through the third pass, after "up" and before "down".
    const Case cases[] = {
        {"small steps, two passes", true, std::vector<float>(128, 1.0f / 64), twoPasses},
        {"steps landing on the event times", true, std::vector<float>(8, 0.25f), twoPasses},
        {"one large step over two and a half passes",
         true,
         {2.5f},
         {"up", "down", "complete wave", "up", "down", "complete wave", "up"}},
        {"a single pass after its end", false, {3, 1, 1}, {"up", "down", "complete wave"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Listen(state.SetAnimation(0, "wave", c.loop));
        state.Update(0);
        for (float step : c.steps) state.Update(step);
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(AnimationStateTest, AnEventAtTheEndComesBeforeTheCompletionAndAZeroLengthOneAtEveryUpdate) {
    Listen(state.SetAnimation(0, "hop", false));
    state.Update(0);
    state.Update(0.25f);
    EXPECT_THAT(heard, IsEmpty());
    state.Update(0.25f);
    EXPECT_THAT(heard, ElementsAre("land", "complete hop"));

    // A step holds no finite number of passes of a zero-length loop. The rule is therefore one
    // pass per counted update: two updates give two pairs.
    heard.clear();
    Listen(state.SetAnimation(0, "still", true));
    state.Update(0);
    state.Update(1.0f / 64);
    state.Update(1.0f / 64);
    EXPECT_THAT(heard, ElementsAre("at_once", "complete still", "at_once", "complete still"));
}

TEST_F(AnimationStateTest, ANewEntryShowsItsFirstFrameAndCountsFromTheNextUpdate) {
    PoseAt("wave", 0.5f);
    state.SetAnimation(0, "hop", false);
    state.Update(0.25f);  // the frame it was set in
    Pose();
    // Had the 0.25 s been counted, the hop would already have lifted the root above 0.
    EXPECT_FLOAT_EQ(BoneNamed("root").position.y, 0);
    EXPECT_DOUBLE_EQ(state.GetCurrent(0)->TrackTime(), 0);
    state.Update(0.25f);
    EXPECT_DOUBLE_EQ(state.GetCurrent(0)->TrackTime(), 0.25);
}

TEST_F(AnimationStateTest, ACallbackThatSetsAnotherAnimationDropsTheRestOfTheOldStep) {
    auto wave = state.SetAnimation(0, "wave", true);
    Listen(wave);
    // Replaces only the event callback from Listen. Its completion callback stays, so a stray
    // "complete wave" would show up in `heard`. The local `wave` pointer keeps the entry alive
    // while its own callback takes it off the track.
    wave->onEvent = [this](TrackEntry&, const std::string& name) {
        heard.push_back(name);
        Listen(state.SetAnimation(0, "hop", false));
    };
    state.Update(0);
    state.Update(3);
    EXPECT_THAT(heard, ElementsAre("up"));
    EXPECT_EQ(state.GetCurrent(0)->Name(), "hop");
    state.Update(0.5f);  // the hop's first counted step
    state.Update(0.5f);
    EXPECT_THAT(heard, ElementsAre("up", "land", "complete hop"));
}

TEST_F(AnimationStateTest, AMissingAnimationIsLoggedAndStillCompletesOnce) {
    auto entry = state.SetAnimation(0, "nope", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "test: no animation named 'nope'"));
    Listen(entry);
    state.Update(0);
    state.Update(1.0f / 64);
    state.Update(1.0f / 64);
    // The placeholder entry has an empty name, so nothing follows "complete ". It completes once
    // even though looping was asked for, unlike a real zero-length loop.
    EXPECT_THAT(heard, ElementsAre("complete "));
    EXPECT_EQ(state.SetAnimation(-1, "wave", true), nullptr);
}

// Moving to "hop" mixes over the 0.5 s the data sets; the old animation keeps running under the blend.
TEST_F(AnimationStateTest, AMixBlendsTheBonesFromTheOldAnimation) {
    PoseAt("wave", 0.5f, true);
    state.SetAnimation(0, "hop", false);
    state.Update(1.0f / 64);  // the frame it was set in: nothing moves
    state.Update(0.25f);
    Pose();
    // A quarter second into a 0.5 s mix gives a weight of 0.5. The arm goes from 45 towards its
    // setup value of 0, giving 22.5, and the root from 0 towards 5, giving 2.5.
    EXPECT_NEAR(BoneNamed("arm").rotation, 0.5f * 45, 1e-3f);    // wave at 0.75 blended to nothing keyed
    EXPECT_NEAR(BoneNamed("root").position.y, 0.5f * 5, 1e-3f);  // hop at 0.25 blended from the setup
    state.Update(0.25f);
    Pose();
    EXPECT_FLOAT_EQ(BoneNamed("arm").rotation, 0);
    EXPECT_FLOAT_EQ(BoneNamed("root").position.y, 10);
}

TEST_F(AnimationStateTest, SlotKeysSwitchAttachmentsAndFadeColours) {
    PoseAt("blink", 0.1f);
    EXPECT_EQ(skeleton.FindSlot("body")->attachment, "open");
    PoseAt("blink", 0.2f);
    const Slot& body = *skeleton.FindSlot("body");
    EXPECT_EQ(body.attachment, "closed");
    EXPECT_FLOAT_EQ(body.color.r, 1);
    EXPECT_FLOAT_EQ(body.color.g, 0.5f);
    EXPECT_FLOAT_EQ(body.color.a, 0.5f);
    // `body` refers to the skeleton's own slot, so it shows the reset without another lookup or
    // Apply.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(body.attachment, "open");
    EXPECT_FLOAT_EQ(body.color.a, 1);
}

TEST_F(AnimationStateTest, SkinsCombineLaterPartsOverEarlierOnesAndFallBackToTheDefault) {
    const int body = data->FindSlot("body"), hand = data->FindSlot("hand");
    Skin mix("mix");
    mix.AddSkin(*data->FindSkin("red"));
    // Both skins supply the hand's attachment, and the one added last wins. Neither covers the
    // body, so that lookup goes on to the default skin.
    mix.AddSkin(*data->FindSkin("blue"));
    skeleton.SetSkin(mix);
    ASSERT_NE(skeleton.GetAttachment(hand), nullptr);
    EXPECT_EQ(skeleton.GetAttachment(hand)->sprite, "test/blue_fist");
    EXPECT_EQ(skeleton.GetAttachment(body)->sprite, "test/body") << "from the default skin";

    ASSERT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(skeleton.GetAttachment(hand)->sprite, "test/red_fist");
    skeleton.FindSlot("body")->attachment = "closed";
    EXPECT_EQ(skeleton.GetAttachment(body), nullptr) << "red has no closed body, nor has the default";

    // A failed switch leaves the current skin in place.
    EXPECT_FALSE(skeleton.SetSkin("green"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "test: no skin named 'green'"));
    EXPECT_EQ(skeleton.GetSkin()->Name(), "red");
}

}  // namespace
}  // namespace engine::animtest
