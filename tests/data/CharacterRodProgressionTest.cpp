/*
 * Checks how levels, ownership and rewarded-ad counts of characters and rods are read from and
 * written to the key-value store, and what the formulas make of them. The fixture writes two small
 * JSON databases and loads both services from them before a test body runs. Tests then put raw
 * values into the store, call a service and compare its answer or the stored keys. Both services
 * share that one store, so a write through one can show up in the other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "DataTestSupport.h"
#include "data/Services/DataCharacter.h"
#include "data/Services/DataRod.h"

namespace {

// Several records exist for edge cases: character 0 has skill 2 twice, with cooldowns 5 and 9;
// character 1 has an upgrade price near the int64 limit and no skills; character 7 has a traction
// base near the int32 limit and the largest int64 as its ad count. Ids 2, 3, 4 and 6 are left out.
const char* kCharacterJson = R"({"characters": [
    {"characterId": 0, "charName": "A", "tractionBase": 10, "goldBaseUpgrades": 100, "CritPercentMax": 8,
     "DataObtains": [{"typeObtain": 0, "numberObtain": 0}],
     "dataSkillCharacterConfigs": [
        {"skillId": 0, "cooldownSkill": 5, "StaminaCost": 20, "LevelUnlock": 1, "typeAnimationSkill": 3, "timeSkill": 3},
        {"skillId": 1, "cooldownSkill": 5, "StaminaCost": 30, "LevelUnlock": 5, "typeAnimationSkill": 0, "timeSkill": 3},
        {"skillId": 2, "cooldownSkill": 5, "StaminaCost": 40, "LevelUnlock": 1, "typeAnimationSkill": 3, "timeSkill": 3},
        {"skillId": 2, "cooldownSkill": 9, "StaminaCost": 40, "LevelUnlock": 1, "typeAnimationSkill": 3, "timeSkill": 3}]},
    {"characterId": 1, "charName": "B", "tractionBase": 20, "goldBaseUpgrades": 3000000000000000000, "CritPercentMax": 6,
     "DataObtains": [{"typeObtain": 1, "numberObtain": 3}]},
    {"characterId": 5, "charName": "F", "tractionBase": 10, "goldBaseUpgrades": 50, "CritPercentMax": 10,
     "DataObtains": [{"typeObtain": 0, "numberObtain": 90000}]},
    {"characterId": 7, "charName": "H", "tractionBase": 2000000000, "goldBaseUpgrades": 1, "CritPercentMax": 1,
     "DataObtains": [{"typeObtain": 1, "numberObtain": 9223372036854775807}]}]})";

// Rods are grouped by type, key 0 for Normal and key 1 for Limited, so ids 0, 2, 1 are not in
// order across the lists.
const char* kRodJson = R"({"spritesPanel": ["b", "p", "u", "y"], "rods": [
    {"key": 0, "value": [
        {"rodId": 0, "SecondsDamage": 10, "Traction": 0, "FishingLineLength": 5, "CritPercentBase": 0.5,
         "DataObtains": [{"typeObtain": 0, "numberObtain": 0}]},
        {"rodId": 2, "SecondsDamage": 25, "Traction": 500, "FishingLineLength": 8, "CritPercentBase": 3, "rodPanel": 2,
         "DataObtains": [{"typeObtain": 0, "numberObtain": 1000}]}]},
    {"key": 1, "value": [
        {"rodId": 1, "SecondsDamage": 15, "Traction": 50, "FishingLineLength": 6, "CritPercentBase": 1.5,
         "DataObtains": [{"typeObtain": 1, "numberObtain": 5}]}]}]})";

class ProgressionTest : public data_test::DataFixture {
protected:
    ProgressionTest() {
        content.Write(DataCharacter::ADDRESS_CHARACTER_DB, kCharacterJson);
        content.Write(DataRod::ADDRESS_ROD_DB, kRodJson);
        engine::Task<bool> a = characters.LoadDatabaseIfNeeded();
        engine::Task<bool> b = rods.LoadDatabaseIfNeeded();
        // The files must be written before this point. EXPECT is used because GoogleTest's ASSERT
        // macros cannot be used in a constructor.
        EXPECT_TRUE(Run(a));
        EXPECT_TRUE(Run(b));
    }
    // Writes past the service, so a test can set levels that an upgrade would not reach, such as
    // -4 or 400.
    void SetLevel(int id, int level) { store.SetInt("CHAR_LEVEL_" + std::to_string(id), level); }

    // Declared before the services, so it is built before them and destroyed after them.
    data_test::TempContent content;
    DataCharacter characters;
    DataRod rods;
};

TEST_F(ProgressionTest, FreshInstallOwnsOnlyTheFirstCharacterAndRod) {
    EXPECT_TRUE(characters.GetHasUnlock(0));
    EXPECT_TRUE(rods.GetHasUnlock(0));
    for (int id : {1, 5}) {
        EXPECT_FALSE(characters.GetHasUnlock(id));
        EXPECT_EQ(characters.GetCurrentLevel(id), 1);
        EXPECT_EQ(characters.GetCurrentReward(id), 0);
    }
    EXPECT_FALSE(rods.GetHasUnlock(1));
    EXPECT_EQ(rods.GetCurrentReward(2), 0);
    // Reading defaults writes nothing: the store is still empty after all the getters above.
    EXPECT_EQ(store.Size(), 0u);
    characters.SetHasUnlock(5);
    rods.SetHasUnlock(2);
    EXPECT_EQ(store.GetInt("CHAR_UNLOCK_5"), 1);
    EXPECT_EQ(store.GetInt("ROD_UNLOCK_2"), 1);
    // Any value but 0 counts as owned.
    store.SetInt("CHAR_UNLOCK_1", 7);
    EXPECT_TRUE(characters.GetHasUnlock(1));
}

TEST_F(ProgressionTest, LevelsStopAtTwenty) {
    SetLevel(5, 19);
    characters.UpgradeCurrentLevel(5);
    EXPECT_EQ(store.GetInt("CHAR_LEVEL_5"), 20);
    EXPECT_TRUE(characters.IsMaxLevel(5));
    characters.UpgradeCurrentLevel(5);
    EXPECT_EQ(characters.GetCurrentLevel(5), 20);
    characters.UpgradeCurrentLevel(1);
    EXPECT_EQ(characters.GetCurrentLevel(1), 2);
    EXPECT_FALSE(characters.IsMaxLevel(1));
    // A damaged level at the top of the range never wraps.
    SetLevel(0, std::numeric_limits<int>::max());
    characters.UpgradeCurrentLevel(0);
    EXPECT_EQ(characters.GetCurrentLevel(0), std::numeric_limits<int>::max());
    // The cap of 20 belongs to UpgradeCurrentLevel; SetCurrentLevel stores 55 as given.
    characters.SetCurrentLevel(0, 55);
    EXPECT_EQ(characters.GetCurrentLevel(0), 55);
    EXPECT_EQ(characters.GetMaxLevel(0), 20);
}

TEST_F(ProgressionTest, FormulasGiveTheWorkedValues) {
    SetLevel(0, 20);
    SetLevel(5, 20);
    // Characters 0 and 5 share base 10 and level 20 but give 1010 and 26010, so the result depends
    // on the character's id as well.
    EXPECT_EQ(characters.GetCurrentTraction(0), 1010);
    EXPECT_EQ(characters.GetCurrentTraction(5), 26010);
    EXPECT_EQ(DataCharacter::TractionOf(0, 1, 100), 102);  // about 1.023 × the base at level 1

    SetLevel(0, 3);
    // The price is the base times the cube of the level: 100 × 3³ = 2700, and at level 19, 100 ×
    // 6859 = 685900.
    EXPECT_EQ(characters.GetCoinUpgrade(0), 2700);
    EXPECT_EQ(DataCharacter::CoinUpgradeOf(1, 100), 100);
    EXPECT_EQ(DataCharacter::CoinUpgradeOf(19, 100), 685900);

    struct Crit {
        int level;
        float expected;
    };
    // With CritPercentMax 8 the chance rises by 2 at levels 5, 10, 15 and 20, and holds in
    // between, so 19 still gives 6. Level 400 stays at 8 and a negative level gives 0.
    for (const Crit& c : {Crit{1, 0}, Crit{4, 0}, Crit{5, 2}, Crit{9, 2}, Crit{10, 4}, Crit{15, 6},
                          Crit{19, 6}, Crit{20, 8}, Crit{400, 8}, Crit{-3, 0}}) {
        SetLevel(0, c.level);
        EXPECT_FLOAT_EQ(characters.GetCurrentCriticalChanceCharDMG(0), c.expected) << "level " << c.level;
    }
}

TEST_F(ProgressionTest, HugeOrDamagedValuesSaturateInsteadOfOverflowing) {
    SetLevel(1, 19);
    // 3,000,000,000,000,000,000 × 19³ is far above the int64 limit of about 9.22 × 10¹⁸.
    EXPECT_EQ(characters.GetCoinUpgrade(1), std::numeric_limits<int64_t>::max());
    SetLevel(7, 20);
    // The base of 2,000,000,000 is already close to the int32 limit of 2,147,483,647, and the
    // growth up to level 20 passes it.
    EXPECT_EQ(characters.GetCurrentTraction(7), std::numeric_limits<int32_t>::max());
    // A negative level gives no number at all; the traction reads 0 rather than anything undefined.
    SetLevel(0, -4);
    EXPECT_EQ(characters.GetCurrentTraction(0), 0);
}

TEST_F(ProgressionTest, RewardedAdsUnlockAtTheMaximumAndStayThere) {
    // Counts are stored as text, and characters use the ROD_REWARD_ keys too. Character 1 needs 3
    // ads, so one more on top of 2 unlocks it.
    store.SetString("ROD_REWARD_1", "2");
    characters.AddReward(1, 1);
    EXPECT_TRUE(characters.GetHasUnlock(1));
    EXPECT_EQ(store.GetString("ROD_REWARD_1"), "3");
    characters.AddReward(1, 1);
    EXPECT_EQ(characters.GetCurrentReward(1), 3);

    // Rod 1 needs 5 ads; the 3 already counted for character 1 count for it too.
    EXPECT_EQ(rods.GetCurrentReward(1), 3);
    EXPECT_FALSE(rods.GetHasUnlock(1));
    rods.AddReward(1, 1);
    // The rod's ad moves the shared count to 4, past character 1's own maximum of 3; the next one
    // makes 5 and unlocks the rod.
    EXPECT_EQ(characters.GetCurrentReward(1), 4);
    rods.AddReward(1, 1);
    EXPECT_TRUE(rods.GetHasUnlock(1));
    EXPECT_EQ(rods.GetMaxReward(1), 5);
}

TEST_F(ProgressionTest, RewardSumsSaturateAndUnknownIdsChangeNothing) {
    // One below the int64 limit, so adding 1000 has to stop at the limit, which is also character
    // 7's maximum.
    store.SetString("ROD_REWARD_7", "9223372036854775806");
    characters.AddReward(7, 1000);
    EXPECT_EQ(characters.GetCurrentReward(7), std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(characters.GetHasUnlock(7));

    // Without a record there is no maximum: no unlock, no write.
    characters.AddReward(3, 100);
    rods.AddReward(9, 100);
    EXPECT_FALSE(characters.GetHasUnlock(3));
    EXPECT_FALSE(store.HasKey("ROD_REWARD_3"));
    EXPECT_FALSE(store.HasKey("ROD_UNLOCK_9"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no character record with id 3"));
    EXPECT_EQ(characters.GetCurrentTraction(3), 0);
    EXPECT_EQ(characters.GetCoinUpgrade(3), 0);
}

TEST_F(ProgressionTest, SkillsByLevelAndById) {
    auto ids = [&](int character) {
        std::vector<int> out;
        for (const DataSkillCharacterConfig* skill : characters.GetDataSkillCharacterConfigs(character))
            out.push_back(skill->skillId);
        return out;
    };
    // At the default level 1, skill 1 is missing because it needs level 5. Both records with id 2
    // are listed.
    EXPECT_EQ(ids(0), (std::vector<int>{0, 2, 2}));
    SetLevel(0, 5);
    EXPECT_EQ(ids(0), (std::vector<int>{0, 1, 2, 2}));
    EXPECT_TRUE(ids(1).empty());
    ASSERT_NE(characters.GetDataSkillCharacterConfig(0, 2), nullptr);
    // A lookup by id takes the first of the two records, so the cooldown is 5 and not 9.
    EXPECT_FLOAT_EQ(characters.GetDataSkillCharacterConfig(0, 2)->cooldownSkill, 5.0f);
    EXPECT_EQ(characters.GetDataSkillCharacterConfig(0, 7), nullptr);
    EXPECT_EQ(characters.GetDataSkillCharacterConfig(9, 0), nullptr);
}

TEST_F(ProgressionTest, RodValuesComeStraightFromTheRecords) {
    EXPECT_EQ(rods.GetTotalRod(), 3);
    EXPECT_EQ(rods.GetTotalRod(TypeRod::Limited), 1);
    EXPECT_EQ(rods.GetCurrentTraction(2), 500);
    EXPECT_EQ(rods.GetCurrentDamage(2), 25);
    EXPECT_FLOAT_EQ(rods.GetCurrentCriticalChanceRodDMG(1), 1.5f);
    EXPECT_EQ(rods.GetMaxReward(2), 1000);
    EXPECT_EQ(rods.GetSpritePanelShopRod(TypeShopRodPanel::Purple), "u");
    const std::vector<DataRodConfig>& normal = rods.GetListByType(TypeRod::Normal);
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[1].rodId, 2);
    // The same address twice: the list is returned by reference, not rebuilt per call.
    EXPECT_EQ(&normal, &rods.GetListByType(TypeRod::Normal));
    EXPECT_EQ(rods.GetRodConfig(7), nullptr);
    EXPECT_EQ(rods.GetCurrentDamage(7), 0);
}

}  // namespace
