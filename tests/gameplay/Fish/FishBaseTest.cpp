// The hooked fish on its own: spawn and mirroring, the rope model moving it over the water, hits and the
// health report to the fight HUD, the skill pull, the catch with its jump, popup and rewards, and the fish
// on the ground.
#include "gameplay/Fish/FishBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Text.h"
#include "gameplay/Fish/EFishState.h"
#include "gameplay/Fish/FishMoveAction.h"
#include "gameplay/Fishing/FishingFixture.h"

namespace fishing_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FishBaseTest : public FishingFixture {
protected:
    FishBaseTest() { controller->characterFishing = character; }

    // The water point on the named side of the rod tip, 2 units out.
    void PutWaterOn(TypeDirectionMap direction) {
        water->SetPosition({direction == TypeDirectionMap::RightWater ? 2.0f : -2.0f, -1, 0});
    }
    // A fish made from its template and started as the controller starts a bitten fish.
    FishBase* Spawn(const DataFishConfig& record, TypeDirectionMap direction = TypeDirectionMap::RightWater,
                    float playerForce = 100, float maxRope = 8) {
        FishBase* spawned = FishBase::CreateTemplate()->Instantiate<FishBase>();
        spawned->Initialize(controller, record, 0.7f, maxRope, water->Position(), tip->Position(),
                            playerForce, direction);
        return spawned;
    }
};

TEST_F(FishBaseTest, SpawnPlacesMirrorsAndBindsTheFightHud) {
    struct Case {
        TypeDirectionMap direction;
        float sign;
    };
    for (const Case& c : {Case{TypeDirectionMap::RightWater, 1}, Case{TypeDirectionMap::LeftWater, -1}}) {
        SCOPED_TRACE(c.sign);
        PutWaterOn(c.direction);
        DataFishConfig record = Fish(3, TypeFish::Ten, 60, 0.6f);
        record.Icon = "Icons/Fish/Goby";
        record.indexSize = 0.75f;
        FishBase* spawned = Spawn(record, c.direction);
        EXPECT_EQ(spawned->GetTransform()->Position(), water->Position());
        EXPECT_EQ(spawned->GetTransform()->LocalScale(), (engine::Vector3{c.sign * 0.75f, 0.75f, 0.75f}));
        EXPECT_EQ(spawned->iconRenderer->sprite, engine::Sprites::Get("Icons/Fish/Goby"));
        EXPECT_FLOAT_EQ(spawned->ctx.ropeLength,
                        0.7f / 1.2f);  // the first step lifts it to the shortest rope
        EXPECT_EQ(spawned->ctx.hp, 60);
        EXPECT_EQ(spawned->FishID(), 3);
        EXPECT_TRUE(fishVeiw->isShow);
        EXPECT_THAT(fishVeiw->textDesFish->text, HasSubstr("0.6"));
        EXPECT_TRUE(damageVeiw->textDamageList.has_value());
        EXPECT_TRUE(damageVeiw->textCriticalDamageList.has_value());
        EXPECT_EQ(spawned->changeHealth.ListenerCount(), 1);
        EXPECT_EQ(spawned->takeDamaged.ListenerCount(), 1);
        EXPECT_EQ(spawned->fsm->Name(), "FishFSM");
        EXPECT_EQ(spawned->fsm->GetCurrentState(), static_cast<int>(EFishState::Move));
        EXPECT_FALSE(spawned->HasSkill());
        spawned->StopFishing();
        StepFrames(1, kDt);
    }
}

// Released, the fish pays the rope out every frame and moves out over the water on its side; the rope
// model follows the velocity formula step by step.
TEST_F(FishBaseTest, TheRopeModelMovesTheFishOutOverTheWater) {
    for (TypeDirectionMap direction : {TypeDirectionMap::RightWater, TypeDirectionMap::LeftWater}) {
        const float side = direction == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
        SCOPED_TRACE(side);
        PutWaterOn(direction);
        FishBase* spawned = Spawn(Fish(5, TypeFish::OneHundred, 80, 20), direction);
        float velocity = 0;
        float rope = spawned->ctx.ropeLength;
        float lastSpeed = -1;
        for (int i = 0; i < 64; ++i) {
            StepFrames(1, kDt);
            velocity = FishMoveAction::CalculateVelocity(velocity, rope, 0.7f, 8, 0, 20, TypeFish::OneHundred,
                                                         5, kDt);
            rope = std::max(rope + velocity * kDt, 0.7f);
            ASSERT_EQ(spawned->ctx.velocity, velocity);
            ASSERT_EQ(spawned->ctx.ropeLength, rope);
            ASSERT_GT(spawned->ctx.velocity, lastSpeed);
            lastSpeed = spawned->ctx.velocity;
        }
        // D = |0 - 2| x 1.2 = 2.4; world units per rope unit = 2.4 / 0.7.
        const float span = 2.4f;
        const float expectedX = water->Position().x + side * (rope * (span / 0.7f) - span);
        EXPECT_FLOAT_EQ(spawned->GetTransform()->Position().x, expectedX);
        EXPECT_EQ(spawned->GetTransform()->Position().y, water->Position().y);
        EXPECT_GT(side * (spawned->GetTransform()->Position().x - water->Position().x), 0);
        EXPECT_LE(std::abs(spawned->GetTransform()->LocalEulerZ()), 10.0f);  // the wobble
        spawned->StopFishing();
        StepFrames(1, kDt);
    }
}

// A rope exactly at the line length holds; the break needs a longer one, and is reported to the controller.
TEST_F(FishBaseTest, ARopeAtTheLineLengthHoldsAndALongerOneBreaks) {
    FishBase* spawned = Spawn(Fish(6, TypeFish::OneHundred, 90, 30));
    const engine::Ref<engine::GameObject> object(spawned->GetGameObject());
    StepFrames(1, kDt);
    const float velocity = FishMoveAction::CalculateVelocity(spawned->ctx.velocity, spawned->ctx.ropeLength,
                                                             0.7f, 8, 0, 30, TypeFish::OneHundred, 6, kDt);
    spawned->ctx.maxRope = spawned->ctx.ropeLength + velocity * kDt;
    StepFrames(1, kDt);
    ASSERT_EQ(spawned->ctx.ropeLength, spawned->ctx.maxRope);
    EXPECT_EQ(spawned->fsm->GetCurrentState(), static_cast<int>(EFishState::Move));
    EXPECT_FALSE(Logged("GetBreakLine"));
    StepFrames(1, kDt);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_TRUE(Logged("GetBreakLine"));
    EXPECT_FALSE(fishVeiw->isShow);
}

// At the shortest rope the player's pull does nothing: the rope never shortens and the speed after the
// clamp is never negative.
TEST_F(FishBaseTest, AtTheShortestRopePullingCannotReelTheFishIn) {
    FishBase* spawned = Spawn(Fish(0, TypeFish::Ten, 30, 1.2f), TypeDirectionMap::RightWater, 500);
    StepFrames(1, kDt);
    spawned->SetPulling(true);
    for (int i = 0; i < 200; ++i) {
        StepFrames(1, kDt);
        ASSERT_GE(spawned->ctx.ropeLength, 0.7f);
        if (spawned->ctx.ropeLength == 0.7f) {
            ASSERT_GE(spawned->ctx.velocity, 0.0f);
        }
    }
}

// Hits lower the health, report each hit and the health to the HUD; exactly 0 catches nothing, the next
// hit catches, and hits after the catch only warn.
TEST_F(FishBaseTest, HitsReportToTheHudAndOnlyAHitBelowZeroCatches) {
    FishBase* spawned = Spawn(Fish(2, TypeFish::Ten, 100, 0.9f));
    std::vector<double> health;
    spawned->changeHealth.AddListener([&health](double hp, double max) {
        EXPECT_EQ(max, 100);
        health.push_back(hp);
    });
    const size_t freeLabels = damageVeiw->textDamageList->size();
    spawned->Damage(50, TypeDamage::Rod);
    EXPECT_EQ(damageVeiw->textDamageList->size(), freeLabels - 1);  // a number flies
    spawned->Damage(50, TypeDamage::Skill);
    EXPECT_THAT(health, ElementsAre(50, 0));
    EXPECT_EQ(spawned->fsm->GetCurrentState(), static_cast<int>(EFishState::Move));
    StepFrames(20, kDt);
    EXPECT_DOUBLE_EQ(fishVeiw->current, 0);
    spawned->Damage(1, TypeDamage::Critical);
    EXPECT_EQ(spawned->fsm->GetCurrentState(), static_cast<int>(EFishState::Exhausted));
    EXPECT_THAT(health, ElementsAre(50, 0, 0));
    EXPECT_FALSE(fishVeiw->isShow);
    spawned->Damage(5, TypeDamage::Rod);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "has no transition for event 100"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnCatchedFish"), 1);
}

TEST_F(FishBaseTest, ASecondSkillPullReplacesTheFirstAndEitherEndClearsBoth) {
    FishBase* spawned = Spawn(Fish(1, TypeFish::Ten, 40, 1.8f));
    spawned->AddForceSkill(50);
    spawned->AddForceSkill(80);
    EXPECT_EQ(spawned->ctx.forceSkill, 80);
    EXPECT_TRUE(spawned->ctx.isSkillForcing);
    spawned->SubForceSkill(50);
    EXPECT_EQ(spawned->ctx.forceSkill, 0);
    EXPECT_FALSE(spawned->ctx.isSkillForcing);
}

// The caught fish spins, jumps to the landing point (up to 3 units above or below), stops its bubbles,
// lies on the ground, and opens the catch popup when it lands; then the rewards follow.
TEST_F(FishBaseTest, ACaughtFishJumpsToTheGroundAndOpensThePopup) {
    FishBase* spawned = Spawn(Fish(4, TypeFish::Ten, 70, 0.4f));
    StepFrames(1, kDt);
    spawned->Damage(100, TypeDamage::Rod);
    EXPECT_FALSE(spawned->particleSystemEffect->GetGameObject()->ActiveSelf());
    EXPECT_THAT(dataGame.GetFishOnGround(), ElementsAre(spawned));
    StepSeconds(0.75, kDt);
    EXPECT_FLOAT_EQ(spawned->GetTransform()->LocalEulerZ(), 1080);
    EXPECT_FALSE(Logged("ShowPopup PopupGetFish"));
    StepSeconds(0.25, kDt);
    StepFrames(2, kDt);
    const engine::Vector3 landed = spawned->GetTransform()->Position();
    EXPECT_FLOAT_EQ(landed.x, -3);
    EXPECT_LE(std::abs(landed.y - 1), 3.0f);
    EXPECT_THAT(From("ShowPopup PopupGetFish"), ElementsAre("ShowPopup PopupGetFish", "GetReward 4"));
    EXPECT_EQ(dataGame.GetFishCount(4), 1);
    EXPECT_EQ(dataGame.GetTotalFishBite(), 1);
    EXPECT_EQ(dataUser.GetCurrentXp(), 9);
}

// A catch popup that cannot open is logged, and the fish still reaches the inventory.
TEST_F(FishBaseTest, ACatchPopupThatFailsCostsNoReward) {
    popups.fail = true;
    FishBase* spawned = Spawn(Fish(4, TypeFish::Ten, 70, 0.4f));
    spawned->Damage(100, TypeDamage::Rod);
    StepSeconds(1.25, kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "the catch popup did not open"));
    EXPECT_EQ(dataGame.GetFishCount(4), 1);
    EXPECT_EQ(dataUser.GetCurrentXp(), 9);
}

// Past five fish on the ground the oldest goes; a fish that goes leaves the ground list and unbinds the HUD.
TEST_F(FishBaseTest, TheGroundKeepsTheLastFiveCaughtFish) {
    std::vector<engine::Ref<engine::GameObject>> caught;
    for (int i = 0; i < 6; ++i) {
        FishBase* spawned = Spawn(Fish(i % 5, TypeFish::Ten, 10, 1));
        spawned->Damage(20, TypeDamage::Rod);
        caught.emplace_back(spawned->GetGameObject());
    }
    StepFrames(1, kDt);
    EXPECT_EQ(caught[0].Get(), nullptr);
    for (int i = 1; i < 6; ++i) EXPECT_NE(caught[static_cast<size_t>(i)].Get(), nullptr);
    EXPECT_EQ(dataGame.GetFishOnGround().size(), 5u);
    dataGame.OnGetAllFishOnGround();
    StepFrames(1, kDt);
    EXPECT_TRUE(dataGame.GetFishOnGround().empty());
    for (const auto& object : caught) EXPECT_EQ(object.Get(), nullptr);
}

// The burst draw depends on the id alone, in the fight as in the simulation.
TEST_F(FishBaseTest, BurstFishPullHarderInTheFight) {
    FishBase* calm = Spawn(Fish(13, TypeFish::Ten, 10, 10));
    FishBase* bursting = Spawn(Fish(14, TypeFish::Ten, 10, 10));
    StepFrames(2, kDt);
    const float calmSpeed =
        FishMoveAction::CalculateVelocity(0, 0.7f, 0.7f, 8, 0, 10, TypeFish::Ten, 14, 0.02f);
    EXPECT_NEAR(calmSpeed, 0.0124041f, 1e-6f);  // id 14 bursts
    EXPECT_GT(bursting->ctx.velocity, calm->ctx.velocity);
}

}  // namespace
}  // namespace fishing_test
