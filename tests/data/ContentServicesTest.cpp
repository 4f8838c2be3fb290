/*
 * Checks that the fish, map, rod and character services load their JSON databases and answer from
 * them. Tests that load write JSON through the content member, or map a file name, under a
 * service's address before they start LoadDatabaseIfNeeded, then drive the returned task with Run
 * or StepFrames, because a first load is still pending when the call returns. Getters asked
 * without a database log an error and give null, an empty list or zero. Map unlock flags are kept
 * in the fixture's key-value store and need no database.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataTestSupport.h"
#include "data/Services/DataCharacter.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataMap.h"
#include "data/Services/DataRod.h"
#include "engine/assets/Templates.h"

namespace {

// The type 0 prices run 30, 10, 10, 20, out of order and with a tie between B and C, so both the
// sorting and its stability show. Records 1 to 3 leave out TemplateFish and still load; record 4
// names a template that no test registers.
const char* kFishJson = R"({"fishs": [
    {"key": 0, "value": [
        {"idFish": 0, "typeFish": 0, "fishName": "A", "maxHp": 1, "pounds": 1, "UnitPrice": 30, "xpEarn": 1, "TemplateFish": "Fish/A"},
        {"idFish": 1, "typeFish": 0, "fishName": "B", "maxHp": 1, "pounds": 1, "UnitPrice": 10, "xpEarn": 1},
        {"idFish": 2, "typeFish": 0, "fishName": "C", "maxHp": 1, "pounds": 1, "UnitPrice": 10, "xpEarn": 1},
        {"idFish": 3, "typeFish": 0, "fishName": "D", "maxHp": 1, "pounds": 1, "UnitPrice": 20, "xpEarn": 1}]},
    {"key": 1, "value": [
        {"idFish": 4, "typeFish": 1, "fishName": "E", "maxHp": 1, "pounds": 20, "UnitPrice": 99, "xpEarn": 1, "TemplateFish": "Fish/Missing"}]}]})";

// Map 1 has no TemplateMap: its record loads, but making an object from it fails.
const char* kMapJson = R"({"maps": [
    {"mapId": 0, "directionMap": 0, "LevelToUnlock": 1, "TemplateMap": "Map/Zero"},
    {"mapId": 1, "directionMap": 1, "LevelToUnlock": 5}]})";

class ContentServicesTest : public data_test::DataFixture {
protected:
    data_test::TempContent content;
};

TEST_F(ContentServicesTest, LoadCompletesOnALaterFrameAndThenAtOnce) {
    content.Write(DataFish::ADDRESS_FISH_DB, kFishJson);
    DataFish fish;
    engine::Task<bool> first = fish.LoadDatabaseIfNeeded();
    // Must be checked before Run steps any frame, or the pending state would be gone.
    EXPECT_FALSE(first.IsDone());
    EXPECT_TRUE(fish.IsLoading());
    EXPECT_TRUE(Run(first));
    EXPECT_FALSE(fish.IsLoading());
    EXPECT_EQ(fish.GetCountFish(), 5);

    // With the database in place the task comes back already finished, so no frame is stepped
    // before its result is read.
    engine::Task<bool> again = fish.LoadDatabaseIfNeeded();
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(again.Result());
}

TEST_F(ContentServicesTest, CallerDuringALoadWaitsForTheSameLoad) {
    content.Write(DataMap::ADDRESS_MAP_DB, kMapJson);
    DataMap maps;
    engine::Task<bool> first = maps.LoadDatabaseIfNeeded();
    engine::Task<bool> second = maps.LoadDatabaseIfNeeded();
    // Not told it succeeded while there is no database yet.
    EXPECT_FALSE(second.IsDone());
    EXPECT_EQ(maps.Database(), nullptr);
    // One frame finishes both tasks, since the second caller joined the load in progress.
    StepFrames(1);
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(maps.GetMapConfig(1), nullptr);
    EXPECT_EQ(maps.GetMapConfig(1)->directionMap, TypeDirectionMap::RightWater);
}

TEST_F(ContentServicesTest, FailedLoadClearsTheFlagTellsEveryCallerAndCanBeRetried) {
    // Points the address at a file name this test never writes, so the load has nothing to read.
    content.Map(DataCharacter::ADDRESS_CHARACTER_DB, "missing.json");
    DataCharacter characters;
    engine::Task<bool> first = characters.LoadDatabaseIfNeeded();
    engine::Task<bool> joined = characters.LoadDatabaseIfNeeded();
    EXPECT_FALSE(Run(first));
    // Only the first task was run; the joined one must have ended with it and carry the same
    // failure.
    ASSERT_TRUE(joined.IsDone());
    EXPECT_FALSE(joined.Result());
    EXPECT_FALSE(characters.IsLoading());
    EXPECT_EQ(characters.Database(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[DataCharacter] Cannot load the database"));
    EXPECT_EQ(characters.GetCharacterConfig(0), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CharacterDatabase load failed!"));

    // Writing under the same address takes the place of the mapping to the absent file. The retry
    // can then succeed only if the failed load left neither its loading flag nor its result
    // behind.
    content.Write(DataCharacter::ADDRESS_CHARACTER_DB, R"({"characters": [{"characterId": 0, "charName": "X",
        "tractionBase": 10, "goldBaseUpgrades": 100, "CritPercentMax": 8,
        "DataObtains": [{"typeObtain": 0, "numberObtain": 0}]}]})");
    engine::Task<bool> retry = characters.LoadDatabaseIfNeeded();
    EXPECT_TRUE(Run(retry));
    EXPECT_EQ(characters.GetTotalChar(), 1);
}

TEST_F(ContentServicesTest, BrokenAssetFailsTheLoadWithTheReason) {
    // The record holds nothing but its id, so reading it stops at a required field, and the log
    // names both the rod and that field.
    content.Write(DataRod::ADDRESS_ROD_DB, R"({"rods": [{"key": 0, "value": [{"rodId": 0}]}]})");
    DataRod rods;
    engine::Task<bool> load = rods.LoadDatabaseIfNeeded();
    EXPECT_FALSE(Run(load));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "rod 0: missing field 'SecondsDamage'"));
    // A failed load leaves no half-filled database: the count is zero and the list by type is
    // empty.
    EXPECT_EQ(rods.GetTotalRod(), 0);
    EXPECT_TRUE(rods.GetListByType(TypeRod::Normal).empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "RodDatabase load failed!"));
}

TEST_F(ContentServicesTest, GettersWithoutADatabaseLogAndAnswerEmpty) {
    DataFish fish;
    DataMap maps;
    EXPECT_EQ(fish.GetFishConfig(0), nullptr);
    EXPECT_TRUE(fish.GetFishConfigList(TypeFish::Ten).empty());
    EXPECT_EQ(fish.GetCountFish(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "FishDatabase load failed!"));
    EXPECT_EQ(maps.GetMapConfig(0), nullptr);
    EXPECT_TRUE(maps.GetTotalMap().empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "MapDataBase load failed!"));
}

TEST_F(ContentServicesTest, FishListsAreStableSortedCopies) {
    content.Write(DataFish::ADDRESS_FISH_DB, kFishJson);
    DataFish fish;
    engine::Task<bool> load = fish.LoadDatabaseIfNeeded();
    ASSERT_TRUE(Run(load));
    // Ordered by UnitPrice the four become B 10, C 10, D 20, A 30, and B stays ahead of C as in
    // the JSON.
    std::vector<const DataFishConfig*> list = fish.GetFishConfigList(TypeFish::Ten);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->fishName, "B");
    EXPECT_EQ(list[1]->fishName, "C");
    EXPECT_EQ(list[2]->UnitPrice, 20);
    EXPECT_EQ(list[3]->UnitPrice, 30);
    // Emptying the returned vector changes neither the next answer nor the database, where A is
    // still first in file order although it costs the most.
    list.clear();
    EXPECT_EQ(fish.GetFishConfigList(TypeFish::Ten).size(), 4u);
    EXPECT_EQ(fish.Database()->GetByType(TypeFish::Ten).front().fishName, "A");
    // With a database loaded, a type that has no group in it throws; without a database the same
    // getter gives an empty list.
    EXPECT_THROW(fish.GetFishConfigList(TypeFish::TenThousand), std::out_of_range);
    EXPECT_EQ(fish.GetFishConfig(4)->typeFish, TypeFish::OneHundred);
    EXPECT_EQ(fish.GetFishConfig(5), nullptr);
}

TEST_F(ContentServicesTest, MapUnlockNeedsExactlyOne) {
    DataMap maps;
    // Map 0 counts as open with nothing stored, and the last check confirms that asking wrote no
    // key for it.
    EXPECT_TRUE(maps.GetUnlockMap(0));
    EXPECT_FALSE(maps.GetUnlockMap(1));
    // Only a stored 1 means unlocked, so 2 is refused like an absent key.
    store.SetInt("KEY_MAP2", 2);
    EXPECT_FALSE(maps.GetUnlockMap(2));
    maps.SetUnlockMap(3);
    EXPECT_EQ(store.GetInt("KEY_MAP3"), 1);
    EXPECT_TRUE(maps.GetUnlockMap(3));
    EXPECT_FALSE(store.HasKey("KEY_MAP0"));
}

TEST_F(ContentServicesTest, ObjectsAreMadeFromTheRecordsTemplates) {
    content.Write(DataFish::ADDRESS_FISH_DB, kFishJson);
    content.Write(DataMap::ADDRESS_MAP_DB, kMapJson);
    // The registered names must match the template strings in the records. The registry is static
    // and outlives the fixture, which is why the test ends by clearing it.
    engine::Templates::Register("Fish/A",
                                std::make_shared<engine::Template>("Carp", [](engine::GameObject&) {}));
    engine::Templates::Register("Map/Zero",
                                std::make_shared<engine::Template>("Pond", [](engine::GameObject&) {}));
    DataFish fish;
    DataMap maps;
    engine::Task<bool> fishLoad = fish.LoadDatabaseIfNeeded();
    engine::Task<bool> mapLoad = maps.LoadDatabaseIfNeeded();
    ASSERT_TRUE(Run(fishLoad));
    ASSERT_TRUE(Run(mapLoad));

    auto made = fish.LoadFish(0);
    auto map = maps.LoadMap(0);
    // Making an object also takes a frame, even with the database and the template at hand.
    EXPECT_FALSE(made.IsDone());
    StepFrames(1);
    ASSERT_TRUE(made.Succeeded());
    ASSERT_TRUE(made.Result().IsAlive());
    EXPECT_EQ(made.Result()->GetName(), "Carp");
    ASSERT_TRUE(map.Succeeded());
    EXPECT_EQ(map.Result()->GetName(), "Pond");

    // An unknown id fails at once, with no frame stepped, unlike the two template failures below.
    auto unknownId = fish.LoadFish(42);
    EXPECT_TRUE(unknownId.Failed());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No fish record with id 42"));
    // Fish 4 has a record but its template is not registered, and map 1 names no template; both
    // requests fail once a frame has passed.
    auto unknownTemplate = fish.LoadFish(4);
    auto unknownMap = maps.LoadMap(1);
    StepFrames(1);
    EXPECT_TRUE(unknownTemplate.Failed());
    EXPECT_TRUE(unknownMap.Failed());
    engine::Templates::Clear();
}

}  // namespace
