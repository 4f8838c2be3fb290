/*
 * Drives the character's animation component alone on one object with the shipped skeleton, with
 * no fishing controller or line. One group of tests dresses the skeleton and works out which part
 * skins it wears by comparing attachments. The other plays body and skill animations frame by
 * frame and compares a journal with the expected order of calls. That journal takes in both the
 * callbacks passed to the component and the events raised on the bus, so the order between the two
 * is checked as well. Durations are measured in game time and allow one and a half frames of
 * error.
 */
#include "gameplay/Character/CharacterAnimation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CharacterFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "gameplay/Character/CharacterSkin.h"

namespace character_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The part skins (names with a '/') whose every attachment the skeleton's current skin wears.
std::vector<std::string> WornParts(engine::Skeleton& skeleton) {
    // The answer is derived from sprites, not from the names the component remembers, so a part
    // that was recorded but never put on is not reported. Parts come back in the order of the
    // skeleton's data, which is why callers comparing several of them ignore order.
    std::vector<std::string> worn;
    const engine::Skin* current = skeleton.GetSkin();
    if (!current) return worn;
    for (const engine::Skin& part : skeleton.Data().skins) {
        if (part.Name().find('/') == std::string::npos) continue;
        // Starts true and can only fall, so one missing or different attachment rules the part
        // out, while a part skin without attachments would count as worn.
        bool all = true;
        for (const auto& [key, attachment] : part.Attachments()) {
            // Looks up the same two-part key in the worn skin. The null test has to come before
            // the sprite comparison, since another outfit may have nothing under that key.
            const engine::Attachment* a = current->GetAttachment(key.first, key.second);
            all = all && a && a->sprite == attachment.sprite;
        }
        if (all) worn.push_back(part.Name());
    }
    return worn;
}

// The first worn part whose name starts with the given prefix, or an empty string when there is
// none. Pass the prefix with its slash, as in "hand/"; rfind with position 0 matches only at the
// start of the name.
std::string Worn(engine::Skeleton& skeleton, const char* kind) {
    for (const std::string& part : WornParts(skeleton))
        if (part.rfind(kind, 0) == 0) return part;
    return "";
}

// Holds one skeleton and one character component, wired by hand. Tests call Init themselves to
// choose the outfit, except where the setters for single parts are tested on an undressed
// character.
class CharacterAnimationTest : public CharacterFixture {
protected:
    CharacterAnimationTest() {
        // The fake service keeps the key and time of each effect, which the test of the repeating
        // skill sound reads back.
        ServiceLocator::Register<ISoundService>(&sound);
        engine::GameObject* object = engine::GameObject::Create("Character");
        skeleton = object->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonDataAsset = fisher;
        character = object->AddComponent<CharacterAnimation>();
        character->skeletonAnimation = skeleton;
        // The view ends a skill when the bus says it is complete, as the fishing character does.
        EventBus::AddListener<GameEvent::OnCompleteSkill>(
            engine::Delegate<void(const GameEvent::OnCompleteSkill&)>(
                [this](const GameEvent::OnCompleteSkill&) { character->OnCompleteSkill(); }));
    }

    engine::Skeleton& Skeleton() { return *skeleton->GetSkeleton(); }
    // Needs an animation on track 0, because the current entry is dereferenced without a check.
    std::string Current() { return skeleton->GetAnimationState()->GetCurrent(0)->Name(); }
    // Steps frames until `predicate` holds (at most `seconds`); returns the time it took.
    template <typename P>
    double StepUntil(P predicate, double seconds = 10) {
        // The predicate is tested before the first step, so a condition that already holds gives
        // 0. On a timeout the result is about the limit rather than an error, so callers must
        // compare the time or check their counter.
        const double start = engine::Time::Now();
        while (!predicate() && engine::Time::Now() - start < seconds) StepFrames(1, kDt);
        return engine::Time::Now() - start;
    }
    // The names go in the order once, start, loop, end. A kind reads only some of them, and the
    // tests leave the others empty.
    static DataSkillCharacterConfig Record(TypeAnimationSkill kind, float timeSkill, std::string once,
                                           std::string start, std::string loop, std::string end) {
        DataSkillCharacterConfig record;
        record.typeAnimationSkill = kind;
        record.timeSkill = timeSkill;
        record.animationNameOnce = std::move(once);
        record.animationNameStart = std::move(start);
        record.animationNameLoop = std::move(loop);
        record.animationNameEnd = std::move(end);
        return record;
    }

    // Plain pointers to components of the object created above; this class never deletes them.
    engine::SkeletonAnimation* skeleton = nullptr;
    CharacterAnimation* character = nullptr;
};

// The shipped skeleton has every part, animation and event the components ask for, and every skill
// animation the character records name for their kind.
TEST_F(CharacterAnimationTest, TheShippedSkeletonHasEveryNameTheCharactersAskFor) {
    // Has to stop the test here, since the asset is dereferenced on the next line.
    ASSERT_NE(fisher, nullptr);
    const engine::SkeletonData& data = *fisher;
    // The upper bounds are inclusive. Character part 6 is the variant that character 0 wears in
    // play, so the range runs past the highest character id used below.
    for (int v = 0; v <= 6; ++v) EXPECT_NE(data.FindSkin(CharacterSkin::CharacterPart(v)), nullptr) << v;
    for (int v = 0; v <= 5; ++v) EXPECT_NE(data.FindSkin(CharacterSkin::FacePart(v)), nullptr) << v;
    for (int v = 0; v <= 7; ++v) EXPECT_NE(data.FindSkin(CharacterSkin::HandPart(v)), nullptr) << v;
    for (int v = 0; v <= 19; ++v) EXPECT_NE(data.FindSkin(CharacterSkin::RodPart(v)), nullptr) << v;
    for (int v = 0; v <= 5; ++v)
        EXPECT_NE(data.FindAnimation(TypeAnimationName(static_cast<TypeAnimation>(v))), nullptr) << v;
    EXPECT_TRUE(data.FindAnimation("StartFishing")->HasEvent("attack"));
    // Each event needs to occur in at least one animation, whichever that is. "atack_vfx" is the
    // spelling in the skeleton's data; the bus reports "attack_vfx", so correcting either spelling
    // alone would break the match.
    for (const char* event : {"attack", "car_drop", "02_skill_03", "atack_vfx", "05_skill_03"}) {
        bool used = false;
        for (const engine::Animation& a : data.animations) used = used || a.HasEvent(event);
        EXPECT_TRUE(used) << event;
    }

    // Reads the shipped records from the source tree, so a skill record naming an animation the
    // skeleton lacks fails here rather than in a fight.
    std::ifstream file(std::filesystem::path(FISHING_SOURCE_DIR) / "content/data/characters.json");
    const nlohmann::json characters = nlohmann::json::parse(file);
    int skills = 0;
    for (const auto& c : characters["characters"]) {
        for (const auto& s : c["dataSkillCharacterConfigs"]) {
            // The kind decides which names are required: 0 plays one animation, 1 a start, loop
            // and end, 2 a loop and end, 3 and 4 a loop alone. Any other number would check no
            // names but still be counted.
            const int kind = s["typeAnimationSkill"].get<int>();
            std::vector<std::string> names;
            if (kind == 0) names = {s["animationNameOnce"]};
            if (kind == 1) names = {s["animationNameStart"], s["animationNameLoop"], s["animationNameEnd"]};
            if (kind == 2) names = {s["animationNameLoop"], s["animationNameEnd"]};
            if (kind == 3 || kind == 4) names = {s["animationNameLoop"]};
            for (const std::string& name : names) EXPECT_NE(data.FindAnimation(name), nullptr) << name;
            ++skills;
        }
    }
    // Keeps the loops above from passing on an empty or shortened list. Adding or removing a skill
    // in the records means changing this number.
    EXPECT_EQ(skills, 18);
}

// One component is dressed again and again without a reset, so a part left over from the previous
// case would show up as an extra worn part.
TEST_F(CharacterAnimationTest, ThePartsComeFromTheCharacterAndTheRod) {
    struct Case {
        int character, rod;
        std::vector<std::string> parts;
        int currentCharacter, currentFace, currentHand;
    };
    // Rod names count from one and keep a leading zero even with two digits: rod 8 wears
    // "fish_rod/09", rod 9 "fish_rod/010" and rod 12 "fish_rod/013". Character 0 is the exception
    // among the characters: its body is part 6 and its hand part 7, while its face stays 0. The
    // others use their own id for all three.
    const Case cases[] = {
        {0,
         0,
         {"character/character_00_VN", "face/face", "hand/hand_character_00_VN", "fish_rod/01"},
         6,
         0,
         7},
        {3, 12, {"character/character_03", "face/face3", "hand/hand_character_03", "fish_rod/013"}, 3, 3, 3},
        {5, 19, {"character/character_05", "face/face5", "hand/hand_character_05", "fish_rod/020"}, 5, 5, 5},
        {0,
         9,
         {"character/character_00_VN", "face/face", "hand/hand_character_00_VN", "fish_rod/010"},
         6,
         0,
         7},
        {1, 8, {"character/character_01", "face/face1", "hand/hand_character_01", "fish_rod/09"}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.character) + " with rod " + std::to_string(c.rod));
        character->Init(c.character, c.rod);
        EXPECT_EQ(Skeleton().GetSkin()->Name(), "mix");
        std::vector<std::string> worn = WornParts(Skeleton());
        EXPECT_THAT(worn, ::testing::UnorderedElementsAreArray(c.parts));
        EXPECT_EQ(character->currentCharacter, c.currentCharacter);
        EXPECT_EQ(character->currentFace, c.currentFace);
        EXPECT_EQ(character->currentHand, c.currentHand);
        EXPECT_EQ(character->currentRod, c.rod);
        EXPECT_EQ(Worn(Skeleton(), "character/"), c.parts[0]) << "never character_00_main";
    }
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(CharacterAnimationTest, ARandomFaceIsNeverTheOwnAndTheHulkHandBringsTheOwnFaceBack) {
    character->Init(3, 2);
    std::set<std::string> seen;
    // With five faces drawn evenly, the chance that 60 draws miss one of them is about 5 × 0.8^60,
    // below one in a hundred thousand.
    for (int i = 0; i < 60; ++i) {
        character->SetRandomFace(true);
        seen.insert(Worn(Skeleton(), "face/"));
    }
    EXPECT_EQ(seen.count("face/face3"), 0u);
    EXPECT_EQ(seen.size(), 5u) << "every other face shows up";
    // A random face changes only what is worn. The remembered face stays the character's own, and
    // that is the one the hulk hand and SetRandomFace(false) bring back.
    EXPECT_EQ(character->currentFace, 3);

    // Changing the hand keeps the rod: rod 2 is still worn as "fish_rod/03".
    character->SetHandHulk(true);
    EXPECT_EQ(Worn(Skeleton(), "face/"), "face/face3");
    EXPECT_EQ(Worn(Skeleton(), "hand/"), "hand/hand_hulk");
    EXPECT_EQ(Worn(Skeleton(), "fish_rod/"), "fish_rod/03");
    character->SetRandomFace(true);
    EXPECT_EQ(Worn(Skeleton(), "hand/"), "hand/hand_character_03") << "a face change wears the own hand";
    character->SetRandomFace(false);
    EXPECT_EQ(Worn(Skeleton(), "face/"), "face/face3");
}

TEST_F(CharacterAnimationTest, TheHulkHandGoesWithTheListedSkills) {
    // The pairs are collected by character and then by skill, and ElementsAre compares them in
    // that order. Character 6 is probed too and must contribute nothing.
    std::vector<std::pair<int, int>> hulk;
    for (int c = 0; c <= 6; ++c)
        for (int s = 0; s <= 2; ++s)
            if (CharacterAnimation::UsesHandHulk(c, s)) hulk.emplace_back(c, s);
    EXPECT_THAT(hulk, ElementsAre(std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1},
                                  std::pair{3, 2}, std::pair{4, 1}, std::pair{5, 0}));
}

// A callback's moment depends on the animation: the cast reports at its event, the others at the
// end of a pass. The speed is set on the whole skeleton, so each call must set it again; otherwise
// the cast after Move would run three times as fast.
TEST_F(CharacterAnimationTest, BodyAnimationsSetTheSpeedAndReportAtTheirMoment) {
    struct Case {
        TypeAnimation type;
        float timeScale;
        double doneAfter;  // seconds of scaled time; 0: never within the wait
    };
    const Case cases[] = {
        {TypeAnimation::Move, 3, 0.6},          // 1.8 s of animation three times as fast
        {TypeAnimation::StartFishing, 1, 0.5},  // at "attack", before the cast ends at 0.8 s
        {TypeAnimation::StopFishing, 1, 0.6},
        {TypeAnimation::IdleInGame, 1, 1.2},
    };
    character->Init(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(TypeAnimationName(c.type));
        int done = 0;
        character->PlayAnimation(c.type, true, engine::Action([&done] { ++done; }));
        EXPECT_EQ(Current(), TypeAnimationName(c.type));
        EXPECT_FLOAT_EQ(skeleton->timeScale, c.timeScale);
        StepFrames(1, kDt);  // the frame it was set in
        const double took = StepUntil([&done] { return done > 0; });
        // The time can only be seen at frame boundaries, hence the tolerance of one and a half
        // frames.
        EXPECT_NEAR(took, c.doneAfter, 1.5 * kDt);
        EXPECT_EQ(done, 1);
    }
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// Each kind of skill animation, driven through its whole course; the journal is what the view and the bus
// heard, in order.
TEST_F(CharacterAnimationTest, SkillAnimationsRaiseTheirEventsAndCompleteInTheirOrder) {
    // "event" and "complete" in the expected list are the callbacks handed to PlayAnimationSkill;
    // the entries with numbers are bus events carrying the character, the skill and, for an event,
    // its name.
    struct Case {
        const char* name;
        int c, s;
        DataSkillCharacterConfig record;
        std::vector<std::string> expected;
        std::vector<std::string> played;  // the animations, in order
    };
    // The order of completion depends on the kind. Without an end animation the "complete"
    // callback comes before the bus event; with one, the bus event comes first and the callback
    // last. Skill 3 0 also shows that the bus can hear an event for which the view's callback is
    // not run.
    const Case cases[] = {
        {"once",
         0,
         1,
         Record(TypeAnimationSkill::Once, 1.5f, "skill_0_1", "", "", ""),
         {"event", "OnEventSkill 0 1 car_drop", "complete", "OnCompleteSkill 0 1"},
         {"skill_0_1"}},
        {"start, loop and end",
         3,
         0,
         Record(TypeAnimationSkill::LoopStartEnd, 1.0f, "", "skill_3_0_start", "skill_3_0_loop",
                "skill_3_0_end"),
         {"OnEventSkill 3 0 03_skill_01", "OnCompleteSkill 3 0", "complete"},
         {"skill_3_0_start", "skill_3_0_loop", "skill_3_0_end"}},
        {"loop and end, renamed event",
         4,
         2,
         Record(TypeAnimationSkill::LoopEnd, 0.9f, "", "", "skill_4_2_loop", "skill_4_2_end"),
         {"event", "OnEventSkill 4 2 attack_vfx", "event", "OnEventSkill 4 2 attack_vfx",
          "OnCompleteSkill 4 2", "complete"},
         {"skill_4_2_loop", "skill_4_2_end"}},
        {"loop and end, own event",
         2,
         2,
         Record(TypeAnimationSkill::LoopEnd, 1.0f, "", "", "skill_2_2_loop", "skill_2_2_end"),
         {"event", "OnEventSkill 2 2 02_skill_03", "OnCompleteSkill 2 2", "complete"},
         {"skill_2_2_loop", "skill_2_2_end"}},
        {"loop",
         0,
         0,
         Record(TypeAnimationSkill::Loop, 2.0f, "", "", "skill_0_0_loop", ""),
         {"complete", "OnCompleteSkill 0 0"},
         {"skill_0_0_loop"}},
        {"a loop played once",
         5,
         2,
         Record(TypeAnimationSkill::LoopNoLoop, 2.5f, "", "", "skill_5_2_loop", ""),
         {"event", "OnEventSkill 5 2 05_skill_03", "complete", "OnCompleteSkill 5 2"},
         {"skill_5_2_loop"}},
        {"an unknown kind",
         1,
         0,
         Record(static_cast<TypeAnimationSkill>(9), 1.0f, "", "", "skill_1_0_loop", ""),
         {},
         {"FishBite"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->Init(c.c, 0);
        // Gives the track a known animation first, so that the unknown kind can be seen to leave
        // it playing and to report nothing. The journal is cleared afterwards to keep only what
        // the skill causes.
        character->PlayAnimation(TypeAnimation::FishBite, true, nullptr);
        StepFrames(2, kDt);
        journal.clear();
        std::vector<std::string> played;
        character->PlayAnimationSkill(c.c, c.s, c.record, Note("complete"), Note("event"));
        for (int i = 0; i < 6 * 64; ++i) {
            // Sampled before each step, so the animation set by the call itself is caught. Repeats
            // in a row are merged: a loop appears once however many passes it makes, and the last
            // name is what still plays after six seconds.
            const std::string current = Current();
            if (played.empty() || played.back() != current) played.push_back(current);
            StepFrames(1, kDt);
        }
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(Worn(Skeleton(), "hand/"), CharacterSkin::HandPart(character->currentHand))
            << "the own hand once the skill is over";
    }
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// Character 4's first skill hits its sound once per pass of the loop, the first after one pass, until
// the skill ends; the skill timer runs on scaled time.
TEST_F(CharacterAnimationTest, TheRepeatingSkillSoundAndTheTimerFollowScaledTime) {
    // Scaled time runs 1 s, stands still for 2 s of frames, then runs 4 s more. The sounds fall at
    // 0.8, 1.6 and 2.4 s; a fourth would come at 3.2 s, after the skill's 3 s are over.
    character->Init(4, 0);
    const double start = engine::Time::Now();
    character->PlayAnimationSkill(
        4, 0, Record(TypeAnimationSkill::LoopEnd, 3.0f, "", "", "skill_4_0_loop", "skill_4_0_end"),
        Note("complete"), nullptr);
    StepSeconds(1.0, kDt);
    engine::Time::SetTimeScale(0);
    StepSeconds(2.0, kDt);
    EXPECT_EQ(sound.played.size(), 1u) << "a pause holds the sound and the timer";
    engine::Time::SetTimeScale(1);
    StepSeconds(4.0, kDt);
    std::vector<double> at;
    for (const testing_support::FakeSound::Sfx& p : sound.played) {
        EXPECT_EQ(p.key, AudioKey::Sfx_04_skill_01);
        at.push_back(p.time - start);
    }
    ASSERT_EQ(at.size(), 3u) << "0.8, 1.6 and 2.4 s; the skill closed at 3 s";
    EXPECT_NEAR(at[0], 0.8, 1.5 * kDt);
    EXPECT_NEAR(at[2], 2.4, 1.5 * kDt);
    // No event callback was passed, so only the bus entries appear. There are four of them against
    // three sounds, so the sounds cannot be counted from the events.
    EXPECT_THAT(journal, ElementsAre("OnEventSkill 4 0 attack_vfx", "OnEventSkill 4 0 attack_vfx",
                                     "OnEventSkill 4 0 attack_vfx", "OnEventSkill 4 0 attack_vfx",
                                     "OnCompleteSkill 4 0", "complete"));
}

TEST_F(CharacterAnimationTest, AHulkSkillShowsTheOwnFaceAndStoppingItEndsItsTimerAndHand) {
    character->Init(1, 0);
    // A random face is never the character's own, so finding the own face below proves that the
    // skill put it back.
    character->SetRandomFace(true);
    character->PlayAnimationSkill(1, 1, Record(TypeAnimationSkill::Loop, 1.0f, "", "", "skill_1_1_loop", ""),
                                  Note("complete"), nullptr);
    EXPECT_EQ(Worn(Skeleton(), "hand/"), "hand/hand_hulk");
    EXPECT_EQ(Worn(Skeleton(), "face/"), "face/face1") << "the hulk hand puts the own face back";
    StepSeconds(0.5, kDt);
    character->OnStopSkill();
    EXPECT_EQ(Worn(Skeleton(), "hand/"), "hand/hand_character_01");
    // Runs well past the 1 s at which the skill would have completed. A timer that survived the
    // stop would write its completion into the journal.
    StepSeconds(2.0, kDt);
    EXPECT_THAT(journal, IsEmpty());
}

// Data that lacks a name: the error is logged and the skill still ends, so the fight goes on.
TEST_F(CharacterAnimationTest, MissingNamesAreLoggedAndTheFlowGoesOn) {
    // Works on a copy, so removing names here leaves the fixture's skeleton data whole.
    auto broken = std::make_shared<engine::SkeletonData>(*fisher);
    std::erase_if(broken->skins, [](const engine::Skin& s) { return s.Name() == "face/face2"; });
    for (engine::Animation& a : broken->animations)
        if (a.name == "StartFishing") a.events.clear();
    skeleton->skeletonDataAsset = broken;
    // Rebuilds the skeleton from the damaged copy; this must come before Init, which looks the
    // parts up in it.
    skeleton->Initialize(true);

    // Character 2 needs the removed face. The other three parts must still be put on, so one
    // missing part does not cost the whole outfit.
    character->Init(2, 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no skin part 'face/face2'"));
    EXPECT_THAT(
        WornParts(Skeleton()),
        ::testing::UnorderedElementsAre("character/character_02", "hand/hand_character_02", "fish_rod/02"));

    // With the event gone, the callback falls back to the end of the cast, at 0.8 s instead of 0.5
    // s. Without that fallback the line would never be thrown.
    int cast = 0;
    character->PlayAnimation(TypeAnimation::StartFishing, false, engine::Action([&cast] { ++cast; }));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "has no event 'attack'"));
    StepFrames(1, kDt);
    EXPECT_NEAR(StepUntil([&cast] { return cast > 0; }), 0.8, 1.5 * kDt)
        << "the line leaves as the cast ends";

    // The record asks for 1 s, but with no animation to play the skill completes within three
    // frames, in the same order as a skill played once.
    character->PlayAnimationSkill(2, 1, Record(TypeAnimationSkill::Once, 1, "skill_missing", "", "", ""),
                                  Note("complete"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no animation named 'skill_missing'"));
    StepFrames(3, kDt);
    EXPECT_THAT(journal, ElementsAre("complete", "OnCompleteSkill 2 1"));

    // With an empty reference the calls must log and return instead of reaching for a skeleton.
    character->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>();
    character->PlayAnimation(TypeAnimation::Move, true, nullptr);
    character->SetHandHulk(true);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CharacterAnimation: no skeleton"));
}

// Each of these setters replaces the whole skin, so the rod is gone once the face is set. Dressing
// a full character therefore goes through Init, which combines the parts into one skin.
TEST_F(CharacterAnimationTest, SinglePartSettersWearOnePartAlone) {
    character->SetRod(TypeSkinRod::R010);
    EXPECT_THAT(WornParts(Skeleton()), ElementsAre("fish_rod/010"));
    character->SetFace(TypeSkinFace::face4);
    EXPECT_THAT(WornParts(Skeleton()), ElementsAre("face/face4"));
    character->SetCharacter(TypeSkinCharacter::character_00_main);
    EXPECT_THAT(WornParts(Skeleton()), ElementsAre("character/character_00_main"));
    character->SetSkin("hand/nope");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no skin named 'hand/nope'"));
}

}  // namespace
}  // namespace character_test
