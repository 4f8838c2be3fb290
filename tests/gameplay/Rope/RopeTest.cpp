/*
 * Follows a fishing line through its cast, landing, hooked fish and reel-in, in steps of 1/64 s.
 * Init gives the rope its rod tip, OnStartFishing sends the end to the water point, OnGetFish
 * moves it to the fish's head and OnEndFishing brings it back. Some tests break into the flight or
 * the reel-in to see that the running movement is dropped. The HUD eases towards the reported
 * length, so its text and bar are read after some further steps, while the line's own points can
 * be checked frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RopeFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

using namespace rope_test;

namespace {

constexpr float kEps = 1e-5f;

// Each argument is evaluated once, into a local copy, so a call such as End() is safe to pass. The
// do-while wrapper makes the three checks one statement, and a failure prints the first argument's
// source text.
#define EXPECT_VEC3_NEAR(a, b)               \
    do {                                     \
        const engine::Vector3 a_ = (a);      \
        const engine::Vector3 b_ = (b);      \
        EXPECT_NEAR(a_.x, b_.x, kEps) << #a; \
        EXPECT_NEAR(a_.y, b_.y, kEps) << #a; \
        EXPECT_NEAR(a_.z, b_.z, kEps) << #a; \
    } while (0)

class RopeTest : public RopeFixture {
protected:
    engine::Transform* Head(engine::Vector3 position) {
        engine::Transform* head = engine::GameObject::Create("PosHeadFish")->GetTransform();
        head->SetPosition(position);
        return head;
    }
    engine::GameObject* Phao() const { return view->objPhao.Get(); }
    engine::ParticleSystem* Splash() const { return view->particleSystemWater.Get(); }
};

TEST_F(RopeTest, TheLineStaysPutAwayUntilTheFirstCast) {
    rope->Init(tip);
    StepFrames(4, kDt);
    EXPECT_EQ(Line()->PositionCount(), 2);
    EXPECT_FALSE(Line()->IsEnabled());
    EXPECT_FALSE(Phao()->ActiveSelf());
    EXPECT_FALSE(Splash()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rope->isFishing);
    // Before the first cast the length is 0. The shortest rope of 0.7 counts from the cast on.
    EXPECT_EQ(rope->GetRopeCurrent(), 0.0f);
    EXPECT_EQ(Shown(), "0m");
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(view->directionMap, TypeDirectionMap::RightWater);
}

TEST_F(RopeTest, ACastFliesLinearlyFromTheRodTipAndLandsAfter015Seconds) {
    rope->Init(tip);
    const engine::Vector3 start = tip->Position();
    const engine::Vector3 target = water->Position();
    rope->OnStartFishing(water, 3.6f, [this] { ++landed; });

    EXPECT_TRUE(rope->isFishing);
    EXPECT_TRUE(view->isFishing);
    EXPECT_TRUE(Line()->IsEnabled());
    EXPECT_EQ(Line()->startWidth, 0.1f);
    EXPECT_EQ(Line()->endWidth, 0.1f);
    EXPECT_VEC3_NEAR(End(), start);
    EXPECT_TRUE(Phao()->ActiveSelf());
    EXPECT_EQ(view->kDistance, 3.6f);

    // Nine frames last 9/64 = 0.1406 s, just short of the 0.15 s flight. At the ninth, u is
    // 0.9375, so the end is at x = 3 x 0.9375 = 2.8125 and y = 1 - 2 x 0.9375 = -0.875.
    for (int frame = 1; frame <= 9; ++frame) {
        StepFrames(1, kDt);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const float u = frame * kDt / RopeVeiw::TIME_CAST;
        const engine::Vector3 expected = start + (target - start) * u;
        EXPECT_VEC3_NEAR(End(), expected);
        EXPECT_VEC3_NEAR(Phao()->GetTransform()->Position(), expected);
        EXPECT_TRUE(Phao()->ActiveSelf());
        EXPECT_EQ(landed, 0);
    }
    EXPECT_TRUE(sound.played.empty());
    EXPECT_FALSE(Splash()->GetGameObject()->ActiveSelf());

    StepFrames(1, kDt);  // 0.15625 s
    EXPECT_EQ(landed, 1);
    // Compared exactly: the tenth frame passes the end of the flight, and the line must stop on
    // the target, not beyond it.
    EXPECT_EQ(End(), target);
    EXPECT_FALSE(Phao()->ActiveSelf());
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0].key, AudioKey::Sfx_PhaoCauTramNuoc);
    EXPECT_FALSE(sound.played[0].loop);
    EXPECT_EQ(sound.played[0].volume, 1.0f);
    EXPECT_TRUE(Splash()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Splash()->IsPlaying());
    EXPECT_EQ(Splash()->GetTransform()->Position(), target);
    EXPECT_EQ(view->initialHeadFollow, start);
    EXPECT_EQ(view->waterPostion, target);

    // A further second shows that the landing is reported once, with one sound, and not again
    // while the line lies in the water.
    StepSeconds(1.0, kDt);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(sound.played.size(), 1u);
}

// The shown length against where the fish's head is, on both sides of the water.
struct LengthCase {
    const char* name;
    int map;
    engine::Vector3 water;
    float headX;  // the head's x; its y does not count
    float length;
    const char* shown;
};

TEST_F(RopeTest, TheShownLengthIsTheShortestRopeOnTheWaterPointAndGrowsOutOverTheWater) {
    // The lengths follow 0.7 + 0.7 x d / 3.6, where d is how far the head lies beyond the water
    // point, away from the rod, and 3.6 is the distance given to the cast. For x = 5.7, d is 2.7,
    // so 0.7 x 1.75 = 1.225, shown as 1.2m. On the left side d grows as x falls: -13.8 is 10.8
    // out, three spans, which gives 2.8.
    const LengthCase cases[] = {
        {"right, on the water point", 0, {3, -1, 0}, 3.0f, 0.7f, "0.7m"},
        {"right, one span out", 0, {3, -1, 0}, 6.6f, 1.4f, "1.4m"},
        {"right, part of a span out", 0, {3, -1, 0}, 5.7f, 1.225f, "1.2m"},
        {"left, on the water point", 1, {-3, -1, 0}, -3.0f, 0.7f, "0.7m"},
        {"left, one span out", 1, {-3, -1, 0}, -6.6f, 1.4f, "1.4m"},
        {"left, three spans out", 1, {-3, -1, 0}, -13.8f, 2.8f, "2.8m"},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The map must be chosen before the cast, because Init inside CastAndLand reads which side
        // the water is on.
        dataGame.SetCurrentMap(c.map);
        water->SetPosition(c.water);
        CastAndLand();
        // Waiting for a bite: the line's end lies on the water point.
        EXPECT_NEAR(rope->GetRopeCurrent(), 0.7f, kEps);
        StepSeconds(0.5, kDt);
        EXPECT_EQ(Shown(), "0.7m");
        EXPECT_NEAR(Bar(), 0.7f / 5.0f, 1e-4f);

        rope->OnGetFish(Head({c.headX, -2, 0}));
        StepSeconds(0.5, kDt);
        EXPECT_NEAR(rope->GetRopeCurrent(), c.length, kEps);
        EXPECT_NEAR(view->GetKDistance(), 0.7f / 3.6f, kEps);
        EXPECT_NEAR(view->GetHDistance(), 3.6f / 0.7f, kEps);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_NEAR(Bar(), c.length / 5.0f, 1e-4f);

        rope->OnEndFishing();
        // The reel-in must be over before the next case casts with the same rope.
        StepSeconds(0.5, kDt);
    }
}

TEST_F(RopeTest, ALengthBeyondTheRodsLineLengthShowsTheLineLengthAndAFullBar) {
    dataGame.SaveCurrentRod(1);  // a line of 1
    CastAndLand();
    // The head is 9 beyond the water point, which makes 0.7 + 0.7 x 2.5 = 2.45. The rope keeps the
    // true length, while the HUD is capped at the rod's 1.
    rope->OnGetFish(Head({12, -1, 0}));
    StepSeconds(0.5, kDt);
    EXPECT_GT(rope->GetRopeCurrent(), 1.0f);
    EXPECT_EQ(Shown(), "1m");
    // Each late frame's report restarts the 0.1 s tween, so the bar closes in on full.
    EXPECT_NEAR(Bar(), 1.0f, 1e-4f);
    EXPECT_LE(panel->current, 1.0f);
}

TEST_F(RopeTest, AHookedLineFollowsTheRodTipAndTheFishHeadEveryLateFrame) {
    CastAndLand();
    engine::Transform* head = Head({4, -2, 0});
    rope->OnGetFish(head);
    EXPECT_FALSE(Phao()->ActiveSelf());
    EXPECT_FALSE(Splash()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Splash()->IsPlaying());

    // Both ends move after the fish is hooked, and one frame must carry them over to the line. The
    // height counts for the drawn points, though not for the length.
    tip->SetPosition({0.5f, 1.5f, 0});
    head->SetPosition({5, -3, 0});
    StepFrames(1, kDt);
    EXPECT_EQ(Line()->GetPosition(0), (engine::Vector3{0.5f, 1.5f, 0}));
    EXPECT_EQ(End(), (engine::Vector3{5, -3, 0}));
    // The water point and the rod tip at the landing still set the scale.
    EXPECT_EQ(view->initialHeadFollow, (engine::Vector3{0, 1, 0}));
}

TEST_F(RopeTest, TheReelInBringsTheLineBackIn01SecondsAndTheHudDownToZero) {
    CastAndLand();
    engine::Transform* head = Head({6.6f, -2, 0});
    rope->OnGetFish(head);
    StepSeconds(0.5, kDt);
    ASSERT_EQ(Shown(), "1.4m");

    rope->OnEndFishing();
    // The splash goes at once; the points stop following.
    EXPECT_FALSE(Splash()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->isFishing);
    EXPECT_EQ(rope->GetRopeCurrent(), 0.0f);
    tip->SetPosition({0, 2, 0});  // the tip is read afresh at each step
    const engine::Vector3 from{6.6f, -2, 0};
    const engine::Vector3 to{0, 2, 0};
    // Six frames last 0.094 s, inside the reel-in of 0.1 s; the seventh ends it. The line starts
    // from where the fish's head was and heads for the tip's new place, so at frame 6, with u =
    // 0.9375, x is 6.6 x 0.0625 = 0.4125.
    for (int frame = 1; frame <= 6; ++frame) {
        StepFrames(1, kDt);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const float u = frame * kDt / RopeVeiw::TIME_REEL_IN;
        EXPECT_VEC3_NEAR(End(),
                         (engine::Vector3{from.x + u * (to.x - from.x), from.y + u * (to.y - from.y), 0}));
        EXPECT_TRUE(Line()->IsEnabled());
        EXPECT_TRUE(rope->isFishing);
    }
    StepFrames(1, kDt);  // 0.109 s
    EXPECT_FALSE(Line()->IsEnabled());
    EXPECT_EQ(End(), to);
    EXPECT_EQ(view->kDistance, 0.0f);
    EXPECT_FALSE(view->transformEndFollow);
    EXPECT_FALSE(rope->isFishing);

    StepSeconds(0.25, kDt);
    EXPECT_EQ(Shown(), "0m");
    EXPECT_EQ(Bar(), 0.0f);
    // The old head moves on, but the line has let go of it and must stay at the rod tip.
    head->SetPosition({9, -2, 0});
    StepFrames(2, kDt);
    EXPECT_EQ(End(), to);
}

TEST_F(RopeTest, AReelInDuringTheFlightCallsTheLandingOff) {
    rope->Init(tip);
    rope->OnStartFishing(water, 3.6f, [this] { ++landed; });
    // Three frames are 0.047 s, so the end is still in the air. The reel-in has to cancel the
    // flight, or the callback, sound and splash would come up within the second stepped below.
    StepFrames(3, kDt);
    rope->OnEndFishing();
    StepSeconds(1.0, kDt);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_FALSE(Splash()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Phao()->ActiveSelf());
    EXPECT_FALSE(Line()->IsEnabled());
    EXPECT_EQ(Shown(), "0m");
}

TEST_F(RopeTest, ACastDuringTheReelInGivesAFreshLine) {
    CastAndLand();
    engine::Transform* head = Head({6.6f, -2, 0});
    rope->OnGetFish(head);
    StepFrames(2, kDt);
    rope->OnEndFishing();
    // Two frames are 0.031 s, so the reel-in is still running when the new cast starts. If it ran
    // on, its last step would hide the new line and clear isFishing.
    StepFrames(2, kDt);
    rope->OnStartFishing(water, 3.6f, [this] { ++landed; });
    StepSeconds(0.5, kDt);
    // One landing comes from CastAndLand and one from the second cast.
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(Line()->IsEnabled());
    EXPECT_TRUE(rope->isFishing);
    EXPECT_EQ(End(), water->Position());  // not the old fish's head
    EXPECT_EQ(Shown(), "0.7m");
}

TEST_F(RopeTest, SkillsHideTheLineByItsWidthOnly) {
    CastAndLand();
    rope->ActiveRenderRope(false);
    EXPECT_EQ(Line()->startWidth, 0.0f);
    EXPECT_EQ(Line()->endWidth, 0.0f);
    // Hiding by width leaves the renderer enabled, so switching the line back on can't disturb the
    // cast or the reel-in, which use that flag.
    EXPECT_TRUE(Line()->IsEnabled());
    rope->ActiveRenderRope(true);
    EXPECT_EQ(Line()->startWidth, view->ropeWidthDefault);
    EXPECT_EQ(Line()->endWidth, view->ropeWidthDefault);
}

TEST_F(RopeTest, EveryChangeOfCharacterOrRodKeepsOneBindingOfTheHud) {
    for (int i = 0; i < 3; ++i) {
        rope->Init(tip);
        // The rod alternates 0, 1, 0, so the HUD's binding is tried against repeated Init calls
        // and real rod changes. A binding that added itself each time would leave more than one
        // listener.
        dataGame.SaveCurrentRod(i % 2);
    }
    EXPECT_EQ(rope->OnChangeRopeLength.ListenerCount(), 1);

    std::vector<float> reports;
    rope->OnChangeRopeLength.AddListener([&reports](float curent, float) { reports.push_back(curent); });
    dataGame.SaveCurrentRod(0);
    CastAndLand();
    // CastAndLand steps 0.25 s, which is 16 frames, so the reports run through the flight as well
    // as after the landing.
    EXPECT_EQ(static_cast<int>(reports.size()), 16);  // one report a late frame, none doubled
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Shown(), "0.7m");
}

TEST_F(RopeTest, BadContentIsLoggedAndTheLineGoesOn) {
    // An equipped rod id without a record: the starting rod stands in, with one warning.
    dataGame.SaveCurrentRod(9);
    CastAndLand();
    StepSeconds(0.5, kDt);
    EXPECT_EQ(log().Count("The equipped rod 9 names no rod; the starting rod is used"), 1);
    EXPECT_EQ(log().Count("Rope: no rod record"), 0);
    EXPECT_EQ(Shown(), "0.7m");
    // The bar is measured against the starting rod's line of 5, which shows that its record is
    // really in use and not just named in the warning.
    EXPECT_NEAR(Bar(), 0.7f / 5.0f, 1e-4f);
    rope->OnEndFishing();
    StepSeconds(0.25, kDt);

    // A map without a record keeps the water side it had.
    dataGame.SetCurrentMap(7);
    // Init is what reads the map, so the error appears here and not when the map was set.
    rope->Init(tip);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "RopeVeiw: no map record with id 7"));
    EXPECT_EQ(view->directionMap, TypeDirectionMap::RightWater);

    // A cast straight below the rod tip has no scale: it reads the shortest rope, never NaN.
    dataGame.SetCurrentMap(0);
    dataGame.SaveCurrentRod(0);
    // The water point now has the same x as the rod tip, so there is no horizontal distance
    // between them.
    water->SetPosition({0, -1, 0});
    CastAndLand();
    EXPECT_EQ(rope->GetRopeCurrent(), 0.7f);
    StepSeconds(0.5, kDt);
    EXPECT_EQ(Shown(), "0.7m");
}

TEST_F(RopeTest, ACastWithoutAWaterPointIsAProgrammingError) {
    rope->Init(tip);
    // Bad content is logged and survived, but a missing water point is a mistake in the calling
    // code, so it throws at once.
    EXPECT_THROW(rope->OnStartFishing(nullptr, 1.0f, nullptr), std::invalid_argument);
}

}  // namespace
