#include "gameplay/Fishing/FishingController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/Fishing/FishingFixture.h"

namespace fishing_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class FishingControllerTest : public FishingFixture {
protected:
    // Every hit the fish takes, as "<kind> <damage>".
    void RecordHits(FishBase* hooked) {
        Journal* j = &hits;
        hooked->takeDamaged.AddListener([j](float damage, TypeDamage type, engine::Vector2) {
            const char* kind = type == TypeDamage::Critical ? "Critical"
                               : type == TypeDamage::Skill  ? "Skill"
                                                            : "Rod";
            j->push_back(std::string(kind) + " " + std::to_string(static_cast<int>(damage)));
        });
    }
    Journal hits;
};

// A new player's first attempt, from the cast to the fish in the inventory: the wait, the bite, rod hits on
// a fixed tick while the button is held, a hit that leaves exactly 0 health and catches nothing, the catch,
// its report, the jump to the ground, the popup and the rewards.
TEST_F(FishingControllerTest, AWholeAttemptLandsTheFishAndPaysItsRewards) {
    dataGame.SetTryUseRod(3);
    dataGame.AddNumberBigFish();
    controller->StartFishing(character, water, tip);
    EXPECT_EQ(controller->stateFishing, StateFishing::Wait);
    EXPECT_GE(controller->timeToFishBite, 2.5f);
    EXPECT_LE(controller->timeToFishBite, 4.0f);
    EXPECT_TRUE(controller->idFishCanFishing.empty());  // the simulation is still running
    world().Tasks().WaitForWorkers();

    FishBase* hooked = StepUntilBite();
    ASSERT_NE(hooked, nullptr);
    EXPECT_EQ(hooked->FishID(), 0);  // no catch yet: always the first fish
    EXPECT_THAT(From("SetFishBite 0"),
                ElementsAre("SetFishBite 0", "OnFishBiteHook", "PlaySFX Sfx_DayCau loop"));
    EXPECT_EQ(controller->stateFishing, StateFishing::FishBite);
    EXPECT_FLOAT_EQ(controller->timeToDamageSecond, 0.125f);  // 1 / line length 8
    EXPECT_EQ(controller->damageEach, 3);                     // 25 / 8 = 3.125, truncated
    EXPECT_TRUE(fishVeiw->isShow);
    RecordHits(hooked);

    // Health 30, hits of 6: the first tick falls on the first held frame, then one every ninth frame.
    hud->holding = true;
    StepFrames(1, kDt);
    EXPECT_TRUE(hooked->ctx.isPulling);
    EXPECT_THAT(hits, ElementsAre("Rod 6"));
    StepFrames(8, kDt);
    EXPECT_EQ(hits.size(), 1u);
    StepFrames(1, kDt);
    EXPECT_EQ(hits.size(), 2u);
    StepFrames(27, kDt);
    EXPECT_EQ(hits.size(), 5u);
    EXPECT_DOUBLE_EQ(hooked->ctx.hp, 0);  // exactly 0: not caught yet
    EXPECT_EQ(controller->stateFishing, StateFishing::FishBite);
    StepFrames(9, kDt);
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(controller->stateFishing, StateFishing::GetFish);
    EXPECT_THAT(From("StopSFX Sfx_DayCau"),
                ElementsAre("StopSFX Sfx_DayCau", "GetFish 0", "OnCatchedFish", "OnMutantFishBite false"));
    EXPECT_FALSE(fishVeiw->isShow);
    EXPECT_FALSE(dataGame.IsTryUseRod());  // a trial rod ends with the catch
    EXPECT_FALSE(dataGame.GetIsFirstTimeGotFish());
    EXPECT_EQ(dataGame.GetNumberBigFish(), 0);
    EXPECT_EQ(dataGame.GetFishCount(), 0);  // the rewards wait for the popup

    hud->holding = false;
    StepSeconds(1.0, kDt);  // the jump lands, the popup opens
    StepFrames(2, kDt);
    EXPECT_THAT(From("ShowPopup PopupGetFish"), ElementsAre("ShowPopup PopupGetFish", "GetReward 0"));
    EXPECT_EQ(dataGame.GetFishCount(0), 1);
    EXPECT_EQ(dataGame.GetTotalFishBite(), 1);
    EXPECT_EQ(dataUser.GetCurrentXp(), 5);
    EXPECT_THAT(dataGame.GetFishOnGround(), ElementsAre(hooked));
    EXPECT_EQ(controller->GetFishInteract(), hooked);  // kept until the next cast
    EXPECT_FALSE(Logged("CatchFishDone"));
    StepSeconds(2.0, kDt);
    EXPECT_TRUE(Logged("CatchFishDone"));  // 3 s after the catch
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));

    Cast();
    EXPECT_EQ(controller->stateFishing, StateFishing::Wait);
    EXPECT_EQ(controller->GetFishInteract(), nullptr);
    EXPECT_THAT(dataGame.GetFishOnGround(), ElementsAre(hooked));  // it stays on the ground
}

// Critical hits: six times the base damage with a short vibration, at the summed chance of the character
// and the rod capped at 12 %.
TEST_F(FishingControllerTest, CriticalHitsFollowTheCappedChance) {
    struct Case {
        float characterPercent;
        float rodPercent;
        double expected;
    };
    for (const Case& c : {Case{10, 8, 0.12}, Case{3, 2, 0.05}, Case{0, 0, 0.0}}) {
        SCOPED_TRACE(c.characterPercent + c.rodPercent);
        fish.tiers[0].second[0].maxHp = 1e9;
        characters.critPercent = c.characterPercent;
        character->rod.CritPercentBase = c.rodPercent;
        character->rod.FishingLineLength = 64;  // a tick every other held frame
        character->rod.SecondsDamage = 192;     // base damage 3
        dataGame.SaveCurrentCharacter(2);
        vibrate.shorts = 0;
        hits.clear();
        FishBase* hooked = CastAndBite();
        ASSERT_NE(hooked, nullptr);
        RecordHits(hooked);
        hud->holding = true;
        StepFrames(4000, kDt);
        hud->holding = false;
        ASSERT_EQ(hits.size(), 2000u);
        int criticals = 0;
        for (const std::string& hit : hits) {
            if (hit == "Critical 18")
                ++criticals;
            else
                ASSERT_EQ(hit, "Rod 6");
        }
        EXPECT_NEAR(criticals / 2000.0, c.expected, 0.02);
        EXPECT_EQ(vibrate.shorts, criticals);
        EXPECT_EQ(characters.askedCritOf, 2);
        controller->OnFishStop.Invoke();
    }
}

// Releasing the button stops the pull and keeps the tick counter; holding before the fish exists does
// nothing.
TEST_F(FishingControllerTest, HoldingCountsOnlyWithAFishAndReleasingKeepsTheCounter) {
    hud->holding = true;
    Cast();
    StepFrames(10, kDt);
    EXPECT_EQ(controller->countTimeToDamageSecond, 1.0f);  // still the previous period: nothing counted
    hud->holding = false;
    FishBase* hooked = StepUntilBite();
    ASSERT_NE(hooked, nullptr);
    RecordHits(hooked);
    hud->holding = true;
    StepFrames(5, kDt);  // a tick, then four frames counted
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(controller->countTimeToDamageSecond, 4 * kDt);
    hud->holding = false;
    StepFrames(20, kDt);
    EXPECT_FALSE(hooked->ctx.isPulling);
    EXPECT_FLOAT_EQ(controller->countTimeToDamageSecond, 4 * kDt);
    hud->holding = true;
    StepFrames(4, kDt);
    EXPECT_EQ(hits.size(), 1u);
    StepFrames(1, kDt);
    EXPECT_EQ(hits.size(), 2u);
}

// The bite starts in the first frame that finds the waited time at least the drawn wait.
TEST_F(FishingControllerTest, TheBiteStartsOnceTheWaitedTimeReachesTheDrawnWait) {
    controller->StartFishing(character, water, tip);
    controller->timeToFishBite = 0.5f;
    StepFrames(32, kDt);
    EXPECT_EQ(controller->timeToFishBiteHandle, 0.5f);
    EXPECT_EQ(controller->stateFishing, StateFishing::Wait);
    StepFrames(1, kDt);
    EXPECT_EQ(controller->stateFishing, StateFishing::FishBite);
    EXPECT_EQ(fish.loads, 1);
    EXPECT_FALSE(controller->loadFishDone);  // the fish comes a frame later
    StepFrames(1, kDt);
    EXPECT_TRUE(controller->loadFishDone);
}

// A fish that pulls the line out past its length breaks it: the fish is gone, the break is reported and
// counted, nothing is caught.
TEST_F(FishingControllerTest, ALineBreakReleasesTheFishAndCountsTheBreak) {
    fish.tiers[0].second[0] = Fish(0, TypeFish::OneThousand, 500, 400);
    character->rod.FishingLineLength = 1.5f;
    FishBase* hooked = CastAndBite();
    ASSERT_NE(hooked, nullptr);
    const engine::Ref<engine::GameObject> object(hooked->GetGameObject());
    for (int i = 0; i < 10 * 64 && controller->stateFishing == StateFishing::FishBite; ++i)
        StepFrames(1, kDt);
    EXPECT_EQ(controller->stateFishing, StateFishing::None);
    EXPECT_THAT(From("AddBreakLineCatchFish"),
                ElementsAre("AddBreakLineCatchFish", "StopSFX Sfx_DayCau", "GetBreakLine",
                            "StopSFX Sfx_DayCau", "OnBrokeRope"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "❌ ĐỨT DÂY – cá thoát"));
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(controller->GetFishInteract(), nullptr);
    EXPECT_FALSE(fishVeiw->isShow);
    EXPECT_EQ(dataGame.GetNumberBigFish(), 1);
    EXPECT_EQ(dataGame.GetFishCount(), 0);
    EXPECT_TRUE(dataGame.GetFishOnGround().empty());
    EXPECT_FALSE(Logged("OnCatchedFish"));
}

// The three ways to stop: during the wait, while the fish loads, and cutting the line in the fight.
// None catches, breaks or leaves a fish behind.
TEST_F(FishingControllerTest, AStopEndsTheAttemptWhereverItStands) {
    // During the wait: no fish ever comes.
    Cast();
    controller->OnFishStop.Invoke();
    EXPECT_EQ(controller->stateFishing, StateFishing::None);
    EXPECT_TRUE(Logged("StopSFX Sfx_DayCau"));
    StepSeconds(5, kDt);
    EXPECT_EQ(fish.loads, 0);

    // While the fish loads: the new object is destroyed and nothing bites.
    Cast();
    for (int i = 0; i < 5 * 64 && controller->stateFishing == StateFishing::Wait; ++i) StepFrames(1, kDt);
    ASSERT_EQ(controller->stateFishing, StateFishing::FishBite);
    controller->OnFishStop.Invoke();
    StepFrames(2, kDt);
    EXPECT_EQ(engine::GameObject::Find("Fish"), nullptr);
    EXPECT_FALSE(Logged("SetFishBite 0"));

    // In the fight: the fish is released.
    FishBase* hooked = CastAndBite();
    ASSERT_NE(hooked, nullptr);
    controller->OnFishStop.Invoke();
    StepFrames(1, kDt);
    EXPECT_EQ(engine::GameObject::Find("Fish"), nullptr);
    EXPECT_FALSE(fishVeiw->isShow);
    EXPECT_EQ(controller->stateFishing, StateFishing::None);
    EXPECT_EQ(dataGame.GetNumberBigFish(), 0);
    EXPECT_FALSE(Logged("OnBrokeRope"));
    EXPECT_EQ(dataGame.GetFishCount(), 0);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// A fish that loads slowly arrives after its attempt was stopped and a new cast already waits in FishBite
// for its own: the late fish is destroyed, never hooked, and the new attempt still gets exactly one fish.
TEST_F(FishingControllerTest, ALateFishOfAnEarlierAttemptIsReleasedNotHooked) {
    fish.holdLoads = true;
    auto reachBite = [this] {
        Cast();
        controller->timeToFishBite = 0;
        StepFrames(1, kDt);
        ASSERT_EQ(controller->stateFishing, StateFishing::FishBite);
    };
    reachBite();
    controller->OnFishStop.Invoke();
    reachBite();
    ASSERT_EQ(fish.held.size(), 2u);

    const engine::Ref<engine::GameObject> late(fish.ReleaseLoad(0));
    StepFrames(1, kDt);
    EXPECT_FALSE(controller->loadFishDone);
    EXPECT_EQ(controller->GetFishInteract(), nullptr);
    EXPECT_FALSE(Logged("SetFishBite 0"));
    EXPECT_EQ(late.Get(), nullptr);

    const engine::Ref<engine::GameObject> own(fish.ReleaseLoad(1));
    StepFrames(1, kDt);
    ASSERT_TRUE(controller->loadFishDone);
    EXPECT_EQ(controller->GetFishInteract(), own->GetComponent<FishBase>());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "SetFishBite 0"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnFishBiteHook"), 1);
}

// A stop right after a catch (the jump still in the air) leaves the caught fish alone: it lands, lies on
// the ground and pays its rewards.
TEST_F(FishingControllerTest, AStopAfterTheCatchKeepsTheCaughtFish) {
    FishBase* hooked = CastAndBite();
    ASSERT_NE(hooked, nullptr);
    controller->TestCriticalText();
    ASSERT_EQ(controller->stateFishing, StateFishing::GetFish);
    StepFrames(8, kDt);
    controller->OnFishStop.Invoke();
    EXPECT_EQ(controller->stateFishing, StateFishing::None);
    EXPECT_EQ(controller->GetFishInteract(), nullptr);
    StepSeconds(1.25, kDt);
    EXPECT_THAT(dataGame.GetFishOnGround(), ElementsAre(hooked));
    EXPECT_EQ(dataGame.GetFishCount(0), 1);
}

// The skills reach the fish only while there is one.
TEST_F(FishingControllerTest, SkillOperationsActOnTheHookedFishOnly) {
    controller->DamageSkill(10, TypeDamage::Skill);
    controller->AddForce(50);
    EXPECT_EQ(controller->GetPosHeadFish(), nullptr);
    FishBase* hooked = CastAndBite();
    ASSERT_NE(hooked, nullptr);
    RecordHits(hooked);
    controller->DamageSkill(10, TypeDamage::Skill);
    controller->AddForce(50);
    EXPECT_THAT(hits, ElementsAre("Skill 10"));
    EXPECT_TRUE(hooked->ctx.isSkillForcing);
    EXPECT_EQ(controller->GetPosHeadFish(), hooked->posHeadFish.Get());
    controller->SubForce(50);
    EXPECT_FALSE(hooked->ctx.isSkillForcing);
    controller->TestCriticalText();
    EXPECT_EQ(hits.back(), "Critical 10000000");
    EXPECT_EQ(controller->stateFishing, StateFishing::GetFish);
}

// Bad content never stops the game: a fish whose template cannot be made, a rod without a line length.
TEST_F(FishingControllerTest, ABiteThatCannotMakeItsFishIsLoggedAndTheAttemptCanStillEnd) {
    fish.tiers[0].second[0].TemplateFish = "Fish/Missing";
    Cast();
    StepSeconds(5, kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "fish 0 could not be created"));
    EXPECT_EQ(controller->stateFishing, StateFishing::FishBite);
    EXPECT_EQ(controller->GetFishInteract(), nullptr);
    EXPECT_FALSE(Logged("PlaySFX Sfx_DayCau loop"));
    hud->holding = true;
    StepFrames(10, kDt);  // nothing to pull
    controller->OnFishStop.Invoke();
    EXPECT_EQ(controller->stateFishing, StateFishing::None);

    log().Clear();
    fish.tiers[0].second[0].TemplateFish = kFishRef;
    character->rod.FishingLineLength = 0;
    Cast();
    StepSeconds(5, kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "has no line length"));
    EXPECT_EQ(fish.loads, 1);  // only the first attempt asked for a fish
}

}  // namespace
}  // namespace fishing_test
