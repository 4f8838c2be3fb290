#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillFixture.h"

namespace skills_test {
namespace {

using ::testing::Contains;
using ::testing::Not;

class CharFishingSkillTest : public SkillFixture {};

// Character 0's car: the line hides and the car shows at the start; the animation's "car_drop" (0.9 s) throws
// it at the fish's head, and the one hit (4 × the rod's 10) lands when it arrives 0.4 s later, after the
// animation has already completed (1.2 s) and shown the line again.
TEST_F(CharFishingSkillTest, TheCarSkillHitsWhenTheCarReachesTheFish) {
    ASSERT_NE(HookAs(0), nullptr);
    Use(0, 1);
    EXPECT_TRUE(fishing->isUseSkill);
    EXPECT_TRUE(fishing->isDamageAfter);
    EXPECT_EQ(fishing->damageSkillOnce, 40);
    EXPECT_TRUE(fishing->objCar->ActiveSelf());
    EXPECT_EQ(fishing->objCar->GetTransform()->GetParent(), fishing->parentCar.Get());
    EXPECT_FALSE(LineShown());
    StepSeconds(1.25, kStep);
    EXPECT_TRUE(hits.empty());  // the car is still flying
    EXPECT_FALSE(fishing->isUseSkill);
    EXPECT_TRUE(LineShown());
    StepSeconds(0.125, kStep);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].damage, 40);
    EXPECT_EQ(hits[0].type, TypeDamage::Skill);
    EXPECT_FALSE(fishing->objCar->ActiveSelf());
    EXPECT_EQ(fishing->objCar->GetTransform()->GetParent(), fishing->parentCar.Get());
    EXPECT_TRUE(EffectPlaying(fishing->particleSystemExploCar));
    EXPECT_EQ(EffectParent(fishing->particleSystemExploCar), nullptr);
    EXPECT_THAT(journal, Contains("PlaySFX Sfx_00_skill_02_02 once"));
    StepSeconds(1.5, kStep);
    EXPECT_EQ(EffectParent(fishing->particleSystemExploCar), fishing->parentCar.Get());
    EXPECT_EQ(hits.size(), 1u);
}

// The line cut while the car flies: the car comes home hidden, nothing explodes and the fish takes no hit.
TEST_F(CharFishingSkillTest, TheCarLandsNoHitWhenTheFightEndsFirst) {
    ASSERT_NE(HookAs(0), nullptr);
    Use(0, 1);
    StepSeconds(1.0, kStep);  // thrown at 0.9 s
    player->OnEndFishingWhenFishBite();
    StepSeconds(1.0, kStep);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(fishing->objCar->ActiveSelf());
    EXPECT_FALSE(EffectPlaying(fishing->particleSystemExploCar));
    EXPECT_FALSE(fishing->isUseSkill);
}

// A once-damage skill cut into hits: timeSkill 3 and amountEffect 2 give one hit a second, each of
// valueEffect 1.5 × the rod's 10; a hit comes on the first frame the counter has reached the interval.
// The wobble stops for the skill and comes back when it completes; the line hides meanwhile.
TEST_F(CharFishingSkillTest, OnceDamageHitsOncePerIntervalUntilTheSkillCompletes) {
    shipped.Skill(2, 1).dataEffectSkillCharacters[0].valueEffect = 1.5f;
    ASSERT_NE(HookAs(2), nullptr);
    StepSeconds(0.25, kStep);
    Use(2, 1);
    EXPECT_FLOAT_EQ(fishing->timeCompareSkillOnce, 1.0f);
    EXPECT_EQ(fishing->damageSkillOnce, 15);
    EXPECT_TRUE(Shown(fishing->particleSystemChar_2_Skill_1));
    EXPECT_FALSE(LineShown());
    StepSeconds(0.125, kStep);
    EXPECT_EQ(Tilt(), 0.0f);  // straightened over 0.1 s
    for (int i = 0; i < 10 * 64 && fishing->isUseSkill; ++i) StepFrames(1, kStep);
    ASSERT_FALSE(fishing->isUseSkill);
    ASSERT_GE(hits.size(), 3u);
    for (const Hit& hit : hits) {
        EXPECT_EQ(hit.damage, 15);
        EXPECT_EQ(hit.type, TypeDamage::Skill);
    }
    EXPECT_DOUBLE_EQ(hits[1].at - hits[0].at, 1.0 + kStep);
    EXPECT_FALSE(EffectActive(fishing->particleSystemChar_2_Skill_1));
    EXPECT_TRUE(LineShown());
    const size_t after = hits.size();
    StepSeconds(0.25, kStep);
    EXPECT_NE(Tilt(), 0.0f);  // the wobble again
    EXPECT_EQ(hits.size(), after);
}

// Character 0's first skill deals 0.6 × 10 twice a second for its 3 s, and nothing afterwards.
TEST_F(CharFishingSkillTest, PerSecondDamageHitsTwiceASecond) {
    ASSERT_NE(HookAs(0), nullptr);
    Use(0, 0);
    EXPECT_EQ(fishing->damageSkillPerSecond, 6);
    StepSeconds(3.0 + 0.25, kStep);
    EXPECT_FALSE(fishing->isUseSkill);
    ASSERT_EQ(hits.size(), 5u);  // at 0.5 s + one frame, and every such interval within the 3 s
    EXPECT_DOUBLE_EQ(hits[1].at - hits[0].at, 0.5 + kStep);
    EXPECT_EQ(hits[0].damage, 6);
    StepSeconds(1.0, kStep);
    EXPECT_EQ(hits.size(), 5u);
}

// A traction skill hands the fish half the total force (0.5 × 112) while it runs and clears it at the end.
TEST_F(CharFishingSkillTest, TractionSkillAddsForceToTheFishUntilItCompletes) {
    FishBase* hooked = HookAs(0);
    ASSERT_NE(hooked, nullptr);
    Use(0, 2);
    EXPECT_TRUE(hooked->ctx.isSkillForcing);
    EXPECT_EQ(hooked->ctx.forceSkill, 56);
    EXPECT_TRUE(Shown(fishing->particleSystemChar_0_Skill_2));
    StepSeconds(4.25, kStep);
    EXPECT_FALSE(hooked->ctx.isSkillForcing);
    EXPECT_EQ(hooked->ctx.forceSkill, 0);
    EXPECT_FALSE(EffectActive(fishing->particleSystemChar_0_Skill_2));
    EXPECT_TRUE(hits.empty());
}

// Skills of another character, and skills while no fish is hooked, change nothing.
TEST_F(CharFishingSkillTest, OnlyThisCharactersSkillOnAHookedFishStarts) {
    player->Initialize();
    CastUntilWaiting();
    Use(0, 0);
    EXPECT_FALSE(fishing->isUseSkill);
    ASSERT_NE(StepUntilBite(), nullptr);
    Use(2, 0);
    EXPECT_FALSE(fishing->isUseSkill);
    EXPECT_FALSE(EffectActive(fishing->particleSystemChar_2_Skill_0));
    Use(0, 7);  // no such skill
    EXPECT_FALSE(fishing->isUseSkill);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no record of skill 7"));
}

// A catch during a skill stops its visuals and its damage at once.
TEST_F(CharFishingSkillTest, ACatchEndsTheRunningSkill) {
    fish.tiers[0].second[0] = fishing_test::Fish(0, TypeFish::Ten, 30, 1.2f);
    ASSERT_NE(HookAs(1), nullptr);
    Use(1, 0);
    EXPECT_TRUE(Shown(fishing->particleSystemChar_1_Skill_0));
    FightToTheEnd();
    ASSERT_EQ(controller->stateFishing, StateFishing::GetFish);
    EXPECT_FALSE(fishing->isUseSkill);
    EXPECT_FALSE(EffectActive(fishing->particleSystemChar_1_Skill_0));
    const size_t after = hits.size();
    StepSeconds(1.0, kStep);
    EXPECT_EQ(hits.size(), after);
}

// The skills whose animation raises a named event: the event's effect shows (with its sound) only then,
// and every effect of the skill is off once it completes.
struct EventCase {
    int character;
    int skill;
    const char* sound;  // played at the event, or empty
};

class SkillEventTest : public SkillFixture, public ::testing::WithParamInterface<EventCase> {
protected:
    const engine::Ref<engine::ParticleSystem>& EventEffect(int characterId) {
        switch (characterId) {
            case 2:
                return fishing->particleSystemChar_2_Skill_2_explosition;
            case 3:
                return fishing->particleSystemChar_3_Skill_0;
            case 4:
                return fishing->particleSystemChar_4_Skill_2;
            default:
                return fishing->particleSystemChar_5_Skill_2_explosion;
        }
    }
};

TEST_P(SkillEventTest, TheAnimationEventShowsItsEffect) {
    const EventCase c = GetParam();
    ASSERT_NE(HookAs(c.character), nullptr);
    std::vector<std::string> events;
    EventBus::AddListener<GameEvent::OnEventSkill>(
        [&events](const GameEvent::OnEventSkill& e) { events.push_back(e.NameEvent); });
    Use(c.character, c.skill);
    const engine::Ref<engine::ParticleSystem>& effect = EventEffect(c.character);
    EXPECT_FALSE(EffectActive(effect));
    for (int i = 0; i < 4 * 64 && events.empty(); ++i) StepFrames(1, kStep);
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(EffectActive(effect));
    if (*c.sound) {
        EXPECT_THAT(journal, Contains(std::string("PlaySFX ") + c.sound + " once"));
    }
    for (int i = 0; i < 10 * 64 && fishing->isUseSkill; ++i) StepFrames(1, kStep);
    ASSERT_FALSE(fishing->isUseSkill);
    const engine::Ref<engine::ParticleSystem>* all[] = {&fishing->particleSystemChar_2_Skill_2_aura,
                                                        &fishing->particleSystemChar_2_Skill_2_effect,
                                                        &fishing->particleSystemChar_2_Skill_2_explosition,
                                                        &fishing->particleSystemChar_3_Skill_0,
                                                        &fishing->particleSystemChar_4_Skill_2,
                                                        &fishing->particleSystemChar_5_Skill_2_effect,
                                                        &fishing->particleSystemChar_5_Skill_2_explosion};
    for (size_t i = 0; i < std::size(all); ++i) EXPECT_FALSE(EffectActive(*all[i])) << i;
    world().Tasks().WaitForWorkers();
    for (const auto& line : log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Events, SkillEventTest,
                         ::testing::Values(EventCase{2, 2, "Sfx_00_skill_02_02"}, EventCase{3, 0, ""},
                                           EventCase{4, 2, "Sfx_04_skill_03"},
                                           EventCase{5, 2, "Sfx_00_skill_02_02"}));

// Character 2's last skill loops its sound and completes as its closing animation begins, so the next
// skill may start while that plays: the new skill stops the old sound, and cutting the line later stops
// the new one.
TEST_F(CharFishingSkillTest, ANewSkillStopsTheSoundOfTheOneBeforeIt) {
    ASSERT_NE(HookAs(2), nullptr);
    Use(2, 2);
    EXPECT_THAT(journal, Contains("PlaySFX Sfx_02_skill_03 loop"));
    for (int i = 0; i < 10 * 64 && fishing->isUseSkill; ++i) StepFrames(1, kStep);
    ASSERT_FALSE(fishing->isUseSkill);
    ASSERT_THAT(journal, Not(Contains("StopSFX Sfx_02_skill_03")));  // the closing part still plays

    Use(2, 0);
    EXPECT_THAT(journal, Contains("StopSFX Sfx_02_skill_03"));
    EXPECT_THAT(journal, Contains("PlaySFX Sfx_02_skill_01 loop"));
    StepSeconds(0.5, kStep);
    journal.clear();
    player->OnEndFishingWhenFishBite();
    EXPECT_THAT(journal, Contains("StopSFX Sfx_02_skill_01"));
    EXPECT_EQ(view->currentKeySound, AudioKey::None);
}

// Character 5's last skill plays its own sound at the start, beside the view's.
TEST_F(CharFishingSkillTest, TheLastSkillOfCharacterFivePlaysItsSoundAtTheStart) {
    ASSERT_NE(HookAs(5), nullptr);
    Use(5, 2);
    EXPECT_TRUE(Shown(fishing->particleSystemChar_5_Skill_2_effect));
    EXPECT_THAT(journal, Contains("PlaySFX Sfx_05_skill_03 once"));
    EXPECT_THAT(journal, Not(Contains("PlaySFX Sfx_05_skill_03 loop")));
}

}  // namespace
}  // namespace skills_test
