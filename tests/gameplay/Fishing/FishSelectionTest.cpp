// Which fish bites: the tier roll, the first bites of a new player, the pity rule after line breaks, the
// mutant rule, and the catchable list that the worker-thread simulation hands back at every cast.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/Fish/FishCatchSimulation.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Fishing/FishingFixture.h"
#include "gameplay/Fishing/INpcMissionFish.h"

namespace fishing_test {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Lt;
using ::testing::Not;

class TestMission : public engine::Component, public INpcMissionFish {
public:
    int GetFishID() const override { return fishID; }
    int fishID = 0;
};

class FishSelectionTest : public FishingFixture {
protected:
    FishSelectionTest() { controller->characterFishing = character; }

    void SetCaught(int total) {
        while (dataGame.GetTotalFishBite() < total) dataGame.AddTotalFishBite();
    }
    // Runs the bite routine `count` times outside an attempt: each picks its fish, asks for it and, the
    // attempt not being in its bite state, drops it. Returns the ids asked for.
    std::vector<int> Bites(int count) {
        fish.loadedIds.clear();
        for (int i = 0; i < count; ++i) engine::Forget(controller->FishBite());
        StepFrames(2, kDt);
        return fish.loadedIds;
    }
    // The catchable list for the current character, rod and map, as a cast leaves it.
    std::vector<int> Simulate() {
        controller->GetListFishCanGet();
        EXPECT_THAT(controller->idFishCanFishing, IsEmpty());
        world().Tasks().WaitForWorkers();
        StepFrames(1, kDt);
        return controller->idFishCanFishing;
    }
};

// The share of each tier over many rolls, against the map's thresholds.
TEST_F(FishSelectionTest, TheTierRollFollowsTheMapAndTheLifetimeCatches) {
    struct Case {
        int mapId;
        int caught;
        std::map<TypeFish, double> shares;
    };
    const std::vector<Case> cases = {
        {0, 0, {{TypeFish::Ten, 0.75}, {TypeFish::OneHundred, 0.25}}},
        {0, 100, {{TypeFish::Ten, 0.35}, {TypeFish::OneHundred, 0.65}}},
        {0, 5000, {{TypeFish::Ten, 0.35}, {TypeFish::OneHundred, 0.65}}},
        {1, 0, {{TypeFish::OneHundred, 0.1}, {TypeFish::OneThousand, 0.75}, {TypeFish::TenThousand, 0.15}}},
        {1, 100, {{TypeFish::OneHundred, 0.06}, {TypeFish::OneThousand, 0.6}, {TypeFish::TenThousand, 0.34}}},
        {2,
         0,
         {{TypeFish::OneThousand, 0.15}, {TypeFish::TenThousand, 0.75}, {TypeFish::OneHundredThousand, 0.1}}},
        {6,
         300,
         {{TypeFish::OneThousand, 0.05}, {TypeFish::TenThousand, 0.45}, {TypeFish::OneHundredThousand, 0.5}}},
    };
    constexpr int kRolls = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.mapId) + ", caught " + std::to_string(c.caught));
        std::map<TypeFish, int> counts;
        for (int i = 0; i < kRolls; ++i) ++counts[FishingController::RollFishType(c.mapId, c.caught)];
        int total = 0;
        for (auto [tier, count] : counts) {
            ASSERT_TRUE(c.shares.count(tier)) << static_cast<int>(tier);
            EXPECT_NEAR(count / double(kRolls), c.shares.at(tier), 0.015) << static_cast<int>(tier);
            total += count;
        }
        EXPECT_EQ(total, kRolls);
    }
}

// A new player's first bites are fixed, whatever the roll and the pity rule; from the fourth catch on the
// roll decides.
TEST_F(FishSelectionTest, TheFirstBitesOfANewPlayerAreFixed) {
    character->totalForce = 100;
    dataGame.AddNumberBigFish();
    dataGame.AddNumberBigFish();
    ASSERT_THAT(Simulate(), Not(IsEmpty()));
    EXPECT_THAT(Bites(30), Each(0));

    SetCaught(1);
    std::set<int> seen;
    for (int id : Bites(60)) seen.insert(id);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

    SetCaught(3);
    seen.clear();
    for (int id : Bites(100)) seen.insert(id);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));

    SetCaught(4);
    seen.clear();
    for (int id : Bites(100)) seen.insert(id);
    EXPECT_THAT(seen, Contains(5));  // the OneHundred tier of map 0
}

// The first bites keep to the map's water: the easy fish it lacks never bite, and a water without any of
// the fixed ones keeps the rolled fish.
TEST_F(FishSelectionTest, TheFirstBitesKeepToTheMapsWater) {
    maps.maps[0].fishIds = {1, 2, 3, 5, 6};  // neither fish 0 nor fish 4
    std::set<int> seen;
    for (int id : Bites(60)) seen.insert(id);
    EXPECT_THAT(seen, Not(Contains(0)));
    EXPECT_THAT(seen, Each(AnyOf(1, 2, 3, 5, 6)));

    SetCaught(3);
    seen.clear();
    for (int id : Bites(100)) seen.insert(id);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

// After two line breaks in a row a catchable fish bites and the counter returns to 0; with an empty
// catchable list the rolled fish bites and the counter stays.
TEST_F(FishSelectionTest, ThePityRulePicksACatchableFishAfterTwoBreaks) {
    SetCaught(10);
    character->rod.FishingLineLength = 2;
    const std::vector<int> catchable = Simulate();
    ASSERT_THAT(catchable, Not(IsEmpty()));
    ASSERT_LT(catchable.size(), 8u);  // some fish of the map pull the short line out
    for (int i = 0; i < 20; ++i) {
        dataGame.AddNumberBigFish();
        dataGame.AddNumberBigFish();
        const std::vector<int> ids = Bites(1);
        ASSERT_EQ(ids.size(), 1u);
        EXPECT_THAT(catchable, Contains(ids[0]));
        EXPECT_EQ(dataGame.GetNumberBigFish(), 0);
    }

    dataGame.AddNumberBigFish();
    EXPECT_THAT(Bites(1), Not(IsEmpty()));
    EXPECT_EQ(dataGame.GetNumberBigFish(), 1);  // one break is not enough

    character->totalForce = 0;  // no pull: nothing is catchable
    EXPECT_THAT(Simulate(), IsEmpty());
    dataGame.AddNumberBigFish();
    EXPECT_THAT(Bites(1), Not(IsEmpty()));
    EXPECT_EQ(dataGame.GetNumberBigFish(), 2);
}

// A mutant mostly gives way to an ordinary catchable fish; one in ten stays, and only then, if a mission
// asks for it, is the mutant bite announced.
TEST_F(FishSelectionTest, AMutantMostlyGivesWayToAnOrdinaryCatchableFish) {
    SetCaught(10);
    fish.tiers = {{TypeFish::Ten, {Fish(8, TypeFish::Ten, 100, 1, true)}},
                  {TypeFish::OneHundred, {Fish(9, TypeFish::OneHundred, 100, 5, true)}},
                  {TypeFish::OneThousand,
                   {Fish(0, TypeFish::OneThousand, 10, 10), Fish(1, TypeFish::OneThousand, 10, 10)}}};
    const std::vector<int> catchable = Simulate();
    ASSERT_THAT(catchable, Contains(0));
    ASSERT_THAT(catchable, Contains(8));  // the mutants are catchable too, but never swapped in

    dataGame.AddNumberBigFish();
    int kept = 0;
    const std::vector<int> ids = Bites(1000);
    for (int id : ids) {
        if (id == 8 || id == 9)
            ++kept;
        else
            EXPECT_THAT(id, Lt(2));
    }
    EXPECT_NEAR(kept / 1000.0, 0.1, 0.03);
    EXPECT_EQ(dataGame.GetNumberBigFish(), 0);      // a swap resets the break counter
    EXPECT_FALSE(Logged("OnMutantFishBite true"));  // no mission asks for a mutant

    auto* mission = engine::GameObject::Create("Mission")->AddComponent<TestMission>();
    mission->fishID = 8;
    controller->npcMissions = {mission};
    kept = 0;
    for (int id : Bites(500)) kept += id == 8;
    const auto announced = std::count(journal.begin(), journal.end(), "OnMutantFishBite true");
    EXPECT_GT(kept, 0);
    EXPECT_EQ(announced, kept);
    EXPECT_EQ(controller->missionFishIDs, std::vector<int>{8});

    character->totalForce = 0;
    EXPECT_THAT(Simulate(), IsEmpty());
    EXPECT_THAT(Bites(50), Each(::testing::AnyOf(8, 9)));  // nothing to swap in
}

// The simulation covers the map's tiers in order with the character's force and the rod's line length.
TEST_F(FishSelectionTest, TheCatchableListCoversTheMapsTiersInOrder) {
    struct Case {
        int mapId;
        std::vector<TypeFish> tiers;
    };
    fish.tiers.push_back({TypeFish::TenThousand, {Fish(10, TypeFish::TenThousand, 10, 3)}});
    character->totalForce = 60;
    for (const Case& c : {Case{0, {TypeFish::Ten, TypeFish::OneHundred, TypeFish::OneThousand}},
                          Case{1, {TypeFish::OneHundred, TypeFish::OneThousand, TypeFish::TenThousand}},
                          Case{6, {TypeFish::Ten, TypeFish::OneHundred}}}) {
        SCOPED_TRACE(c.mapId);
        dataGame.SetCurrentMap(c.mapId);
        std::vector<const DataFishConfig*> records;
        for (TypeFish tier : c.tiers)
            for (const DataFishConfig* record : fish.GetFishConfigList(tier)) records.push_back(record);
        const std::vector<int> expected = FishCatchSimulation::GetCatchableFishIds(
            60, 0.7f, 0.7f, character->rod.FishingLineLength, records);
        ASSERT_THAT(expected, Not(IsEmpty()));
        EXPECT_THAT(Simulate(), ElementsAreArray(expected));
    }
}

// A bite picks from the fish the map's water holds; a rolled tier the water lacks gives a fish of the nearest
// tier below that it holds, else above; without any fish there is no bite, with the logged warning.
TEST_F(FishSelectionTest, ABitePicksFromTheMapsWaterAndANearbyTierWhenTheRolledOneIsMissing) {
    SetCaught(10);
    std::set<int> seen;
    maps.maps[0].fishIds = {1, 3, 6};
    for (int id : Bites(200)) seen.insert(id);
    EXPECT_EQ(seen, (std::set<int>{1, 3, 6}));  // map 0 rolls Ten and OneHundred

    dataGame.SetCurrentMap(2);  // rolls OneThousand, TenThousand and OneHundredThousand
    DataMapConfig bay;
    bay.mapId = 2;
    bay.fishIds = {0, 5};
    maps.maps.push_back(bay);
    EXPECT_THAT(Bites(50), Each(5));  // OneHundred, the nearest tier below that the water holds

    maps.maps.back().fishIds.clear();  // every fish: OneThousand, and the nearest below for the rest
    seen.clear();
    for (int id : Bites(100)) seen.insert(id);
    EXPECT_EQ(seen, (std::set<int>{7}));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, ""));

    fish.tiers.clear();
    EXPECT_THAT(Bites(5), IsEmpty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No fish found for type"));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// The catchability simulation runs over the fish the map's water holds only.
TEST_F(FishSelectionTest, TheSimulationListsOnlyTheFishOfTheMapsWater) {
    character->totalForce = 100;
    maps.maps[0].fishIds = {1, 3, 6};
    const std::vector<const DataFishConfig*> held{fish.GetFishConfig(1), fish.GetFishConfig(3),
                                                  fish.GetFishConfig(6)};
    const std::vector<int> expected =
        FishCatchSimulation::GetCatchableFishIds(100, 0.7f, 0.7f, character->rod.FishingLineLength, held);
    ASSERT_THAT(expected, Not(IsEmpty()));
    EXPECT_THAT(Simulate(), ElementsAreArray(expected));
}

}  // namespace
}  // namespace fishing_test
