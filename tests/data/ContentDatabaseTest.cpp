/*
 * Checks the four content databases (fish, rods, characters, maps) apart from the services that
 * use them. Some tests fill the public lists by hand and probe lookups, totals and the id index;
 * others parse inline JSON through FromJson and compare the records or the error text. Lookups go
 * through an index that is built on first use or by Init, while totals and lists by kind reflect
 * the lists themselves. FishPriceTest uses a fixture because it also has to read the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "data/Character/CharacterDatabase.h"
#include "data/Fish/FishDatabase.h"
#include "data/FishingRod/RodDatabase.h"
#include "data/Map/MapDataBase.h"
#include "support/WorldFixture.h"

namespace {

// Sets just the fields the lookup tests compare; the rest keep the defaults of the record type.
DataFishConfig Fish(int id, TypeFish type, int64_t price = 0) {
    DataFishConfig fish;
    fish.idFish = id;
    fish.typeFish = type;
    fish.UnitPrice = price;
    return fish;
}

DataRodConfig Rod(int id, int damage) {
    DataRodConfig rod;
    rod.rodId = id;
    rod.SecondsDamage = damage;
    return rod;
}

TEST(ContentDatabaseTest, DuplicateIdsFindTheFirstRecordMetButCountInTotals) {
    FishDatabase fish;
    // The list of the higher kind is put in first on purpose. Id 3 then resolves to price 111,
    // which shows that the order of the lists decides, not the value of the kind.
    fish.fishs.emplace_back(TypeFish::OneHundred, FishDatabase::FishList{Fish(3, TypeFish::OneHundred, 111)});
    fish.fishs.emplace_back(TypeFish::Ten,
                            FishDatabase::FishList{Fish(3, TypeFish::Ten, 222), Fish(4, TypeFish::Ten)});
    // No Init: the first lookup builds the index.
    ASSERT_NE(fish.GetById(3), nullptr);
    EXPECT_EQ(fish.GetById(3)->UnitPrice, 111);
    EXPECT_EQ(fish.GetById(99), nullptr);
    // Totals count records, not distinct ids: 1 + 2 = 3, although id 3 occurs twice.
    EXPECT_EQ(fish.GetTotalFish(), 3);
    EXPECT_EQ(fish.GetTotalFishByType(TypeFish::Ten), 2);

    RodDatabase rods;
    rods.rods.emplace_back(TypeRod::Normal, RodDatabase::RodList{Rod(0, 10), Rod(1, 20)});
    rods.rods.emplace_back(TypeRod::Limited, RodDatabase::RodList{Rod(1, 99)});
    ASSERT_NE(rods.GetById(1), nullptr);
    // The Normal list comes first, so rod 1 has damage 20 and not the 99 of the Limited one.
    EXPECT_EQ(rods.GetById(1)->SecondsDamage, 20);
    EXPECT_EQ(rods.GetTotalRod(), 3);

    CharacterDatabase characters;
    characters.characters.resize(2);
    characters.characters[0].characterId = 5;
    characters.characters[0].tractionBase = 1;
    characters.characters[1].characterId = 5;
    characters.characters[1].tractionBase = 2;
    // The same rule holds inside a single list: the record at position 0 wins.
    EXPECT_EQ(characters.GetById(5)->tractionBase, 1);
    EXPECT_EQ(characters.GetTotalChar(), 2);

    MapDataBase maps;
    maps.maps.resize(2);
    maps.maps[0].mapId = 1;
    maps.maps[0].LevelToUnlock = 7;
    maps.maps[1].mapId = 1;
    EXPECT_EQ(maps.GetById(1)->LevelToUnlock, 7);
    EXPECT_EQ(maps.GetById(0), nullptr);
}

TEST(ContentDatabaseTest, InitRebuildsTheIndexAfterTheListsChanged) {
    MapDataBase maps;
    maps.maps.resize(1);
    maps.maps[0].mapId = 0;
    // This lookup builds the index with id 0 in it, so the change of id below happens when an
    // index already exists.
    EXPECT_NE(maps.GetById(0), nullptr);
    maps.maps[0].mapId = 4;
    maps.Init();
    EXPECT_EQ(maps.GetById(0), nullptr);
    // Comparing addresses shows that a lookup points into the database's own list, so resizing
    // maps.maps would leave such a pointer dangling.
    EXPECT_EQ(maps.GetById(4), &maps.maps[0]);
}

TEST(ContentDatabaseTest, KindWithoutAListCountsZeroButCannotBeListed) {
    FishDatabase fish;
    fish.fishs.emplace_back(TypeFish::Ten, FishDatabase::FishList{Fish(0, TypeFish::Ten)});
    EXPECT_EQ(fish.GetTotalFishByType(TypeFish::TenThousand), 0);
    // GetByType returns a reference, so with no list to refer to it throws, while the count can
    // simply be 0. Callers have to be sure the kind exists, or catch.
    EXPECT_THROW(fish.GetByType(TypeFish::TenThousand), std::out_of_range);
    EXPECT_EQ(&fish.GetByType(TypeFish::Ten), &fish.fishs[0].second);

    RodDatabase rods;
    rods.rods.emplace_back(TypeRod::Normal, RodDatabase::RodList{Rod(0, 1)});
    rods.spritesPanel = {"blue", "pink"};
    EXPECT_EQ(rods.GetTotalRodByType(TypeRod::Limited), 0);
    EXPECT_THROW(rods.GetByType(TypeRod::Limited), std::out_of_range);
    EXPECT_EQ(rods.GetSpriteRodPanel(TypeShopRodPanel::Pink), "pink");
    // The panel value is used as a position in spritesPanel. With two sprites, Pink finds the
    // second, while Yellow and -1 fall outside and throw instead of reading past the list.
    EXPECT_THROW(rods.GetSpriteRodPanel(TypeShopRodPanel::Yellow), std::out_of_range);
    EXPECT_THROW(rods.GetSpriteRodPanel(static_cast<TypeShopRodPanel>(-1)), std::out_of_range);
}

TEST(ContentDatabaseTest, AssetsKeepTheAuthoredOrderOfKindsAndRecords) {
    // Kinds are written as 2 then 0, and fish 1 stands before fish 0, so a loader that sorted by
    // kind or by id would fail the checks below.
    const auto json = nlohmann::json::parse(R"({"fishs": [
        {"key": 2, "value": [{"idFish": 9, "typeFish": 2, "fishName": "C", "maxHp": 5, "pounds": 300,
                              "UnitPrice": 50, "xpEarn": 1}]},
        {"key": 0, "value": [{"idFish": 1, "typeFish": 0, "fishName": "B", "maxHp": 1.5, "pounds": 2.5,
                              "UnitPrice": 9, "xpEarn": 2, "isMutant": true},
                             {"idFish": 0, "typeFish": 0, "fishName": "A", "maxHp": 1, "pounds": 1,
                              "UnitPrice": 3, "xpEarn": 1, "indexSize": 0.5, "TemplateFish": "Fish/A"}]}]})");
    FishDatabase fish;
    FromJson(json, fish);
    ASSERT_EQ(fish.fishs.size(), 2u);
    EXPECT_EQ(fish.fishs[0].first, TypeFish::OneThousand);
    EXPECT_EQ(fish.fishs[1].first, TypeFish::Ten);
    ASSERT_EQ(fish.fishs[1].second.size(), 2u);
    EXPECT_EQ(fish.fishs[1].second[0].fishName, "B");
    EXPECT_TRUE(fish.fishs[1].second[0].isMutant);
    EXPECT_DOUBLE_EQ(fish.fishs[1].second[0].maxHp, 1.5);
    // Defaults of the optional fields.
    EXPECT_FLOAT_EQ(fish.fishs[1].second[0].indexSize, 1.0f);
    EXPECT_TRUE(fish.fishs[1].second[0].skills.empty());
    EXPECT_EQ(fish.fishs[1].second[1].TemplateFish, "Fish/A");
    EXPECT_FLOAT_EQ(fish.fishs[1].second[1].indexSize, 0.5f);

    // The rod lists are reversed as well, Limited before Normal. Neither record writes typeRod,
    // and the second leaves out rodPanel too.
    const auto rodJson = nlohmann::json::parse(R"({"spritesPanel": ["b", "p"], "rods": [
        {"key": 1, "value": [{"rodId": 3, "SecondsDamage": 30, "Traction": 1, "FishingLineLength": 6.5,
                              "CritPercentBase": 1.5, "rodPanel": 1,
                              "DataObtains": [{"typeObtain": 1, "numberObtain": 4}]}]},
        {"key": 0, "value": [{"rodId": 0, "SecondsDamage": 10, "Traction": 0, "FishingLineLength": 5,
                              "CritPercentBase": 0.5, "DataObtains": [{"typeObtain": 0, "numberObtain": 0}]}]}]})");
    RodDatabase rods;
    FromJson(rodJson, rods);
    ASSERT_EQ(rods.rods.size(), 2u);
    EXPECT_EQ(rods.rods[0].first, TypeRod::Limited);
    const DataRodConfig& limited = rods.rods[0].second[0];
    EXPECT_EQ(limited.typeRod, TypeRod::Limited);  // taken from its list when not written
    EXPECT_EQ(limited.rodPanel, TypeShopRodPanel::Pink);
    EXPECT_FLOAT_EQ(limited.FishingLineLength, 6.5f);
    // The numbers in the JSON map to enum values: typeObtain 1 is Reward, just as rodPanel 1 is
    // Pink above.
    EXPECT_EQ(limited.DataObtains.at(0).typeObtain, TypeObtain::Reward);
    EXPECT_EQ(limited.DataObtains.at(0).numberObtain, 4);
}

TEST(ContentDatabaseTest, BrokenAssetsNameTheRecordAndField) {
    // One broken asset each: a label for the failure output, the JSON, and a part of the message
    // that the loader must produce.
    struct Case {
        const char* what;
        const char* json;
        const char* fragment;
    };
    // A message names the character by its id once that could be read, as in "character 2", and by
    // its position when the id itself is broken, as in "character #0". 4294967296 is 2³², one more
    // than 32 bits can hold.
    const Case cases[] = {
        {"missing field", R"({"characters": [{"characterId": 2, "charName": "X", "tractionBase": 1,
            "CritPercentMax": 1, "DataObtains": [{"typeObtain": 0, "numberObtain": 1}]}]})",
         "character 2: missing field 'goldBaseUpgrades'"},
        {"no way to obtain", R"({"characters": [{"characterId": 1, "charName": "X", "tractionBase": 1,
            "goldBaseUpgrades": 1, "CritPercentMax": 1, "DataObtains": []}]})",
         "character 1: needs at least one DataObtains entry"},
        {"wrong type", R"({"characters": [{"characterId": "zero"}]})", "character #0: field 'characterId'"},
        {"out of range", R"({"characters": [{"characterId": 4294967296}]})", "out of range"},
        {"a skill's field", R"({"characters": [{"characterId": 0, "charName": "X", "tractionBase": 1,
            "goldBaseUpgrades": 1, "CritPercentMax": 1, "DataObtains": [{"typeObtain": 0, "numberObtain": 0}],
            "dataSkillCharacterConfigs": [{"skillId": 2, "cooldownSkill": 1, "StaminaCost": 1, "LevelUnlock": 1,
                                           "typeAnimationSkill": 0}]}]})",
         "character 0 skill 2: missing field 'timeSkill'"},
        {"not a list", R"({"characters": {}})", "'characters' must be an array"},
    };
    // Each case gets a fresh database, so nothing carries over from a failed load. Reaching
    // ADD_FAILURE means that the broken asset was accepted. Only std::runtime_error is caught: the
    // JSON library's own exceptions do not derive from it, so one that leaked out of FromJson
    // would fail the test.
    for (const Case& c : cases) {
        CharacterDatabase database;
        try {
            FromJson(nlohmann::json::parse(c.json), database);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos)
                << c.what << ": " << e.what();
        }
    }

    FishDatabase fish;
    // Two lists for the same kind are refused, even when both are empty.
    EXPECT_THROW(
        FromJson(nlohmann::json::parse(R"({"fishs": [{"key": 0, "value": []}, {"key": 0, "value": []}]})"),
                 fish),
        std::runtime_error);
    // 1e300 is valid JSON and fits a double, yet it is too large for pounds; the other fields are
    // ordinary values.
    EXPECT_THROW(
        FromJson(nlohmann::json::parse(R"({"fishs": [{"key": 0, "value": [{"idFish": 0, "typeFish": 0,
        "fishName": "A", "maxHp": 1, "pounds": 1e300, "UnitPrice": 1, "xpEarn": 1}]}]})"),
                 fish),
        std::runtime_error);
}

class FishPriceTest : public testing_support::WorldFixture {};

// A price below 0 is refused when the database loads: logged, and the fish is kept at no price, so that
// no sale can take coins for it.
TEST_F(FishPriceTest, APriceBelowZeroIsRefusedAtLoad) {
    FishDatabase fish;
    FromJson(nlohmann::json::parse(R"({"fishs": [{"key": 0, "value": [
        {"idFish": 0, "typeFish": 0, "fishName": "A", "maxHp": 1, "pounds": 1, "UnitPrice": -27, "xpEarn": 1},
        {"idFish": 1, "typeFish": 0, "fishName": "B", "maxHp": 1, "pounds": 1, "UnitPrice": 0, "xpEarn": 1}]}]})"),
             fish);
    // The price is checked after both FromJson and Init, so the test does not depend on which of
    // them refuses it.
    fish.Init();
    ASSERT_NE(fish.GetById(0), nullptr);
    EXPECT_EQ(fish.GetById(0)->UnitPrice, 0);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "fish 0: UnitPrice -27 is below 0; the fish is not sold"));
    // Zero is the boundary: fish 1 costs exactly 0 and must load without an error.
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "fish 1"));
}

// Fills nearly every field of a character, a skill and its effects, and leaves out a few optional
// ones to see their defaults.
TEST(ContentDatabaseTest, SkillRecordsReadEveryField) {
    const auto json = nlohmann::json::parse(R"({"characters": [{"characterId": 0, "charName": "Hero",
        "tractionBase": 100, "goldBaseUpgrades": 5000000000, "CritPercentMax": 8.5,
        "DataObtains": [{"typeObtain": 0, "numberObtain": 0}, {"typeObtain": 1, "numberObtain": 3}],
        "dataSkillCharacterConfigs": [{"skillId": 1, "skillName": "Car", "cooldownSkill": 12.5,
            "StaminaCost": 30, "LevelUnlock": 5, "icon": "i", "typeAnimationSkill": 2,
            "animationNameLoop": "loop", "animationNameEnd": "end", "timeSkill": 3,
            "dataEffectSkillCharacters": [{"typeEffect": 2, "valueEffect": 1.5, "amountEffect": 2},
                                          {"typeEffect": 3, "valueEffect": 0.5}]}]}]})");
    CharacterDatabase database;
    FromJson(json, database);
    const DataCharacterConfig& hero = database.characters.at(0);
    // 5,000,000,000 is above the int32 limit of 2,147,483,647, so this fails if the price is
    // narrowed to 32 bits on the way.
    EXPECT_EQ(hero.goldBaseUpgrades, 5000000000LL);
    EXPECT_EQ(hero.DataObtains.size(), 2u);
    const DataSkillCharacterConfig& skill = hero.dataSkillCharacterConfigs.at(0);
    EXPECT_EQ(skill.skillId, 1);
    EXPECT_FLOAT_EQ(skill.cooldownSkill, 12.5f);
    EXPECT_EQ(skill.typeAnimationSkill, TypeAnimationSkill::LoopEnd);
    EXPECT_EQ(skill.animationNameEnd, "end");
    EXPECT_EQ(skill.animationNameOnce, "");
    // ASSERT stops the test here if the count is wrong, before the two elements are indexed.
    ASSERT_EQ(skill.dataEffectSkillCharacters.size(), 2u);
    EXPECT_EQ(skill.dataEffectSkillCharacters[0].typeEffect, TypeEffectSkillCharacter::DamageBonusOnce);
    EXPECT_EQ(skill.dataEffectSkillCharacters[0].amountEffect, 2);
    // The second effect does not write amountEffect, and the missing value reads as 0.
    EXPECT_EQ(skill.dataEffectSkillCharacters[1].amountEffect, 0);
}

}  // namespace
