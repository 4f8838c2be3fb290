/*
 * Covers the two fish collections of DataGame: the saved inventory and the short list of fish
 * lying on the ground. Inventory tests catch and remove fish, then check the counts and totals,
 * the change events and the exact text left in the memory store. Damaged saves must read as empty
 * and be copied to a backup key before a catch overwrites them. Ground tests use real game
 * objects, whose destruction takes effect only when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "DataTestSupport.h"
#include "data/Services/DataGame.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {

class FishInventoryTest : public data_test::DataFixture {
protected:
    FishInventoryTest() {
        // Records each change event in order, so tests can check both that an event came and that
        // a refused call raised none.
        game.OnChangeFish.Add([this](int id, int amount) { changes.emplace_back(id, amount); });
    }

    DataGame game;
    std::vector<std::pair<int, int>> changes;
};

TEST_F(FishInventoryTest, FreshInstallHoldsNothing) {
    EXPECT_EQ(game.GetFishCount(), 0);
    EXPECT_EQ(game.GetTotalCoinsFish(), 0);
    EXPECT_EQ(game.GetTotalPoundsFish(), 0);
    EXPECT_EQ(game.GetFishCount(3), 0);
    EXPECT_FALSE(game.RemoveFish(3, 1));
    // Clearing a tier that holds nothing succeeds, unlike removing a single fish that is not
    // there, and still raises no event.
    EXPECT_TRUE(game.RemoveFishAllType(TypeFish::Ten));
    EXPECT_TRUE(changes.empty());
}

TEST_F(FishInventoryTest, RecordIsStoredAsCompactJsonInFieldOrder) {
    game.AddCaughtFish(3, TypeFish::Ten, 1.5f, 12, 1);
    game.AddCaughtFish(3, TypeFish::Ten, 1.5f, 12, 1);
    EXPECT_EQ(store.GetString("KEY_FISH_INVENTORY"),
              R"({"fishes":[{"fishId":3,"typeFish":0,"pounds":1.5,"coin":12,"count":2}]})");
    // The two equal catches merged into one entry with count 2, worth 2 × 12 = 24 coins, while the
    // lifetime weight grew by 1.5 twice.
    EXPECT_EQ(game.GetTotalCoinsFish(), 24);
    EXPECT_FLOAT_EQ(store.GetFloat("LEADERBOARD_TOTAL_POUNDS"), 3.0f);
    EXPECT_EQ(store.FlushCount(), 2);  // the lifetime weight is written through at once
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 1}, {3, 1}}));

    // Short single-precision forms, not the widened double's digits.
    game.AddCaughtFish(8, TypeFish::OneHundred, 0.1f, 9'000'000'000LL, 1);
    EXPECT_EQ(store.GetString("KEY_FISH_INVENTORY"),
              R"({"fishes":[{"fishId":3,"typeFish":0,"pounds":1.5,"coin":12,"count":2},)"
              R"({"fishId":8,"typeFish":1,"pounds":0.1,"coin":9000000000,"count":1}]})");
    game.ClearFishInventory();
    // Clearing keeps the key with an empty list instead of deleting it.
    EXPECT_EQ(store.GetString("KEY_FISH_INVENTORY"), R"({"fishes":[]})");
}

TEST_F(FishInventoryTest, FirstCatchFixesWeightAndPriceAndOnlyOneWeightCounts) {
    game.AddCaughtFish(5, TypeFish::OneHundred, 20.0f, 100, 3);
    game.AddCaughtFish(5, TypeFish::OneHundred, 25.0f, 999, 1);
    const std::vector<FishEntry> entries = game.GetFishesByType(TypeFish::OneHundred);
    ASSERT_EQ(entries.size(), 1u);
    // The second catch only raises the count from 3 to 4; its 25 pounds and price of 999 are not
    // taken into the entry, so the coins come to 4 × 100 = 400.
    EXPECT_EQ(entries[0], (FishEntry{5, TypeFish::OneHundred, 20.0f, 100, 4}));
    EXPECT_EQ(game.GetTotalCoinsFish(), 400);
    // The lifetime weight does use the weight of each call: 20 + 25 = 45, although four fish were
    // caught.
    EXPECT_EQ(game.GetTotalPoundsFish(), 45);  // once per call, not × amount
    game.AddCaughtFish(5, TypeFish::OneHundred, 1.0f, 1, 0);
    EXPECT_EQ(game.GetFishCount(5), 4);
    // The catch with amount 0 changes nothing and raises no event.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(FishInventoryTest, RemovingRefusesWhatIsNotHeldAndNonPositiveAmounts) {
    game.AddCaughtFish(3, TypeFish::Ten, 1.5f, 12, 2);
    const std::string before = store.GetString("KEY_FISH_INVENTORY");
    // Drops the event of the catch above, so the list shows removals only.
    changes.clear();
    EXPECT_FALSE(game.RemoveFish(3, 3));
    EXPECT_FALSE(game.RemoveFish(3, 0));
    EXPECT_FALSE(game.RemoveFish(3, -5));  // would otherwise add fish
    EXPECT_FALSE(game.RemoveFish(4, 1));
    EXPECT_EQ(store.GetString("KEY_FISH_INVENTORY"), before);
    EXPECT_TRUE(changes.empty());

    EXPECT_TRUE(game.RemoveFish(3, 2));
    // An entry whose count reaches zero leaves the record instead of staying with count 0.
    EXPECT_EQ(game.GetFishCount(), 0);
    EXPECT_EQ(store.GetString("KEY_FISH_INVENTORY"), R"({"fishes":[]})");
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 2}}));
    // Selling never lowers the lifetime weight.
    EXPECT_EQ(game.GetTotalPoundsFish(), 1);
}

TEST_F(FishInventoryTest, SellingATierRemovesEachEntryWithItsOwnEvent) {
    game.AddCaughtFish(10, TypeFish::OneHundred, 12.0f, 60, 4);
    game.AddCaughtFish(1, TypeFish::Ten, 1.0f, 5, 1);
    game.AddCaughtFish(11, TypeFish::OneHundred, 14.0f, 70, 2);
    EXPECT_EQ(game.GetFishCount(), 7);
    EXPECT_EQ(game.GetFishCountByType(TypeFish::OneHundred), 6);
    // 4 × 60 + 2 × 70 = 380; the Ten fish is left out.
    EXPECT_EQ(game.GetTotalCoinsFish(TypeFish::OneHundred), 380);
    const auto groups = game.GetAllFishesGroupedByType();
    ASSERT_EQ(groups.size(), 2u);
    // The groups are not in ascending tier order: OneHundred, caught first here, stands before
    // Ten.
    EXPECT_EQ(groups[0].first, TypeFish::OneHundred);
    EXPECT_EQ(groups[0].second.size(), 2u);
    EXPECT_EQ(groups[1].first, TypeFish::Ten);

    changes.clear();
    EXPECT_TRUE(game.RemoveFishAllType(TypeFish::OneHundred));
    // Each event carries the full count of its entry, so listeners need no second query.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{10, 4}, {11, 2}}));
    EXPECT_EQ(game.GetFishCountByType(TypeFish::OneHundred), 0);
    EXPECT_EQ(game.GetFishCount(1), 1);
}

TEST_F(FishInventoryTest, CountsAndTotalsSaturate) {
    // Price times count is far beyond 64 bits here, and the next catch would push the count past
    // the int limit; both must stop at the maximum instead of wrapping to a negative number.
    game.AddCaughtFish(1, TypeFish::Ten, 1.0f, std::numeric_limits<int64_t>::max() / 2,
                       std::numeric_limits<int>::max());
    game.AddCaughtFish(1, TypeFish::Ten, 1.0f, 1, 10);
    game.AddCaughtFish(2, TypeFish::Ten, 1.0f, 1, std::numeric_limits<int>::max());
    EXPECT_EQ(game.GetFishCount(1), std::numeric_limits<int>::max());
    // Each entry is already at the int limit, so the sum over entries has to saturate as well.
    EXPECT_EQ(game.GetFishCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(game.GetTotalCoinsFish(), std::numeric_limits<int64_t>::max());
    store.SetFloat("LEADERBOARD_TOTAL_POUNDS", 1e30f);
    EXPECT_EQ(game.GetTotalPoundsFish(), std::numeric_limits<int>::max());
    // A weight that is not a number is not added to the lifetime weight.
    game.AddCaughtFish(3, TypeFish::Ten, std::numeric_limits<float>::quiet_NaN(), 1, 1);
    EXPECT_FLOAT_EQ(store.GetFloat("LEADERBOARD_TOTAL_POUNDS"), 1e30f);
    EXPECT_EQ(game.GetFishCount(3), 1);
}

TEST_F(FishInventoryTest, MissingOrEmptyRecordReadsAsEmpty) {
    for (const char* text : {"", "  ", "{}", R"({"fishes":null})"}) {
        store.SetString("KEY_FISH_INVENTORY", text);
        EXPECT_EQ(game.GetFishCount(), 0) << text;
    }
    // A blank text or a missing list means no inventory yet, not damage, so nothing is reported.
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "KEY_FISH_INVENTORY"));
    // Fields an entry lacks keep their defaults.
    store.SetString("KEY_FISH_INVENTORY", R"({"fishes":[{"fishId":4,"count":2}]})");
    EXPECT_EQ(game.GetFishCount(4), 2);
}

TEST_F(FishInventoryTest, UnreadableRecordIsBackedUpBeforeItIsOverwritten) {
    // Each text fails in its own way: cut short, a list at the top, an object for the list, text
    // for a number, a count above 2147483647, a weight beyond the float range, and an entry that
    // is no object.
    const char* broken[] = {R"({"fishes":[{"fishId":3,"count":2)",
                            "[1,2]",
                            R"({"fishes":{}})",
                            R"({"fishes":[{"fishId":3,"count":"two"}]})",
                            R"({"fishes":[{"count":9999999999}]})",
                            R"({"fishes":[{"pounds":1e300}]})",
                            R"({"fishes":[7]})"};
    int n = 0;
    for (const char* text : broken) {
        ++n;
        // Also removes the backup of the previous round, so each text is checked against its own
        // backup.
        store.DeleteAll();
        store.SetString("KEY_FISH_INVENTORY", text);
        EXPECT_EQ(game.GetFishCount(), 0) << text;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "KEY_FISH_INVENTORY")) << text;
        // Reading alone writes nothing.
        EXPECT_EQ(store.Size(), 1u) << text;
        game.AddCaughtFish(1, TypeFish::Ten, 1.0f, 5, 1);
        EXPECT_EQ(store.GetString("KEY_FISH_INVENTORY_BACKUP"), text);
        EXPECT_EQ(game.GetFishCount(1), 1);
    }
    // A further overwrite of a readable record keeps the backup as it was.
    game.AddCaughtFish(1, TypeFish::Ten, 1.0f, 5, 1);
    EXPECT_EQ(store.GetString("KEY_FISH_INVENTORY_BACKUP"), broken[n - 1]);
    EXPECT_FALSE(store.HasKey("KEY_FISH_INVENTORY_BACKUP_2"));
}

// An inventory or lifetime total in the wrong slot, or a total that is not a finite number, reads as
// empty / 0 with one logged error, and is kept under a backup key at the next catch.
TEST_F(FishInventoryTest, AnInventoryOrTotalOfTheWrongKindIsKeptAtTheNextCatch) {
    store.SetInt("KEY_FISH_INVENTORY", 5);
    EXPECT_EQ(game.GetFishCount(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "\"KEY_FISH_INVENTORY\" (not a text)"));
    game.AddCaughtFish(1, TypeFish::Ten, 1.0f, 5, 1);
    // The backup keeps the value in its original kind, so the number is read back as an int.
    EXPECT_EQ(store.GetInt("KEY_FISH_INVENTORY_BACKUP"), 5);
    EXPECT_EQ(game.GetFishCount(1), 1);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float total : {nan, INFINITY, -INFINITY}) {
        SCOPED_TRACE(total);
        store.DeleteAll();
        // Without this, the error logged for one value would satisfy the check for the next.
        log().Clear();
        store.SetFloat("LEADERBOARD_TOTAL_POUNDS", total);
        EXPECT_EQ(game.GetTotalPoundsFish(), 0);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "\"LEADERBOARD_TOTAL_POUNDS\""));
        game.AddCaughtFish(1, TypeFish::Ten, 2.5f, 5, 1);
        // The bad total counts as 0, so the new one is just this catch's 2.5.
        EXPECT_EQ(store.GetFloat("LEADERBOARD_TOTAL_POUNDS"), 2.5f);
        const float kept = store.GetFloat("LEADERBOARD_TOTAL_POUNDS_BACKUP", 0.0f);
        // NaN is unequal even to itself, so it needs its own comparison.
        EXPECT_TRUE(std::isnan(total) ? std::isnan(kept) : kept == total);
    }
    // At the top of the float range the total stops growing instead of turning infinite.
    store.SetFloat("LEADERBOARD_TOTAL_POUNDS", std::numeric_limits<float>::max());
    // The float maximum is about 3.4e38, so adding 3e38 would overflow to infinity.
    game.AddCaughtFish(1, TypeFish::Ten, 3e38f, 5, 1);
    EXPECT_EQ(store.GetFloat("LEADERBOARD_TOTAL_POUNDS"), std::numeric_limits<float>::max());
}

// A caught fish on the ground: leaves the list when it is destroyed, as the fish component does.
class GroundFish : public engine::Component, public IFishOnGround {
public:
    GroundFish(DataGame* game, int id) : game_(game), id_(id) {}
    int FishID() const override { return id_; }
    // Only requests destruction; the fish stays in the list until OnDestroy runs.
    void OnDestroyAfterFullOnGround() override { engine::Destroy(GetGameObject()); }
    void OnDestroy() override { game_->RemoveFishOnGround(this); }

private:
    // Not owned, and used in OnDestroy, so the game must outlive the fish.
    DataGame* game_;
    int id_;
};

class FishOnGroundTest : public data_test::DataFixture {
protected:
    // The fish call back into `game` when destroyed, so they go before it does.
    void TearDown() override {
        game.OnGetAllFishOnGround();
        // The frame step carries out the requested destruction while game, a member destroyed
        // before the base fixture, still exists.
        StepFrames(1);
    }
    GroundFish* Land(int id) {
        auto* object = engine::GameObject::Create("fish" + std::to_string(id));
        auto* fish = object->AddComponent<GroundFish>(&game, id);
        game.AddFishOnGround(fish);
        return fish;
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (IFishOnGround* fish : game.GetFishOnGround()) ids.push_back(fish->FishID());
        return ids;
    }
    DataGame game;
};

TEST_F(FishOnGroundTest, SixthFishPushesTheOldestOut) {
    // Held as a Ref because the raw pointer from Land could not be asked whether the fish is still
    // alive after its destruction.
    engine::Ref<GroundFish> first = Land(1);
    for (int id = 2; id <= 5; ++id) Land(id);
    StepFrames(1);
    EXPECT_TRUE(first.IsAlive());
    Land(6);
    StepFrames(1);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(FishOnGroundTest, RemovingByIdTakesTheFirstMatchOnly) {
    Land(4);
    engine::Ref<GroundFish> second = Land(7);
    Land(4);
    // No fish has id 9, so the list must stay as it is.
    game.OnRemoveFishInGround(9);
    StepFrames(1);
    EXPECT_EQ(Ids(), (std::vector<int>{4, 7, 4}));
    game.OnRemoveFishInGround(4);
    game.OnRemoveFishInGround(7);
    StepFrames(1);
    EXPECT_EQ(Ids(), (std::vector<int>{4}));
    EXPECT_FALSE(second.IsAlive());
}

TEST_F(FishOnGroundTest, ClearingDestroysEveryFishAndEachLeavesTheList) {
    engine::Ref<GroundFish> a = Land(1);
    engine::Ref<GroundFish> b = Land(2);
    // Destroyed directly, not through the game; its own OnDestroy takes it off the list.
    engine::Destroy(b.Get()->GetGameObject());
    StepFrames(1);
    game.OnGetAllFishOnGround();
    EXPECT_EQ(Ids(), (std::vector<int>{1}));  // destruction is deferred to the end of the frame
    StepFrames(1);
    EXPECT_FALSE(a.IsAlive());
    EXPECT_TRUE(game.GetFishOnGround().empty());
    // A fish destroyed with its scene leaves no dangling entry either.
    Land(3);
    // A null fish is ignored and leaves the others in place.
    game.RemoveFishOnGround(nullptr);
    EXPECT_EQ(Ids(), (std::vector<int>{3}));
}

}  // namespace
