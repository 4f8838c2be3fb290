#include "gameplay/Character/CharBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharFishingFixture.h"
#include "engine/input/Input.h"
#include "gameplay/Character/CharacterAnimation.h"

namespace character_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;

class CharBaseTest : public CharFishingFixture {};

// A whole attempt with the real controller and a fish: the cast sound and animation, the line thrown only
// at the animation's "attack" event, the wait, the bite (fight pose, a face that is not the character's,
// the wobble), the catch with its landing animation and music, and the is-fishing flag held 3 s after it.
TEST_F(CharBaseTest, ACastBiteAndCatchRunTheCharacterThroughItsStates) {
    player->OnStartFishing();
    EXPECT_THAT(journal, ElementsAre("PlaySFX Sfx_TungCanCau once"));
    EXPECT_EQ(Animation(), "StartFishing");
    StepSeconds(0.46875, kStep);
    EXPECT_FALSE(dataGame.GetIsFishing());  // casting: no line yet
    EXPECT_EQ(controller->stateFishing, StateFishing::None);
    StepSeconds(0.0625, kStep);
    EXPECT_TRUE(dataGame.GetIsFishing());  // the "attack" event threw the line
    EXPECT_TRUE(fishing->rope->isFishing);
    EXPECT_EQ(controller->stateFishing, StateFishing::None);  // still flying
    for (int i = 0; i < 32 && controller->stateFishing != StateFishing::Wait; ++i) StepFrames(1, kStep);
    ASSERT_EQ(controller->stateFishing, StateFishing::Wait);
    EXPECT_EQ(controller->GetCharacterFishing(), fishing);
    EXPECT_EQ(controller->posRootWater.Get(), fishing->fishingWaterPos.Get());
    world().Tasks().WaitForWorkers();

    FishBase* hooked = StepUntilBite();
    ASSERT_NE(hooked, nullptr);
    EXPECT_TRUE(fishing->isFishing);
    EXPECT_EQ(Animation(), "FishBite");
    EXPECT_THAT(journal, Not(Contains("Shake 0")));  // fish 0: no big-fish effects
    StepSeconds(0.1, kStep);
    EXPECT_NE(Tilt(), 0.0f);  // the wobble runs

    journal.clear();
    FightToTheEnd();
    ASSERT_EQ(controller->stateFishing, StateFishing::GetFish);
    EXPECT_FALSE(fishing->isFishing);
    EXPECT_EQ(Animation(), "StopFishing");
    EXPECT_THAT(journal, Contains("PlayMusic Bgm_Complete once"));
    EXPECT_THAT(journal, Not(Contains("OnFishStop")));  // a catch leaves the controller in its catch state
    StepSeconds(0.125, kStep);
    EXPECT_EQ(Tilt(), 0.0f);  // straightened over 0.1 s
    journal.clear();
    music.PlayOut();
    EXPECT_THAT(journal, ElementsAre("PlayMusic Bgm_Main loop"));

    // Landing: the flag stays set for 3 s of scaled time.
    EXPECT_TRUE(dataGame.GetIsFishing());
    StepSeconds(2.0, kStep);
    EXPECT_FALSE(fishing->rope->isFishing);  // the line came in once the landing animation completed
    EXPECT_TRUE(dataGame.GetIsFishing());
    StepSeconds(1.0, kStep);
    EXPECT_FALSE(dataGame.GetIsFishing());
    world().Tasks().WaitForWorkers();
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// A cast within the 3 s after a catch cancels the landing's wait: the flag stays set while the new line is
// in the water and clears only when that attempt ends.
TEST_F(CharBaseTest, ACastWithinThreeSecondsOfACatchKeepsItsIsFishingFlag) {
    CastUntilBite();
    FightToTheEnd();
    ASSERT_EQ(controller->stateFishing, StateFishing::GetFish);
    StepSeconds(1.0, kStep);
    CastUntilWaiting();  // the line lands about 1.7 s after the catch
    ASSERT_EQ(controller->stateFishing, StateFishing::Wait);
    for (int i = 0; i < 2 * 64; ++i) {  // past the old wait's end; the bite is 2.5 s away at least
        StepFrames(1, kStep);
        ASSERT_EQ(controller->stateFishing, StateFishing::Wait);
        ASSERT_TRUE(dataGame.GetIsFishing()) << "frame " << i << " of the new wait";
    }
    player->OnEndFishing();
    EXPECT_FALSE(dataGame.GetIsFishing());
    StepSeconds(4.0, kStep);
    EXPECT_FALSE(dataGame.GetIsFishing());
}

// A heavy fish pulls the line out past the rod's length: the line breaks, the character tilts away from the
// water (the map's water is on the right: +80°) and back, and the fail music is heard out before the main
// music returns, after the break-line sound.
TEST_F(CharBaseTest, ALineBreakTiltsTheCharacterAndPlaysTheFailMusicToItsEnd) {
    fish.tiers[0].second[0] = fishing_test::Fish(0, TypeFish::OneThousand, 500, 400);
    rods.rods[0].FishingLineLength = 1.5f;
    characterRecords.traction = 0;
    ASSERT_NE(CastUntilBite(), nullptr);
    journal.clear();
    for (int i = 0; i < 10 * 64 && controller->stateFishing == StateFishing::FishBite; ++i)
        StepFrames(1, kStep);
    ASSERT_EQ(controller->stateFishing, StateFishing::None);
    EXPECT_FALSE(dataGame.GetIsFishing());
    EXPECT_FALSE(fishing->isFishing);
    EXPECT_EQ(Animation(), "StopFishing");
    EXPECT_THAT(journal,
                IsSupersetOf({"OnFishStop", "PlayMusic Bgm_Fail once", "PlaySFX Sfx_Char_Break_Line once"}));
    EXPECT_THAT(journal, Not(Contains("PlayMusic Bgm_Main loop")));
    EXPECT_EQ(dataGame.GetNumberBigFish(), 1);

    StepSeconds(0.3125, kStep);
    EXPECT_NEAR(Tilt(), 80.0f, 1e-3f);
    StepSeconds(0.125, kStep);
    EXPECT_NEAR(Tilt(), 80.0f, 1e-3f);  // the pause
    StepSeconds(0.5625, kStep);
    EXPECT_NEAR(Tilt(), 0.0f, 1e-3f);
    journal.clear();
    music.PlayOut();
    EXPECT_THAT(journal, ElementsAre("PlayMusic Bgm_Main loop"));
}

// Cutting the line of a hooked fish: the same tilt and break-line sound, the main music at once and no fail
// music; the controller releases the fish and counts no break.
TEST_F(CharBaseTest, CuttingTheLineReleasesTheFishWithoutFailMusic) {
    FishBase* hooked = CastUntilBite();
    ASSERT_NE(hooked, nullptr);
    const engine::Ref<engine::GameObject> object(hooked->GetGameObject());
    journal.clear();
    player->OnEndFishingWhenFishBite();
    EXPECT_EQ(controller->stateFishing, StateFishing::None);
    EXPECT_FALSE(dataGame.GetIsFishing());
    EXPECT_THAT(journal,
                IsSupersetOf({"OnFishStop", "PlaySFX Sfx_Char_Break_Line once", "PlayMusic Bgm_Main loop"}));
    EXPECT_THAT(journal, Not(Contains("PlayMusic Bgm_Fail once")));
    EXPECT_EQ(dataGame.GetNumberBigFish(), 0);
    StepSeconds(0.3125, kStep);
    EXPECT_NEAR(Tilt(), 80.0f, 1e-3f);
    StepSeconds(1, kStep);
    EXPECT_NEAR(Tilt(), 0.0f, 1e-3f);
    EXPECT_EQ(object.Get(), nullptr);
}

// Ending during the cast animation, before its "attack" event: StopFishing replaces the cast, the stop
// delegate runs at once, and no line is ever thrown.
TEST_F(CharBaseTest, EndingDuringTheCastThrowsNoLine) {
    player->OnStartFishing();
    StepSeconds(0.25, kStep);
    journal.clear();
    player->OnEndFishing();
    EXPECT_THAT(journal, Contains("OnFishStop"));
    EXPECT_EQ(Animation(), "StopFishing");
    StepSeconds(1, kStep);
    EXPECT_FALSE(fishing->rope->isFishing);
    EXPECT_EQ(controller->stateFishing, StateFishing::None);
    EXPECT_FALSE(dataGame.GetIsFishing());
}

// Ending a wait frees the character; the wobble's reference outlives the first fight, so after it every
// end of fishing straightens charRotate over 0.1 s, even after a cast with no bite.
TEST_F(CharBaseTest, EndingAWaitStraightensOnlyOnceAWobbleHasExisted) {
    CastUntilWaiting();
    fishing->charRotate->SetLocalEulerZ(5);
    player->OnEndFishing();
    EXPECT_EQ(controller->stateFishing, StateFishing::None);
    EXPECT_FALSE(dataGame.GetIsFishing());
    StepSeconds(0.25, kStep);
    EXPECT_EQ(Tilt(), 5.0f);  // no wobble yet: nothing to straighten

    fishing->charRotate->SetLocalEulerZ(0);
    ASSERT_NE(CastUntilBite(), nullptr);
    FightToTheEnd();
    StepSeconds(3.5, kStep);
    CastUntilWaiting();
    fishing->charRotate->SetLocalEulerZ(5);
    journal.clear();
    player->OnEndFishing();
    EXPECT_THAT(journal, IsSupersetOf({"OnFishStop", "PlayMusic Bgm_Main loop"}));
    StepSeconds(0.125, kStep);
    EXPECT_EQ(Tilt(), 0.0f);
    world().Tasks().WaitForWorkers();
}

// The developer key D with nothing running still runs the stop delegate and the end-fishing animation.
TEST_F(CharBaseTest, KeyDEndsFishingEvenWhenNoneRuns) {
    engine::Input::Reset();
    engine::Input::Install(world());
    engine::Input::InjectKey("d", true);
    StepFrames(1, kStep);
    EXPECT_THAT(journal, Contains("OnFishStop"));
    EXPECT_EQ(Animation(), "StopFishing");
    engine::Input::InjectKey("d", false);
    StepFrames(1, kStep);
    engine::Input::Reset();
}

// Tc × 0.75 × (Tr / 1000 + 1), truncated, with both tractions read afresh at every call.
TEST_F(CharBaseTest, TheTotalForceCombinesBothTractions) {
    struct Case {
        int character, rod, force;
    };
    for (const Case& c : {Case{100, 500, 112}, Case{100, 0, 75}, Case{0, 900, 0}, Case{333, 1000, 499}}) {
        EXPECT_EQ(CharFishing::TotalForce(c.character, c.rod), c.force) << c.character << " " << c.rod;
        characterRecords.traction = c.character;
        rods.traction = c.rod;
        EXPECT_EQ(fishing->GetTotalForce(), c.force);
    }
}

// A stand-in fish for the bite's effects.
class BitingFish : public IFishInteract {
public:
    explicit BitingFish(DataFishConfig record) : record_(std::move(record)) {}
    void SetPulling(bool) override {}
    void StopFishing() override {}
    void Damage(int, TypeDamage) override {}
    void AddForceSkill(int) override {}
    void SubForceSkill(int) override {}
    const DataFishConfig& GetDataFishConfig() const override { return record_; }
    engine::Transform* GetPosHeadFish() const override { return nullptr; }

private:
    DataFishConfig record_;
};

// Fish 6 and above bite with the splash, a shake by weight tier, a short vibration and the fight music;
// fish 5 and below with none of them.
TEST_F(CharBaseTest, BigFishBiteWithEffectsByTier) {
    struct Case {
        int id;
        TypeFish tier;
        const char* shake;  // null: no effects at all
    };
    const Case cases[] = {
        {5, TypeFish::OneHundred, nullptr},    {6, TypeFish::Ten, "Shake 0"},
        {7, TypeFish::OneThousand, "Shake 1"}, {8, TypeFish::OneHundred, "Shake 1"},
        {9, TypeFish::TenThousand, "Shake 2"}, {10, TypeFish::OneHundredThousand, "Shake 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        journal.clear();
        const int shorts = vibrate.shorts;
        BitingFish bite(fishing_test::Fish(c.id, c.tier, 10, 1));
        fishing->SetFishBite(&bite);
        EXPECT_TRUE(fishing->isFishing);
        EXPECT_EQ(Animation(), "FishBite");
        if (c.shake) {
            EXPECT_THAT(journal, ElementsAre(c.shake, "PlayMusic Bgm_Fishing loop"));
            EXPECT_EQ(vibrate.shorts, shorts + 1);
            EXPECT_TRUE(fishing->objEffect->ActiveSelf());
        } else {
            EXPECT_THAT(journal, testing::IsEmpty());
            EXPECT_EQ(vibrate.shorts, shorts);
            EXPECT_FALSE(fishing->objEffect->ActiveSelf());
        }
        player->OnEndFishingWhenFishBite();
    }
}

// A change of character or rod in the game state dresses the character anew and hands the new records to
// the fishing side.
TEST_F(CharBaseTest, AChangeOfCharacterOrRodRunsInitAgain) {
    EXPECT_EQ(fishing->GetDataRodConfig(), &rods.rods[0]);
    dataGame.SaveCurrentRod(1);
    dataGame.OnChangeRod.Invoke();
    EXPECT_EQ(fishing->GetDataRodConfig(), &rods.rods[1]);
    EXPECT_EQ(view->idRod, 1);

    dataGame.SaveCurrentCharacter(2);
    dataGame.OnChangeCharacter.Invoke();
    EXPECT_EQ(fishing->GetDataCharacterConfig(), &characterRecords.characters[1]);
    EXPECT_EQ(view->idChar, 2);
    EXPECT_EQ(player->GetGameObject()->GetComponentInChildren<CharacterAnimation>()->currentCharacter, 2);

    // A stored id without a record: the starting character stands in, with a warning.
    dataGame.SaveCurrentCharacter(4);
    dataGame.OnChangeCharacter.Invoke();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "The selected character 4 names no character"));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "CharBase: no record of character"));
    EXPECT_EQ(fishing->GetDataCharacterConfig(), &characterRecords.characters[0]);
    EXPECT_EQ(view->idChar, 0);
}

// The view's start sound of a skill: a few pairs play theirs once or none, the rest their named key looping;
// only a named key is remembered, and it is what a stop of the skill ends.
TEST_F(CharBaseTest, ASkillStartsWithItsOwnSound) {
    struct Case {
        int character, skill;
        const char* sound;  // null: none
        AudioKey remembered;
    };
    const Case cases[] = {{0, 1, "PlaySFX Sfx_00_skill_02_01 once", AudioKey::None},
                          {1, 1, "PlaySFX Sfx_01_skill_02 once", AudioKey::Sfx_01_skill_02},
                          {4, 0, nullptr, AudioKey::None},
                          {4, 2, nullptr, AudioKey::None},
                          {5, 2, nullptr, AudioKey::None},
                          {2, 0, "PlaySFX Sfx_02_skill_01 loop", AudioKey::Sfx_02_skill_01},
                          {3, 2, "PlaySFX Sfx_03_skill_03 loop", AudioKey::Sfx_03_skill_03}};
    DataSkillCharacterConfig record;
    record.typeAnimationSkill = TypeAnimationSkill::Once;
    record.animationNameOnce = "FishBite";
    record.timeSkill = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.character) + " " + std::to_string(c.skill));
        view->currentKeySound = AudioKey::None;
        journal.clear();
        view->OnStartSkill(c.skill, c.character, record, nullptr, nullptr);
        std::vector<std::string> starts;
        for (const std::string& entry : journal)
            if (entry.rfind("PlaySFX", 0) == 0) starts.push_back(entry);
        if (c.sound)
            EXPECT_THAT(starts, ElementsAre(c.sound));
        else
            EXPECT_THAT(starts, testing::IsEmpty());
        EXPECT_EQ(view->currentKeySound, c.remembered);
        journal.clear();
        view->OnStopSkill();
        if (c.remembered != AudioKey::None)
            EXPECT_THAT(journal, Contains("StopSFX " + AudioKeyName(c.remembered)));
        else
            EXPECT_THAT(journal, testing::IsEmpty());
    }
}

// The skills' start sounds are named after the character and the skill.
TEST(CharVeiwSkillKey, NamesTheKeyOfCharacterAndSkill) {
    EXPECT_EQ(CharVeiw::SkillKey(2, 0), AudioKey::Sfx_02_skill_01);
    EXPECT_EQ(CharVeiw::SkillKey(5, 2), AudioKey::Sfx_05_skill_03);
    EXPECT_EQ(CharVeiw::SkillKey(7, 0), AudioKey::None);
}

}  // namespace
}  // namespace character_test
