// Checks over the shipped content: what the code relies on exists, every term has both languages, each map's
// water holds fish of its place, and every map can be won from its unlock level with the rod a player can
// afford by then, in hours of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/Fish/FishCatchSimulation.h"
#include "data/Services/DataCharacter.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataMap.h"
#include "data/Services/DataRod.h"
#include "data/Services/DataUser.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Mission/MissionData.h"
#include "gameplay/Mission/MissionGivers.h"
#include "gameplay/Mission/MissionManager.h"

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
            for (const DataFishConfig* record : fish.GetFishConfigList(tier))
                if (maps.GetMapConfig(mapId)->HoldsFish(record->idFish)) records.push_back(record);
        return records;
    }

    std::vector<int> Catchable(int idCharacter, int idRod,
                               const std::vector<const DataFishConfig*>& records) {
        return FishCatchSimulation::GetCatchableFishIds(static_cast<float>(TotalForce(idCharacter, idRod)),
                                                        0.7f, 0.7f,
                                                        rods.GetRodConfig(idRod)->FishingLineLength, records);
    }

    // The chance of each fish to bite on a map after `caught` catches: the tier roll drawn many times with a
    // fixed seed, each tier's share spread evenly over the fish the bite picks from.
    std::map<int, double> Bites(int mapId, int caught) {
        constexpr int kDraws = 4000;
        engine::Random::Global().Seed(11);
        std::map<TypeFish, int> tiers;
        for (int i = 0; i < kDraws; ++i) ++tiers[FishingController::RollFishType(mapId, caught)];
        std::map<int, double> bites;
        for (const auto& [tier, count] : tiers) {
            const auto records = FishingController::BiteRecords(fish, maps.GetMapConfig(mapId), tier);
            EXPECT_FALSE(records.empty()) << "map " << mapId << " tier " << static_cast<int>(tier);
            for (const DataFishConfig* record : records)
                bites[record->idFish] +=
                    static_cast<double>(count) / kDraws / static_cast<double>(records.size());
        }
        return bites;
    }

    struct Fight {
        bool landed = false;
        float seconds = 0;
    };
    // One fight as the game runs it at 60 frames a second with the button held throughout: the
    // controller's rod hits (no critical hits, no skills) and the fish's rope step, clamped at the shortest
    // rope; the line breaks past its length. A fight that lasts two minutes counts as lost.
    static Fight HeldFight(const DataFishConfig& record, const DataRodConfig& rod, float force) {
        constexpr float dt = 1.0f / 60.0f;
        constexpr int kFrames = 120 * 60;
        const float period = 1.0f / rod.FishingLineLength;
        const int hit = FishingController::ROD_HIT *
                        static_cast<int>(static_cast<float>(rod.SecondsDamage) / rod.FishingLineLength);
        double hp = record.maxHp;
        float rope = FishCatchSimulation::MIN_ROPE;
        float speed = 0;
        float count = period;
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (count >= period) {
                count = 0;
                hp -= hit;
                if (hp < 0) return {true, static_cast<float>(frame) * dt};
            } else {
                count += dt;
            }
            speed = FishCatchSimulation::CalculateVelocity(speed, rope, FishCatchSimulation::MIN_ROPE,
                                                           rod.FishingLineLength, force, record.pounds,
                                                           record.typeFish, record.idFish, dt);
            rope += speed * dt;
            if (rope < FishCatchSimulation::MIN_ROPE) {
                rope = FishCatchSimulation::MIN_ROPE;
                speed = std::max(speed, 0.0f);
            }
            if (rope > rod.FishingLineLength) return {false, static_cast<float>(frame) * dt};
        }
        return {false, static_cast<float>(kFrames) * dt};
    }

    // What a bite on a map is worth on average with a rod, held by character 0 at level 1.
    struct Yield {
        double landed = 0;   // share of the bites landed
        double xp = 0;       // experience per bite
        double coins = 0;    // sale price per bite
        double seconds = 0;  // fight time per bite
    };
    Yield YieldOf(const std::map<int, double>& bites, int idRod) {
        const DataRodConfig& rod = *rods.GetRodConfig(idRod);
        const auto force = static_cast<float>(TotalForce(0, idRod));
        Yield yield;
        for (const auto& [idFish, chance] : bites) {
            const DataFishConfig& record = *fish.GetFishConfig(idFish);
            const Fight fight = HeldFight(record, rod, force);
            yield.seconds += chance * fight.seconds;
            if (!fight.landed) continue;
            yield.landed += chance;
            yield.xp += chance * record.xpEarn;
            yield.coins += chance * static_cast<double>(record.UnitPrice);
        }
        return yield;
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
    // The first four bites of a run are of the easy fish 0 to 4 that the pond holds, whatever it rolls.
    std::vector<const DataFishConfig*> firstBites;
    for (int id = 0; id <= 4; ++id)
        if (maps.GetMapConfig(0)->HoldsFish(id)) firstBites.push_back(fish.GetFishConfig(id));
    EXPECT_EQ(Catchable(0, 0, firstBites), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(Catchable(0, 0, FishOfMap(0)).empty());
}

TEST_F(ContentTuningTest, EachMapsWaterHoldsFishOfItsPlace) {
    // Freshwater fish: the pond and the river bite nothing else, and the sea maps none of them.
    const std::set<std::string> freshwater{
        "CrucianCarp",        "Tilapia",       "ClimbingPerch",  "Goby",
        "MutantCrucianCarp",  "CommonCarp",    "WalkingCatfish", "Snakehead",
        "GrassCarp",          "SilverCarp",    "Pangasius",      "Basa",
        "GiantGourami",       "Barramundi",    "MutantCarp",     "Arapaima",
        "MekongGiantCatfish", "MutantStingray"};
    // The giants of the deep water bite in the ocean and the trench only.
    constexpr float kGiant = 10000;
    for (const DataMapConfig& map : maps.GetTotalMap()) {
        SCOPED_TRACE("map " + std::to_string(map.mapId));
        EXPECT_FALSE(map.fishIds.empty());
        for (int id : map.fishIds) EXPECT_NE(fish.GetFishConfig(id), nullptr) << id;
        const bool inland = map.mapId <= 1;
        const bool deep = map.mapId >= 4;
        for (int caught : {0, 100, 1000}) {
            for (const auto& [idFish, chance] : Bites(map.mapId, caught)) {
                const DataFishConfig& record = *fish.GetFishConfig(idFish);
                EXPECT_TRUE(map.HoldsFish(idFish)) << record.fishName;
                EXPECT_EQ(freshwater.count(record.fishName) == 1, inland) << record.fishName;
                if (!deep) {
                    EXPECT_LT(record.pounds, kGiant) << record.fishName;
                }
            }
        }
        // A new player's fixed first bites, with every index the picks can draw.
        for (int caught = 0; caught <= 3; ++caught) {
            for (int k = 0; k < 5; ++k) {
                FishingController::BiteInput input;
                input.mapId = map.mapId;
                input.totalCaught = caught;
                input.waterFishIds = map.fishIds;
                input.tierRecords = [this, &map](TypeFish tier) {
                    return FishingController::BiteRecords(fish, &map, tier);
                };
                input.record = [this](int id) { return fish.GetFishConfig(id); };
                const FishingController::BiteDraws draws{
                    [] { return 0.5f; }, [k](int from, int below) { return std::min(from + k, below - 1); }};
                const FishingController::BiteChoice choice = FishingController::ChooseBiteFish(input, draws);
                ASSERT_NE(choice.record, nullptr) << "bite " << caught + 1;
                EXPECT_TRUE(map.HoldsFish(choice.record->idFish))
                    << "bite " << caught + 1 << ": " << choice.record->fishName;
            }
        }
    }
}

TEST_F(ContentTuningTest, EveryMapIsWonWithTheRodAffordableAtItsUnlockLevelInHoursOfPlay) {
    // The road of a player who keeps character 0 at level 1 and sells every catch: on each map from its
    // unlock level to the next map's, with the cheapest rod for coins that lands at least four bites in five
    // there without the pity rule, bought on arrival. Each of those rods must be paid for by the coins of the
    // catches before it; the road to the last map takes hours.
    constexpr double kMostBites = 0.8;
    constexpr double kSecondsAroundAFight = 8;  // cast, bite wait, the fish's jump and the catch popup
    std::vector<const DataRodConfig*> forSale;
    for (const DataRodConfig& rod : rods.GetListByType(TypeRod::Normal))
        if (rod.DataObtains[0].typeObtain == TypeObtain::Gold) forSale.push_back(&rod);
    std::sort(forSale.begin(), forSale.end(), [](const DataRodConfig* a, const DataRodConfig* b) {
        return a->DataObtains[0].numberObtain < b->DataObtains[0].numberObtain;
    });
    std::vector<const DataMapConfig*> road;
    for (const DataMapConfig& map : maps.GetTotalMap()) road.push_back(&map);
    std::sort(road.begin(), road.end(), [](const DataMapConfig* a, const DataMapConfig* b) {
        return a->LevelToUnlock < b->LevelToUnlock;
    });
    ASSERT_EQ(road.front()->LevelToUnlock, 1);

    double caught = 0, earned = 0, spent = 0, seconds = 0;
    Yield last;
    for (size_t i = 0; i < road.size(); ++i) {
        const DataMapConfig& map = *road[i];
        SCOPED_TRACE("map " + std::to_string(map.mapId) + " at level " + std::to_string(map.LevelToUnlock));
        const std::map<int, double> bites = Bites(map.mapId, static_cast<int>(caught));
        const DataRodConfig* rod = nullptr;
        Yield yield;
        for (const DataRodConfig* candidate : forSale) {
            yield = YieldOf(bites, candidate->rodId);
            if (yield.landed >= kMostBites) {
                rod = candidate;
                break;
            }
        }
        ASSERT_NE(rod, nullptr) << "no rod for sale lands most of the bites";
        spent += static_cast<double>(rod->DataObtains[0].numberObtain);
        EXPECT_LE(spent, earned) << "rod " << rod->rodId << " costs " << rod->DataObtains[0].numberObtain
                                 << "; the catches so far paid " << earned << ", of which rods took "
                                 << spent - static_cast<double>(rod->DataObtains[0].numberObtain);
        // Later water pays more per bite.
        EXPECT_GT(yield.coins, last.coins);
        EXPECT_GT(yield.xp, last.xp);
        last = yield;
        if (i + 1 == road.size()) break;
        double xpNeeded = 0;
        for (int level = map.LevelToUnlock; level < road[i + 1]->LevelToUnlock; ++level)
            xpNeeded += DataUser::MaxXpOfLevel(level);
        const double count = xpNeeded / yield.xp;
        const double mapSeconds = count * (kSecondsAroundAFight + yield.seconds);
        EXPECT_GT(mapSeconds, 10 * 60) << "a map played through in minutes";
        caught += count * yield.landed;
        earned += count * yield.coins;
        seconds += mapSeconds;
    }
    EXPECT_GT(seconds, 2 * 3600.0) << "the last map is reached in minutes";
    EXPECT_LT(seconds, 8 * 3600.0) << "the last map takes days";
}

TEST_F(ContentTuningTest, MissionsAskForFishOfTheMapsSoFarAndPayInProportionToThem) {
    // A claim pays more than selling the fish would, and at most five times as much; the fish bites on the
    // mission's map or on one the player has come through.
    for (const DataMapConfig& map : maps.GetTotalMap()) {
        for (const std::string& address : MissionGivers::MissionAddresses(map.mapId)) {
            SCOPED_TRACE("map " + std::to_string(map.mapId) + ": " + address);
            std::shared_ptr<MissionData> mission = engine::Assets::LoadAssetNow<MissionData>(address);
            ASSERT_NE(mission, nullptr);
            ASSERT_TRUE(mission->ResolveFish(&fish));
            const DataFishConfig& wanted = *fish.GetFishConfig(mission->mission.FishId());
            const int64_t worth = wanted.UnitPrice * mission->mission.requiredCount;
            EXPECT_GT(MissionManager::ComputeReward(*mission), worth);
            EXPECT_LE(MissionManager::ComputeReward(*mission), 5 * worth);
            bool bitesSoFar = false;
            for (const DataMapConfig& earlier : maps.GetTotalMap())
                if (earlier.LevelToUnlock <= map.LevelToUnlock)
                    for (int caught : {0, 100, 300})
                        bitesSoFar |= Bites(earlier.mapId, caught).count(wanted.idFish) == 1;
            EXPECT_TRUE(bitesSoFar) << wanted.fishName;
        }
    }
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
