// Checks over the shipped content: what the code relies on exists, every term has both languages, and the
// fights a new player meets first can be won.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/Fish/FishCatchSimulation.h"
#include "data/Services/DataCharacter.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataMap.h"
#include "data/Services/DataRod.h"
#include "engine/assets/Assets.h"
#include "engine/l10n/Localization.h"

namespace {

class ContentTuningTest : public data_test::DataFixture {
protected:
    void SetUp() override {
        engine::Task<bool> loads[] = {characters.LoadDatabaseIfNeeded(), rods.LoadDatabaseIfNeeded(),
                                      fish.LoadDatabaseIfNeeded(), maps.LoadDatabaseIfNeeded()};
        for (engine::Task<bool>& load : loads) ASSERT_TRUE(Run(load));
        engine::Localization::Reset();
        ASSERT_GT(engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n"), 0);
    }
    void TearDown() override { engine::Localization::Reset(); }

    // The pulling force of a character at its current level with a rod, as the fight computes it.
    int TotalForce(int idCharacter, int idRod) {
        const float tc = static_cast<float>(characters.GetCurrentTraction(idCharacter));
        const float tr = static_cast<float>(rods.GetCurrentTraction(idRod));
        return static_cast<int>(tc * 0.75f * (tr / 1000.0f + 1.0f));
    }

    std::vector<const DataFishConfig*> FishOfMap(int mapId) {
        std::vector<const DataFishConfig*> records;
        for (TypeFish tier : FishCatchSimulation::TiersOfMap(mapId))
            for (const DataFishConfig* record : fish.GetFishConfigList(tier)) records.push_back(record);
        return records;
    }

    std::vector<int> Catchable(int idCharacter, int idRod,
                               const std::vector<const DataFishConfig*>& records) {
        return FishCatchSimulation::GetCatchableFishIds(static_cast<float>(TotalForce(idCharacter, idRod)),
                                                        0.7f, 0.7f,
                                                        rods.GetRodConfig(idRod)->FishingLineLength, records);
    }

    // Whether `term` has a text of its own in every language.
    static bool Translated(const std::string& term) {
        if (!engine::Localization::HasTerm(term)) return false;
        for (const std::string& language : engine::Localization::Languages()) {
            engine::Localization::SetCurrentLanguage(language);
            std::string text;
            if (!engine::Localization::TryGetTranslation(term, text) || text.empty()) return false;
        }
        return true;
    }

    DataCharacter characters;
    DataRod rods;
    DataFish fish;
    DataMap maps;
};

TEST_F(ContentTuningTest, RecordsTheCodeReliesOnExist) {
    ASSERT_EQ(characters.GetTotalChar(), 6);
    for (int id = 0; id < 6; ++id) {
        const DataCharacterConfig* character = characters.GetCharacterConfig(id);
        ASSERT_NE(character, nullptr) << id;
        ASSERT_FALSE(character->DataObtains.empty()) << id;
        for (int skill = 0; skill < 3; ++skill)
            EXPECT_NE(characters.GetDataSkillCharacterConfig(id, skill), nullptr) << id << "/" << skill;
    }
    EXPECT_EQ(characters.GetCharacterConfig(0)->DataObtains[0].numberObtain, 0);
    // A level-1 player can use a first skill.
    bool firstSkillAtLevelOne = false;
    for (const DataSkillCharacterConfig* skill : characters.GetDataSkillCharacterConfigs(0))
        firstSkillAtLevelOne |= skill->LevelUnlock <= 1;
    EXPECT_TRUE(firstSkillAtLevelOne);

    ASSERT_EQ(rods.GetTotalRod(), 20);
    for (int id = 0; id < 20; ++id) {
        ASSERT_NE(rods.GetRodConfig(id), nullptr) << id;
        EXPECT_FALSE(rods.GetRodConfig(id)->DataObtains.empty()) << id;
    }
    EXPECT_FALSE(rods.GetListByType(TypeRod::Normal).empty());
    EXPECT_FALSE(rods.GetListByType(TypeRod::Limited).empty());
    EXPECT_EQ(rods.GetRodConfig(0)->DataObtains[0].numberObtain, 0);

    ASSERT_GE(fish.GetCountFish(), 45);
    for (int id = 0; id < fish.GetCountFish(); ++id) ASSERT_NE(fish.GetFishConfig(id), nullptr) << id;
    int mutants = 0;
    for (int tier = 0; tier <= 4; ++tier) {
        const auto records = fish.GetFishConfigList(static_cast<TypeFish>(tier));
        ASSERT_FALSE(records.empty()) << tier;
        // Tier t holds fish of up to 10^(t+1) pounds and more than a tenth of that range's bottom.
        const float top = std::pow(10.0f, static_cast<float>(tier + 1));
        for (const DataFishConfig* record : records) {
            EXPECT_EQ(static_cast<int>(record->typeFish), tier) << record->idFish;
            EXPECT_LE(record->pounds, top) << record->idFish;
            EXPECT_GT(record->pounds, tier == 0 ? 0.0f : top / 100.0f) << record->idFish;
            EXPECT_GT(record->UnitPrice, 0) << record->idFish;
            mutants += record->isMutant ? 1 : 0;
        }
    }
    EXPECT_GT(mutants, 0);

    ASSERT_GE(maps.GetTotalMap().size(), 6u);
    std::set<TypeDirectionMap> sides;
    int lastUnlock = 0;
    for (const DataMapConfig& map : maps.GetTotalMap()) {
        EXPECT_GE(map.LevelToUnlock, lastUnlock) << map.mapId;
        lastUnlock = map.LevelToUnlock;
        sides.insert(map.directionMap);
    }
    EXPECT_TRUE(maps.GetUnlockMap(0));
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(ContentTuningTest, PricesAndExperienceRiseWithTheTier) {
    int64_t lastTopPrice = 0;
    int lastTopXp = 0;
    for (int tier = 0; tier <= 4; ++tier) {
        int64_t lowPrice = INT64_MAX;
        int lowXp = INT32_MAX;
        int64_t topPrice = 0;
        int topXp = 0;
        for (const DataFishConfig* record : fish.GetFishConfigList(static_cast<TypeFish>(tier))) {
            lowPrice = std::min(lowPrice, record->UnitPrice);
            topPrice = std::max(topPrice, record->UnitPrice);
            lowXp = std::min(lowXp, record->xpEarn);
            topXp = std::max(topXp, record->xpEarn);
        }
        EXPECT_GT(lowPrice, lastTopPrice / 2) << tier;
        EXPECT_GE(lowXp, lastTopXp / 2) << tier;
        EXPECT_GT(topPrice, lastTopPrice) << tier;
        EXPECT_GT(topXp, lastTopXp) << tier;
        lastTopPrice = topPrice;
        lastTopXp = topXp;
    }
}

TEST_F(ContentTuningTest, EveryTermOfTheContentHasBothLanguages) {
    ASSERT_EQ(engine::Localization::Languages(), (std::vector<std::string>{"English", "Vietnamese"}));
    std::vector<std::string> missing;
    auto check = [&](const std::string& term) {
        if (!Translated(term)) missing.push_back(term);
    };
    for (int id = 0; id < fish.GetCountFish(); ++id)
        check("FishData/Data/Fish/" + fish.GetFishConfig(id)->fishName + "/Name");
    for (int id = 0; id < characters.GetTotalChar(); ++id) {
        const std::string& name = characters.GetCharacterConfig(id)->charName;
        check("Characters/Data/Character/" + name + "/Title");
        check("Characters/Data/Character/" + name + "/Desc");
        for (int skill = 0; skill < 3; ++skill)
            check("CharacterSkill/idCharacter_" + std::to_string(id) + "_idSkill_" + std::to_string(skill) +
                  "_name");
    }
    for (int id = 0; id < rods.GetTotalRod(); ++id)
        check("FishingRods/Data/Rod/" + std::to_string(id) + "/Title");
    for (const DataMapConfig& map : maps.GetTotalMap()) {
        check("Map/Data/" + std::to_string(map.mapId) + "/Name");
        check("Map/Data/" + std::to_string(map.mapId) + "/Des");
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " terms, first: " << missing.front();
}

TEST_F(ContentTuningTest, NewPlayerCanLandTheFirstBitesOnMapZero) {
    // The first five bites of a run are fish 0 to 4, whatever the map rolls.
    std::vector<const DataFishConfig*> firstBites;
    for (int id = 0; id <= 4; ++id) firstBites.push_back(fish.GetFishConfig(id));
    EXPECT_EQ(Catchable(0, 0, firstBites), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(Catchable(0, 0, FishOfMap(0)).empty());
}

TEST_F(ContentTuningTest, EveryMapHasFishForTheBestGear) {
    // A top-level character with the longest-line rod can land something on every map.
    int bestRod = 0;
    for (int id = 0; id < rods.GetTotalRod(); ++id)
        if (TotalForce(0, id) * rods.GetRodConfig(id)->FishingLineLength >
            TotalForce(0, bestRod) * rods.GetRodConfig(bestRod)->FishingLineLength)
            bestRod = id;
    for (int id = 0; id < characters.GetTotalChar(); ++id) characters.SetCurrentLevel(id, 20);
    for (const DataMapConfig& map : maps.GetTotalMap()) {
        bool any = false;
        for (int id = 0; id < characters.GetTotalChar() && !any; ++id)
            any = !Catchable(id, bestRod, FishOfMap(map.mapId)).empty();
        EXPECT_TRUE(any) << "map " << map.mapId;
    }
}

}  // namespace
