/*
 * Checks the seven-day claim cycle of DailyManager: which day is current, whether it can be
 * claimed, and what a claim or the periodic check writes. Tests put a last claimed day and its
 * date into the store, move the manual clock and ask the manager. A claim stores the day and
 * today's UTC date and announces the change; a check once per second announces a waiting day, or
 * restarts a finished cycle. Later tests feed it damaged values and take the store away.
 */
#include "ui/DailyReward/DailyManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "DailyFixture.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {

// A power of two, exact in float: 64 frames add up to exactly one second, so tests can name the
// frame on which a check falls.
constexpr float kDt = 1.0f / 64.0f;

class DailyManagerTest : public daily_test::DailyFixture {
protected:
    // Instance creates the manager on the first call, so its one-second timer starts there.
    DailyManager& Manager() { return *DailyManager::Instance(); }
    // One overload per value type, so that std::visit can write a variant's content into the slot
    // of its own type.
    void StoreValue(const char* key, int32_t value) { store.SetInt(key, value); }
    void StoreValue(const char* key, float value) { store.SetFloat(key, value); }
    void StoreValue(const char* key, const std::string& value) { store.SetString(key, value); }
};

TEST_F(DailyManagerTest, AFreshInstallClaimsDayOneAtOnceAndStoresTodaysUtcMidnight) {
    DailyManager& manager = Manager();
    EXPECT_EQ(manager.GetLastClaimDay(), 0);
    EXPECT_EQ(manager.GetCurrentDay(), 1);
    // With no date stored no day can have passed, yet day 1 is claimable: a first claim does not
    // depend on HasPassedOneDay.
    EXPECT_FALSE(manager.HasPassedOneDay());
    EXPECT_TRUE(manager.CanClaimToday());

    int changes = 0;
    const DataEvent<>::Callback onChanged = [&changes] { ++changes; };
    DailyManager::OnDailyStateChanged.Add(onChanged);
    clock.SetLocalOffsetMinutes(7 * 60);
    // 21:30 UTC plus seven hours is 04:30 on the 30th, so a date taken from the local clock would
    // show up in the stored string.
    clock.Set(Utc(2026, 12, 29, 21, 30));  // already the 30th on the local clock
    manager.MarkClaimedToday();

    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(StoredDate(), "2026-12-29T00:00:00.0000000Z");
    // Day and date go out in a single flush.
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dailyUpdates, 1);
    EXPECT_EQ(manager.GetCurrentDay(), 2);
    EXPECT_FALSE(manager.CanClaimToday());
}

TEST_F(DailyManagerTest, ASecondClaimOnTheSameUtcDayIsRefusedWithAWarningAndStoresNothing) {
    Manager().MarkClaimedToday();
    // Almost fourteen hours later but still the same UTC date, so elapsed time must not count.
    clock.Set(Utc(2026, 12, 29, 23, 59));
    Manager().MarkClaimedToday();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "[Daily] MarkClaimedToday called but cannot claim"));
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_EQ(dailyUpdates, 1);
}

// The day turns at midnight UTC whatever the device's zone, also for a date stored with an offset.
TEST_F(DailyManagerTest, TheNextDayOpensAtUtcMidnightInEveryTimeZone) {
    struct Case {
        int offsetMinutes;
        std::string storedDate;
    };
    // The same manager serves all cases, so its answers have to come from the store and clock as
    // they stand at the call. The last date, 07:00 at +07:00, is midnight UTC and must behave like
    // the first.
    for (const Case& c :
         {Case{0, "2026-12-29T00:00:00.0000000Z"}, Case{7 * 60, "2026-12-29T00:00:00.0000000Z"},
          Case{-10 * 60, "2026-12-29T00:00:00.0000000Z"}, Case{0, "2026-12-29T07:00:00.0000000+07:00"}}) {
        SCOPED_TRACE(c.storedDate + " at offset " + std::to_string(c.offsetMinutes));
        clock.SetLocalOffsetMinutes(c.offsetMinutes);
        store.SetInt(DailyManager::LastClaimDayKey, 3);
        store.SetString(DailyManager::LastClaimDateKey, c.storedDate);
        clock.Set(Utc(2026, 12, 29, 23, 59));
        EXPECT_FALSE(Manager().HasPassedOneDay());
        EXPECT_FALSE(Manager().CanClaimToday());
        // At offset -10 hours it is still 14:00 on the 29th locally, and the day opens all the
        // same.
        clock.Set(Utc(2026, 12, 30, 0, 0));
        EXPECT_TRUE(Manager().HasPassedOneDay());
        EXPECT_TRUE(Manager().CanClaimToday());
        EXPECT_EQ(Manager().GetCurrentDay(), 4);
    }
}

TEST_F(DailyManagerTest, MissedDaysNeitherResetTheCycleNorAreMadeUp) {
    // Nine days lie between this claim and today. The next claim is simply day 3, with no reset
    // and no extra days.
    StoreClaim(2, Utc(2026, 12, 20));
    ASSERT_TRUE(Manager().CanClaimToday());
    Manager().MarkClaimedToday();
    EXPECT_EQ(StoredDay(), 3);
    EXPECT_EQ(StoredDate(), "2026-12-29T00:00:00.0000000Z");
    // The check of a passed day only announces; it changes nothing mid-cycle.
    StoreClaim(3, Utc(2026, 12, 20));
    Manager().CheckUnlockNextDay();
    EXPECT_EQ(StoredDay(), 3);
    EXPECT_EQ(StoredDate(), "2026-12-20T00:00:00.0000000Z");
    // One update from the claim and one from the check.
    EXPECT_EQ(dailyUpdates, 2);
}

TEST_F(DailyManagerTest, AfterDaySevenNothingIsClaimableUntilTheNextUtcDayRestartsTheCycle) {
    StoreClaim(6, Utc(2026, 12, 28));
    Manager().MarkClaimedToday();
    ASSERT_EQ(StoredDay(), 7);
    // The current day stops at 7 instead of running on to 8.
    EXPECT_EQ(Manager().GetCurrentDay(), 7);
    EXPECT_FALSE(Manager().CanClaimToday());
    // The claim has already flushed and announced, so the later checks count from here.
    const int flushes = store.FlushCount();
    const int updates = dailyUpdates;

    StepSeconds(3, kDt);  // same day: the checks find nothing
    EXPECT_EQ(dailyUpdates, updates);
    EXPECT_EQ(StoredDay(), 7);

    clock.Set(Utc(2026, 12, 30, 0, 0));
    EXPECT_FALSE(Manager().CanClaimToday());  // day 7 stays claimed until the check restarts the cycle
    StepSeconds(1, kDt);
    EXPECT_EQ(StoredDay(), 0);
    EXPECT_FALSE(store.HasKey(DailyManager::LastClaimDateKey));
    // Writing day 0 and deleting the date share one flush.
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_EQ(dailyUpdates, updates + 1);
    EXPECT_EQ(Manager().GetCurrentDay(), 1);
    EXPECT_TRUE(Manager().CanClaimToday());

    StepSeconds(2, kDt);  // a fresh cycle is quiet until its first claim
    EXPECT_EQ(dailyUpdates, updates + 1);
}

TEST_F(DailyManagerTest, TheCheckRunsOncePerRealSecondAlsoWhilePaused) {
    // Stored before the manager exists, so a day is already waiting at its first check.
    StoreClaim(3, Utc(2026, 12, 28));
    Manager();
    engine::Time::SetTimeScale(0);
    // 63 / 64 of a second is one frame short. Time scale 0 shows that the timer counts real time.
    StepFrames(63, kDt);
    EXPECT_EQ(dailyUpdates, 0);
    StepFrames(1, kDt);
    EXPECT_EQ(dailyUpdates, 1);  // the waiting day is announced again every second
    StepFrames(64 * 2, kDt);
    EXPECT_EQ(dailyUpdates, 3);
    // Sixtieths of a second add up to a little less than one in float: still one check per second.
    StepFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(dailyUpdates, 4);
    engine::Time::SetTimeScale(1);
}

TEST_F(DailyManagerTest, IsMadeAtTheFirstRequestKeptAcrossScenesAndASecondCopyDestroysItself) {
    DailyManager* manager = DailyManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameObject()->GetName(), "DailyManager_Singleton");
    EXPECT_EQ(DailyManager::Instance(), manager);
    // The frame lets the new manager pick up the registered game service.
    StepFrames(1);
    EXPECT_EQ(manager->dataGame, dataGame.get());

    engine::GameObject* other = engine::GameObject::Create("PlacedDailyManager");
    other->AddComponent<DailyManager>();
    // The whole object goes, not just the surplus component, so the search by name finds nothing.
    StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("PlacedDailyManager"), nullptr);
    EXPECT_EQ(DailyManager::Instance(), manager);
}

// A damaged save is logged once and read so that the cycle goes on: never a day claimable twice, never a
// cycle stuck for good. An exact number in another slot reads as that number; an unreadable value is kept
// under its backup key before the claim replaces it.
TEST_F(DailyManagerTest, DamagedValuesAreLoggedOnceReadSoThatTheCycleGoesOnAndKeptWhenAClaimReplacesThem) {
    using Backup = std::pair<std::string, engine::StoreValue>;
    const std::string dayBackup = std::string(DailyManager::LastClaimDayKey) + "_BACKUP";
    const std::string dateBackup = std::string(DailyManager::LastClaimDateKey) + "_BACKUP";
    const std::string yesterday = "2026-12-28T00:00:00.0000000Z";
    const std::string tomorrow = "2026-12-30T00:00:00.0000000Z";
    const std::string farAhead = "9999-12-31T00:00:00.0000000Z";
    struct Case {
        const char* name;
        engine::StoreValue day;                  // stored under the day key
        std::optional<engine::StoreValue> date;  // stored under the date key
        int lastDay;
        int errors;
        std::vector<Backup> backups;
    };
    // An unusable day reads as 0, so the next claim is day 1, while an unusable date leaves the
    // day as it is and lets the claim through. 3.0f is exactly 3 and counts as healthy, with no
    // error and no backup; 2.5f does not. The integer limit shows that the range is checked before
    // anything is added to the day.
    const std::vector<Case> cases = {
        {"day as text", std::string("three"), std::nullopt, 0, 1, {{dayBackup, std::string("three")}}},
        {"negative day", -4, std::nullopt, 0, 1, {{dayBackup, -4}}},
        {"day beyond seven", 12, yesterday, 0, 1, {{dayBackup, 12}}},
        {"day at the integer limit", 2147483647, yesterday, 0, 1, {{dayBackup, 2147483647}}},
        {"day as a fraction", 2.5f, yesterday, 0, 1, {{dayBackup, 2.5f}}},
        {"day as an exact real", 3.0f, yesterday, 3, 0, {}},
        {"unreadable date", 3, std::string("yesterday"), 3, 1, {{dateBackup, std::string("yesterday")}}},
        {"date as a number", 3, 20261228, 3, 1, {{dateBackup, 20261228}}},
        {"date after today", 3, farAhead, 3, 1, {{dateBackup, farAhead}}},
        {"date tomorrow", 3, tomorrow, 3, 1, {{dateBackup, tomorrow}}},
        {"date missing after a claim", 3, std::nullopt, 3, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the previous case's values and backups. The manager itself lives on, so it has
        // to report each new damaged value again.
        store.DeleteAll();
        log().Clear();
        std::visit([&](const auto& v) { StoreValue(DailyManager::LastClaimDayKey, v); }, c.day);
        if (c.date)
            std::visit([&](const auto& v) { StoreValue(DailyManager::LastClaimDateKey, v); }, *c.date);
        EXPECT_EQ(Manager().GetLastClaimDay(), c.lastDay);
        EXPECT_EQ(Manager().GetCurrentDay(), c.lastDay + 1);
        EXPECT_TRUE(Manager().CanClaimToday());
        // Asks once more, so a report on every read would raise the error count.
        Manager().CanClaimToday();
        EXPECT_EQ(Errors().size(), static_cast<size_t>(c.errors)) << "reported once";

        // The claim replaces the damaged values: "three" was read as 0, so day 1 is written with
        // today's date, and after that the day is closed again.
        Manager().MarkClaimedToday();
        EXPECT_EQ(StoredDay(), c.lastDay + 1);
        EXPECT_EQ(StoredDate(), "2026-12-29T00:00:00.0000000Z");
        EXPECT_FALSE(Manager().CanClaimToday());
        for (const auto& [key, value] : c.backups) {
            const engine::StoreValue* kept = store.Find(key);
            EXPECT_TRUE(kept && *kept == value) << key << " holds no copy of the value";
        }
        // Adding the two flags counts the backups, which catches a copy made of a healthy value.
        EXPECT_EQ(store.HasKey(dayBackup) + store.HasKey(dateBackup), static_cast<int>(c.backups.size()));
    }
}

// A finished cycle whose date lies after today restarts at the next check instead of waiting for that day;
// the date is kept before it is deleted.
TEST_F(DailyManagerTest, AFinishedCycleWithADateAfterTodayRestartsAndKeepsTheDate) {
    // Waiting for the day after this date would leave the cycle finished for good.
    StoreValue(DailyManager::LastClaimDayKey, 7);
    StoreValue(DailyManager::LastClaimDateKey, std::string("9999-12-31T00:00:00.0000000Z"));
    // Reading alone does not restart anything; that takes the check a second later.
    EXPECT_FALSE(Manager().CanClaimToday());
    StepSeconds(1, kDt);
    EXPECT_EQ(StoredDay(), 0);
    EXPECT_FALSE(store.HasKey(DailyManager::LastClaimDateKey));
    EXPECT_EQ(store.GetString(std::string(DailyManager::LastClaimDateKey) + "_BACKUP"),
              "9999-12-31T00:00:00.0000000Z");
    EXPECT_TRUE(Manager().CanClaimToday());
    EXPECT_EQ(Errors().size(), 2u);  // the date read, and kept
}

TEST_F(DailyManagerTest, WithoutAStoreNothingIsClaimableAndTheGameGoesOn) {
    engine::KeyValueStore::SetCurrent(nullptr);
    // A last day of 0 is also what a fresh install reads, but here the claim below is refused
    // because it could not be stored.
    EXPECT_EQ(Manager().GetLastClaimDay(), 0);
    Manager().MarkClaimedToday();
    StepSeconds(2, kDt);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No key-value store"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "[Daily] MarkClaimedToday called but cannot claim"));
    EXPECT_EQ(dailyUpdates, 0);
    // Makes the store current again before the destructor takes the world down.
    engine::KeyValueStore::SetCurrent(&store);
}

}  // namespace
