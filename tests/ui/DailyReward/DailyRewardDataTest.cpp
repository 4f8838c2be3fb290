/*
 * Checks the daily reward table from its JSON form to the reward a player ends up with. Parsing
 * through FromJson either fills a DailyRewardData or throws, GetReward picks the item of a day,
 * and Resolve turns that item into coins or a rod by asking a callback whether the rod is owned.
 * The tests cover these steps with items built by hand and with inline JSON, and then run the
 * lookup over the shipped table together with the rod database. The log is inspected as well,
 * because one odd but accepted configuration is reported there and not by an exception.
 */
#include "ui/DailyReward/DailyRewardData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/FishingRod/RodDatabase.h"
#include "data/Services/DataRod.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "support/WorldFixture.h"

namespace {

// Builds a rod item for Day3. The caller sets both the fallback amount and the fallback rod, so a
// case can fill in the one that should be ignored and prove that fallbackType alone decides.
DailyRewardItem RodDay(int rodId, DailyRewardType fallbackType, int64_t fallbackAmount, int fallbackRodId) {
    DailyRewardItem item;
    item.day = DailyRewardDay::Day3;
    item.rewardType = DailyRewardType::Rod;
    item.rodId = rodId;
    item.fallbackType = fallbackType;
    item.fallbackAmount = fallbackAmount;
    item.fallbackRodId = fallbackRodId;
    return item;
}

class DailyRewardItemTest : public testing_support::WorldFixture {};

TEST_F(DailyRewardItemTest, ResolvesCoinsTheRodOrItsFallback) {
    DailyRewardItem coins;
    coins.rewardType = DailyRewardType::Coin;
    coins.amount = 750;
    coins.rodId = 4;  // ignored on a coin day
    struct Case {
        const char* name;
        DailyRewardItem item;
        bool owned;
        DailyRewardResolved expected;
    };
    // The two owned cases carry the same numbers, 3000 coins and rod 9, and differ only in
    // fallbackType: Coin must give 3000 coins and Rod must give rod 9. The coin day is marked
    // owned to show that ownership has no effect there.
    const std::vector<Case> cases = {
        {"coin day", coins, true, DailyRewardResolved::Coin(750)},
        {"rod not owned", RodDay(3, DailyRewardType::Coin, 3000, 0), false, DailyRewardResolved::Rod(3)},
        {"rod owned, coin fallback", RodDay(3, DailyRewardType::Coin, 3000, 9), true,
         DailyRewardResolved::Coin(3000)},
        {"rod owned, rod fallback", RodDay(3, DailyRewardType::Rod, 3000, 9), true,
         DailyRewardResolved::Rod(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records each rod id the callback is asked about, so the test sees extra or missing
        // lookups as well as the final result.
        std::vector<int> asked;
        const DailyRewardResolved resolved = c.item.Resolve([&](int rodId) {
            asked.push_back(rodId);
            return c.owned;
        });
        EXPECT_EQ(resolved, c.expected);
        // Only the day's own rod is looked up: a fallback rod is given whether owned or not.
        if (c.item.IsRod()) {
            EXPECT_EQ(asked, std::vector<int>{c.item.rodId});
        } else {
            EXPECT_TRUE(asked.empty());
        }
    }
    // None of the four cases may warn, in particular rod 3 with fallback rod 9, whose ids differ.
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(DailyRewardItemTest, AFallbackRodEqualToTheDaysRodWarnsWithTheDaysName) {
    const DailyRewardItem item = RodDay(5, DailyRewardType::Rod, 0, 5);
    // The warning doesn't change the outcome: the owned rod 5 is still returned as its own
    // fallback.
    EXPECT_EQ(item.Resolve([](int) { return true; }), DailyRewardResolved::Rod(5));
    ASSERT_EQ(log().Lines().size(), 1u);
    EXPECT_EQ(log().Lines()[0].level, engine::LogLevel::Warning);
    // Compared in full, so the wording and the day's printed name, Day3, are both fixed by this
    // line.
    EXPECT_EQ(log().Lines()[0].text, "Fallback rodId trùng rod chính (Day Day3)");
}

TEST_F(DailyRewardItemTest, PredicatesForTheDesignTool) {
    DailyRewardItem coins;
    coins.fallbackType = DailyRewardType::Rod;  // a coin day has no fallback, whatever it says
    EXPECT_TRUE(coins.IsCoin());
    EXPECT_FALSE(coins.IsRod() || coins.ShowFallback() || coins.FallbackIsCoin() || coins.FallbackIsRod());
    const DailyRewardItem rodCoin = RodDay(3, DailyRewardType::Coin, 1, 0);
    EXPECT_TRUE(rodCoin.IsRod() && rodCoin.ShowFallback() && rodCoin.FallbackIsCoin());
    EXPECT_FALSE(rodCoin.FallbackIsRod());
    const DailyRewardItem rodRod = RodDay(3, DailyRewardType::Rod, 0, 4);
    EXPECT_TRUE(rodRod.FallbackIsRod());
    EXPECT_FALSE(rodRod.FallbackIsCoin());
}

TEST_F(DailyRewardItemTest, GetRewardGivesTheFirstItemOfTheDayOrNone) {
    DailyRewardData data;
    data.rewards.resize(3);
    // Two items share Day2 and differ only in amount, which shows that the earlier one wins: 1 is
    // expected, not 2.
    data.rewards[0].day = DailyRewardDay::Day2;
    data.rewards[0].amount = 1;
    data.rewards[1].day = DailyRewardDay::Day2;
    data.rewards[1].amount = 2;
    data.rewards[2].day = DailyRewardDay::Day7;
    ASSERT_NE(data.GetReward(2), nullptr);
    EXPECT_EQ(data.GetReward(2)->amount, 1);
    // Compares addresses: the result points into the rewards vector and is not a copy, so it is
    // valid only while that vector is neither resized nor destroyed.
    EXPECT_EQ(data.GetReward(7), &data.rewards[2]);
    EXPECT_EQ(data.GetReward(1), nullptr);
    // Day 0 lies outside the enum's days and gives null like a day without an item.
    EXPECT_EQ(data.GetReward(0), nullptr);
}

// The shipped table: one item for each day, every rod it gives exists, and every amount pays something.
TEST_F(DailyRewardItemTest, TheShippedTableHasAPayingItemForEachDayFromOneToSeven) {
    std::shared_ptr<DailyRewardData> data =
        engine::Assets::LoadAssetNow<DailyRewardData>(DailyRewardData::kAddress);
    ASSERT_NE(data, nullptr);
    std::shared_ptr<RodDatabase> rods = engine::Assets::LoadAssetNow<RodDatabase>(DataRod::ADDRESS_ROD_DB);
    ASSERT_NE(rods, nullptr);
    // Seven items, together with a hit for each of the seven days below, leave no room for a
    // duplicate day.
    ASSERT_EQ(data->rewards.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        const DailyRewardItem* item = data->GetReward(day);
        ASSERT_NE(item, nullptr);
        if (item->IsCoin()) {
            EXPECT_GT(item->amount, 0);
            continue;
        }
        // Beyond this point the item is a rod day, because coin days have already continued the
        // loop.
        EXPECT_NE(rods->GetById(item->rodId), nullptr);
        if (item->FallbackIsCoin()) {
            EXPECT_GT(item->fallbackAmount, 0);
        }
        if (item->FallbackIsRod()) {
            EXPECT_NE(rods->GetById(item->fallbackRodId), nullptr);
        }
    }
}

TEST_F(DailyRewardItemTest, AMalformedTableIsRefusedWithAnErrorNamingTheItem) {
    const std::map<std::string, std::string> cases = {
        {"day 0", R"({"rewards": [{"day": 0, "rewardType": 0, "amount": 5}]})"},
        {"day 8", R"({"rewards": [{"day": 8, "rewardType": 0, "amount": 5}]})"},
        {"unknown reward type", R"({"rewards": [{"day": 1, "rewardType": 2}]})"},
        {"unknown fallback type", R"({"rewards": [{"day": 1, "rewardType": 1, "fallbackType": -1}]})"},
        {"no reward type", R"({"rewards": [{"day": 1, "amount": 5}]})"},
        {"amount as text", R"({"rewards": [{"day": 1, "rewardType": 0, "amount": "5"}]})"},
        {"no list", R"({"days": []})"},
        {"item not an object", R"({"rewards": [3]})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // A fresh object for each case, so nothing read by an earlier one can carry over.
        DailyRewardData data;
        EXPECT_THROW(FromJson(nlohmann::json::parse(text), data), std::runtime_error);
    }
    DailyRewardData data;
    try {
        // The first item is well formed and the second has day 9, so the error must name index 1.
        // This shows that items are counted from zero and that the message points at the bad one.
        FromJson(nlohmann::json::parse(
                     R"({"rewards": [{"day": 1, "rewardType": 0}, {"day": 9, "rewardType": 0}]})"),
                 data);
        // Reached only if parsing didn't throw; without it the test would pass silently in that
        // case.
        FAIL() << "day 9 was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("daily reward 1"), std::string::npos) << e.what();
    }
}

TEST_F(DailyRewardItemTest, OptionalFieldsDefaultToNothing) {
    DailyRewardData data;
    // Day, reward type and rod id are given and the rest is left out. A missing fallback therefore
    // reads as a coin fallback of 0, which parses without an error; the shipped table test is what
    // demands a paying amount.
    FromJson(nlohmann::json::parse(R"({"rewards": [{"day": 4, "rewardType": 1, "rodId": 6}]})"), data);
    ASSERT_EQ(data.rewards.size(), 1u);
    const DailyRewardItem& item = data.rewards[0];
    EXPECT_EQ(item.day, DailyRewardDay::Day4);
    EXPECT_EQ(item.rodId, 6);
    EXPECT_EQ(item.amount, 0);
    EXPECT_EQ(item.fallbackType, DailyRewardType::Coin);
    EXPECT_EQ(item.fallbackAmount, 0);
}

}  // namespace
