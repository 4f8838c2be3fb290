/*
 * Drives DataUser and DataCoin over the store that the fixture provides and records the events
 * they raise. Tests plant raw values under the keys, call the profile, and compare the stored
 * result with the recorded events, whose order and amounts are part of what is checked. Coins are
 * kept as text, while level, experience and stamina are kept as integers. The last test joins the
 * parts: the coin reward takes the level from the user service and the price from the fish
 * service, both found through the service locator.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/Services/DataCoin.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataUser.h"
#include "framework/Services/ServiceLocator.h"

namespace {

// The handlers turn each user event into a short text, so one list shows the order across
// experience, stamina and level.
class PlayerProfileTest : public data_test::DataFixture {
protected:
    PlayerProfileTest() {
        user.OnGetXp.Add([this](int xp, bool effect) {
            events.push_back("xp " + std::to_string(xp) + (effect ? " fx" : ""));
        });
        user.OnChangeStamina.Add([this](int delta) { events.push_back("stamina " + std::to_string(delta)); });
        user.OnChangeLevel.Add(
            [this] { events.push_back("level " + std::to_string(store.GetInt("user_level"))); });
        coin.OnGetCoin.Add([this](DataGetCoin c) { coins.push_back(c); });
    }

    DataUser user;
    DataCoin coin;
    std::vector<std::string> events;
    std::vector<DataGetCoin> coins;
};

TEST_F(PlayerProfileTest, FreshInstall) {
    EXPECT_EQ(coin.LoadCoin(), 0);
    EXPECT_EQ(user.GetCurrentLevel(), 1);
    EXPECT_EQ(user.GetCurrentXp(), 0);
    EXPECT_EQ(user.GetCurrentStamina(), 102);
    EXPECT_EQ(user.GetName(), "Player");
    EXPECT_EQ(user.GetLevelMax(), 100);
    EXPECT_EQ(store.Size(), 0u);
}

TEST_F(PlayerProfileTest, CoinsNeverGoBelowZeroAndTheEventCarriesTheBalanceBefore) {
    coin.SaveCoin(100);
    EXPECT_TRUE(coins.empty());
    // The balance stops at 0, but the event carries the 100 held before and the full -150 asked
    // for, not the 100 actually taken.
    coin.AddCoin(-150);
    EXPECT_EQ(store.GetString("KEY_COIN"), "0");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].current, 100);
    EXPECT_EQ(coins[0].coinAdd, -150);
    EXPECT_FALSE(coins[0].hasEffect);

    coin.AddCoin(40, true);
    EXPECT_EQ(coin.LoadCoin(), 40);
    EXPECT_TRUE(coins[1].hasEffect);

    // This only raises the event with the numbers given; the balance of 40 is not touched.
    coin.UpdateCoinUI(7, 3, true);
    EXPECT_EQ(coin.LoadCoin(), 40);
    EXPECT_EQ(coins[2].current, 7);
    EXPECT_EQ(coins[2].coinAdd, 3);
}

TEST_F(PlayerProfileTest, CoinSumsSaturateAtTheTopOfTheRange) {
    coin.SaveCoin(std::numeric_limits<int64_t>::max() - 5);
    coin.AddCoin(100);
    EXPECT_EQ(coin.LoadCoin(), std::numeric_limits<int64_t>::max());
    // The largest and the smallest int64 add up to -1, which the lower bound turns into 0.
    coin.AddCoin(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(coin.LoadCoin(), 0);
}

TEST_F(PlayerProfileTest, UnreadableCoinTextIsKeptAndTheGameGoesOnFromZero) {
    store.SetString("KEY_COIN", "1e6");
    EXPECT_EQ(coin.LoadCoin(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "KEY_COIN"));
    // Reading leaves the damaged text alone. The first write would destroy it, so it is copied to
    // the backup key before the new balance goes in.
    coin.AddCoin(25);
    EXPECT_EQ(coin.LoadCoin(), 25);
    EXPECT_EQ(store.GetString("KEY_COIN_BACKUP"), "1e6");
}

// Progress stored in another slot than the profile writes is read, or logged and kept, never dropped.
TEST_F(PlayerProfileTest, ProgressInAnotherSlotIsReadOrKeptNeverSilentlyLost) {
    // An integer in the coin slot is accepted, and the next write turns it into text. Nothing was
    // lost, so no backup is made.
    store.SetInt("KEY_COIN", 500);
    EXPECT_EQ(coin.LoadCoin(), 500);
    coin.AddCoin(10);
    EXPECT_EQ(store.GetString("KEY_COIN"), "510");
    EXPECT_FALSE(store.HasKey("KEY_COIN_BACKUP"));

    store.SetString("user_xp", "abc");
    store.SetString("user_level", "7");
    EXPECT_EQ(user.GetCurrentXp(), 0);
    EXPECT_EQ(user.GetCurrentLevel(), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "\"user_xp\""));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "\"user_level\""));
    // A gain of experience stores the level too, even when it stays the same. Both damaged texts
    // are therefore about to be overwritten, and both need a backup.
    user.AddXp(5);
    EXPECT_EQ(store.GetString("user_xp_BACKUP"), "abc");
    EXPECT_EQ(store.GetString("user_level_BACKUP"), "7");
    EXPECT_EQ(user.GetCurrentXp(), 5);
}

TEST_F(PlayerProfileTest, ExperienceCurveMatchesTheWorkedValues) {
    // Each pair gives a level and the experience needed to leave it. The level-up tests below
    // build on 90, 198 and 20668.
    const std::pair<int, int> table[] = {{1, 90},    {2, 198},   {3, 317},   {5, 574},
                                         {10, 1298}, {20, 2965}, {50, 8967}, {99, 20668}};
    for (const auto& [level, xp] : table) EXPECT_EQ(user.GetMaxXp(level), xp) << "level " << level;
}

TEST_F(PlayerProfileTest, MaximumStaminaMatchesTheWorkedValues) {
    const std::pair<int, int> table[] = {{1, 102},  {3, 105},  {42, 183}, {50, 200}, {55, 209}, {56, 211},
                                         {57, 213}, {58, 215}, {59, 217}, {84, 267}, {100, 300}};
    for (const auto& [level, stamina] : table) {
        // The maximum is worked out from the stored level, so the level is written before each
        // query.
        store.SetInt("user_level", level);
        EXPECT_EQ(user.GetMaxStamina(), stamina) << "level " << level;
    }
}

TEST_F(PlayerProfileTest, LevelUpCarriesTheRestAndRaisesEventsInOrder) {
    store.SetInt("user_xp", 80);
    // 80 + 15 makes 95; level 2 costs 90, and the remaining 5 carries over.
    user.AddXp(15);
    EXPECT_EQ(user.GetCurrentLevel(), 2);
    EXPECT_EQ(user.GetCurrentXp(), 5);
    EXPECT_EQ(events, (std::vector<std::string>{"level 2", "xp 15", "stamina 0"}));

    events.clear();
    store.SetInt("user_level", 1);
    store.SetInt("user_xp", 0);
    // One gain can pass several levels: 300 - 90 leaves 210, and 210 - 198 leaves 12 at level 3.
    // The level is announced once, with its final value.
    user.AddXp(300, true);
    EXPECT_EQ(user.GetCurrentLevel(), 3);
    EXPECT_EQ(user.GetCurrentXp(), 12);
    EXPECT_EQ(events, (std::vector<std::string>{"level 3", "xp 300 fx", "stamina 0"}));

    // Without a level-up the level is still stored and announced.
    events.clear();
    user.AddXp(1);
    EXPECT_EQ(events.front(), "level 3");

    events.clear();
    // A gain of zero or less is ignored: it raises no event and leaves the 13 points from 12 + 1.
    user.AddXp(0);
    user.AddXp(-5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(user.GetCurrentXp(), 13);
}

TEST_F(PlayerProfileTest, TopLevelKeepsExperienceWithoutOverflow) {
    store.SetInt("user_level", 99);
    // Level 99 costs 20668. Level 100 is the last, so the rest stays as experience and is not
    // spent on further levels.
    user.AddXp(1'000'000);
    EXPECT_EQ(user.GetCurrentLevel(), 100);
    EXPECT_EQ(user.GetCurrentXp(), 1'000'000 - 20668);
    store.SetInt("user_xp", std::numeric_limits<int>::max() - 10);
    // The sum would pass the largest int, so it stops there instead of wrapping to a negative
    // number.
    user.AddXp(std::numeric_limits<int>::max());
    EXPECT_EQ(user.GetCurrentXp(), std::numeric_limits<int>::max());
    EXPECT_EQ(user.GetCurrentLevel(), 100);
}

TEST_F(PlayerProfileTest, LevelIsClampedWhenStoredAndWhenDamaged) {
    user.SetCurrentLevel(0);
    EXPECT_EQ(store.GetInt("user_level"), 1);
    user.SetCurrentLevel(150);
    EXPECT_EQ(store.GetInt("user_level"), 100);
    EXPECT_EQ(events, (std::vector<std::string>{"level 1", "level 100"}));

    // A damaged level reads clamped, and the log says which level is used; experience then works from there.
    store.SetInt("user_level", 250);
    EXPECT_EQ(user.GetCurrentLevel(), 100);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "\"user_level\" (a level outside 1..100): \"250\"; level 100 is used"));
    store.SetInt("user_level", -2000000000);
    EXPECT_EQ(user.GetCurrentLevel(), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "\"-2000000000\"; level 1 is used"));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "the default is used"));
    store.SetInt("user_xp", 0);
    // The level in use is 1, which costs 90, so 95 points give level 2 with 5 left over. Storing
    // the new level replaces the damaged one, which goes to the backup key first.
    user.AddXp(95);
    EXPECT_EQ(user.GetCurrentLevel(), 2);
    EXPECT_EQ(user.GetCurrentXp(), 5);
    EXPECT_EQ(store.GetInt("user_level_BACKUP"), -2000000000) << "the damaged level is kept";
}

TEST_F(PlayerProfileTest, StaminaIsClampedAndTheEventCarriesTheRequest) {
    store.SetInt("user_stamina", 10);
    user.AddStamina(-20);
    EXPECT_EQ(store.GetInt("user_stamina"), 0);
    // A request of zero raises no event, so three entries are expected for four calls.
    user.AddStamina(0);
    user.AddStamina(std::numeric_limits<int>::max());
    EXPECT_EQ(user.GetCurrentStamina(), 102);
    user.AddStamina(std::numeric_limits<int>::min());
    EXPECT_EQ(user.GetCurrentStamina(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "stamina -20", "stamina " + std::to_string(std::numeric_limits<int>::max()),
                          "stamina " + std::to_string(std::numeric_limits<int>::min())}));
}

TEST_F(PlayerProfileTest, RegenerationTicksUpToTheMaximum) {
    store.SetInt("user_stamina", 101);
    // A tick adds 3, and 101 + 3 is cut to the maximum of 102 at level 1. The event still reports
    // 3.
    user.CheckStaminaRegen();
    EXPECT_EQ(user.GetCurrentStamina(), 102);
    EXPECT_EQ(events, (std::vector<std::string>{"stamina 3"}));
    // At the maximum a tick does nothing and stays silent.
    user.CheckStaminaRegen();
    EXPECT_EQ(events.size(), 1u);

    // A level-up raises the maximum; the stored stamina then regenerates towards it.
    store.SetInt("user_level", 50);
    user.CheckStaminaRegen();
    EXPECT_EQ(user.GetCurrentStamina(), 105);
}

TEST_F(PlayerProfileTest, RewardCoinsFollowTheLevelThroughTheFishPrices) {
    data_test::TempContent content;
    std::string fish = R"({"fishs": [{"key": 0, "value": [)";
    // Fish 0 to 5 cost 100 plus their id, so a price tells which fish was chosen: 102 means fish
    // 2.
    for (int id = 0; id < 6; ++id) {
        if (id) fish += ",";
        fish += R"({"idFish": )" + std::to_string(id) + R"(, "typeFish": 0, "fishName": "F", "maxHp": 1,
                  "pounds": 1, "xpEarn": 1, "UnitPrice": )" +
                std::to_string(100 + id) + "}";
    }
    fish += "]}]}";
    content.Write(DataFish::ADDRESS_FISH_DB, fish);

    EXPECT_EQ(coin.GetCoinEarnPopupRewardAds(), 0);  // services not registered yet
    auto dataFish = std::make_shared<DataFish>();
    engine::Task<bool> load = dataFish->LoadDatabaseIfNeeded();
    ASSERT_TRUE(Run(load));
    auto dataUser = std::make_shared<DataUser>();
    ServiceLocator::Register<IDataFish>(dataFish);
    // This is a different instance from the fixture's user, but it reads the level from the same
    // store, so the values set below reach it.
    ServiceLocator::Register<IDataUser>(dataUser);

    // Levels 1 and 4 give the price of fish 2, levels 5 and 7 that of fish 4, and levels 10 and
    // 100 that of fish 5, the last one in the data.
    const std::pair<int, int64_t> table[] = {{1, 102}, {4, 102}, {5, 104}, {7, 104}, {10, 105}, {100, 105}};
    for (const auto& [level, price] : table) {
        store.SetInt("user_level", level);
        EXPECT_EQ(coin.GetCoinEarnPopupRewardAds(), price) << "level " << level;
    }
}

}  // namespace
