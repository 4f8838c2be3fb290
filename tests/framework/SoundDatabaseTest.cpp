/*
 * Checks the link between audio keys, their names and their numbers, and the way JSON text becomes
 * an AudioDatabase that answers lookups by key. The key tests run AudioKeyName and ParseAudioKey
 * over a fixed table and over names built by formatting. The database tests pass literal JSON
 * through FromJson and then ask TryGet, which fixes its lookup at the first call, so the entry
 * lists must be filled before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "framework/Sound/AudioDatabase.h"
#include "framework/Sound/AudioKey.h"

namespace {

TEST(SoundAudioKeyTest, NamesAndValuesAreTheContract) {
    const std::pair<int, const char*> expected[] = {
        {0, "None"},
        {1, "Bgm_Lobby"},
        {2, "Bgm_Main"},
        {3, "Bgm_Fishing"},
        {4, "Bgm_Fail"},
        {5, "Bgm_Complete"},
        {6, "Bgm_XeVutDi"},
        {7, "Sfx_Button"},
        {8, "Sfx_TungCanCau"},
        {9, "Sfx_DayCau"},
        {10, "Sfx_PhaoCauTramNuoc"},
        {11, "Sfx_Sell"},
        {12, "Sfx_Buy"},
        {13, "Sfx_Char_Break_Line"},
        {14, "Sfx_Char_Nga_Xuong_Nuoc"},
        {15, "Sfx_00_skill_01"},
        {16, "Sfx_00_skill_02_01"},
        {17, "Sfx_00_skill_02_02"},
        {18, "Sfx_00_skill_03"},
        {19, "Sfx_01_skill_01"},
        {20, "Sfx_01_skill_02"},
        {21, "Sfx_01_skill_03"},
        {22, "Sfx_02_skill_01"},
        {23, "Sfx_02_skill_02"},
        {24, "Sfx_02_skill_03"},
        {25, "Sfx_03_skill_01"},
        {26, "Sfx_03_skill_02"},
        {27, "Sfx_03_skill_03"},
        {28, "Sfx_04_skill_01"},
        {29, "Sfx_04_skill_02"},
        {30, "Sfx_04_skill_03"},
        {31, "Sfx_05_skill_01"},
        {32, "Sfx_05_skill_02"},
        {33, "Sfx_05_skill_03"},
    };
    // A size mismatch must end the test here, because the loop below uses each value as an index
    // into Values.
    ASSERT_EQ(EnumValues<AudioKey>::Values.size(), std::size(expected));
    for (const auto& [value, name] : expected) {
        const auto key = static_cast<AudioKey>(value);
        EXPECT_EQ(AudioKeyName(key), name);
        EXPECT_EQ(ParseAudioKey(name), key) << name;
        EXPECT_EQ(EnumValues<AudioKey>::Values[static_cast<size_t>(value)], key);
    }
    // 34 is one past the last key, and a number without a name is printed as its digits.
    EXPECT_EQ(AudioKeyName(static_cast<AudioKey>(34)), "34");
    // Parsing is exact: case, a leading space and a partial name all count, and "7" is refused
    // although 7 is the value of Sfx_Button.
    for (const char* bad : {"", "none", "Sfx_button", "Sfx_00_skill_02", "Sfx_06_skill_01", " Sfx_Buy", "7"})
        EXPECT_FALSE(ParseAudioKey(bad).has_value()) << bad;
}

TEST(SoundAudioKeyTest, TheCharacterViewsSkillSoundNamesParse) {
    // Characters 01 to 05 build "Sfx_0{0}_skill_0{1}" from their id and skill index + 1.
    for (int character = 1; character <= 5; ++character) {
        for (int skill = 1; skill <= 3; ++skill) {
            const std::string name = engine::Str::Format("Sfx_0{0}_skill_0{1}", character, skill);
            const std::optional<AudioKey> key = ParseAudioKey(name);
            ASSERT_TRUE(key.has_value()) << name;
            // Three keys per character, starting at 19: character 2 with skill 3 gives 19 + 3 + 2
            // = 24, Sfx_02_skill_03.
            EXPECT_EQ(static_cast<int>(*key), 19 + (character - 1) * 3 + (skill - 1)) << name;
        }
    }
    // Character 00 lies outside the formula. Its second skill has two keys, _02_01 and _02_02, so
    // this pattern only fits its skills 1 and 3.
    EXPECT_EQ(ParseAudioKey(engine::Str::Format("Sfx_0{0}_skill_0{1}", 0, 1)), AudioKey::Sfx_00_skill_01);
    EXPECT_EQ(ParseAudioKey(engine::Str::Format("Sfx_0{0}_skill_0{1}", 0, 3)), AudioKey::Sfx_00_skill_03);
}

AudioDatabase Parse(const char* text) {
    AudioDatabase db;
    FromJson(nlohmann::json::parse(text), db);
    return db;
}

TEST(SoundAudioDatabaseTest, LookupTakesMusicFirstAndTheFirstEntryOfAKey) {
    AudioDatabase db = Parse(R"({
        "music": [{"key": "Bgm_Lobby", "clip": "music/lobby"}, null, {"key": "Sfx_Button", "clip": "music/button"}],
        "sfx": [{"key": "Sfx_Button", "clip": "sfx/button"},
                {"key": "None", "clip": "sfx/none"},
                {"key": "Sfx_Buy", "clip": ""},
                {"key": "Sfx_Buy", "clip": "sfx/buy"},
                {"key": "Bgm_Lobby", "clip": "sfx/lobby"}]
    })");
    EXPECT_EQ(db.music.size(), 3u);
    // A null entry stays in the list as an empty optional, so the positions match the JSON.
    EXPECT_FALSE(db.music[1].has_value());
    EXPECT_EQ(db.TryGet(AudioKey::Bgm_Lobby), "music/lobby");
    EXPECT_EQ(db.TryGet(AudioKey::Sfx_Button), "music/button");
    EXPECT_EQ(db.TryGet(AudioKey::Sfx_Buy), "sfx/buy");  // the entry without a clip is passed over
    // None finds nothing even though an entry gives it a clip.
    EXPECT_EQ(db.TryGet(AudioKey::None), std::nullopt);
    EXPECT_EQ(db.TryGet(AudioKey::Sfx_Sell), std::nullopt);
}

TEST(SoundAudioDatabaseTest, TheLookupIsBuiltOnceAtFirstUse) {
    AudioDatabase db;
    db.sfx.push_back(AudioEntry{AudioKey::Sfx_Sell, "a"});
    EXPECT_EQ(db.TryGet(AudioKey::Sfx_Sell), "a");
    // The TryGet above has already built the lookup, so neither the added entry nor the edited
    // clip shows up in the answers below.
    db.sfx.push_back(AudioEntry{AudioKey::Sfx_Buy, "b"});
    db.sfx[0]->clip = "changed";
    EXPECT_EQ(db.TryGet(AudioKey::Sfx_Buy), std::nullopt);
    EXPECT_EQ(db.TryGet(AudioKey::Sfx_Sell), "a");
}

TEST(SoundAudioDatabaseTest, AnUnknownKeyIsSkippedWithAWarningAndAMalformedAssetThrows) {
    auto log = std::make_shared<engine::CaptureSink>();
    engine::Log::AddSink(log);
    AudioDatabase db =
        Parse(R"({"sfx": [{"key": "Sfx_Kaboom", "clip": "x"}, {"key": "Sfx_Sell", "clip": "y"}]})");
    engine::Log::RemoveSink(log);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[AudioDatabase] Unknown audio key 'Sfx_Kaboom'"));
    // An entry with an unknown key is left out altogether, unlike a null entry, which keeps its
    // place.
    ASSERT_EQ(db.sfx.size(), 1u);
    EXPECT_EQ(db.TryGet(AudioKey::Sfx_Sell), "y");

    // In turn: a list as the root, an object in place of a list, a number as an entry and a number
    // as a key.
    for (const char* bad : {R"([])", R"({"music": {}})", R"({"sfx": [3]})", R"({"sfx": [{"key": 7}]})"}) {
        AudioDatabase broken;
        EXPECT_ANY_THROW(FromJson(nlohmann::json::parse(bad), broken)) << bad;
    }
}

}  // namespace
