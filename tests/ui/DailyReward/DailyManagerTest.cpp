#include "ui/DailyReward/DailyManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DailyFixture.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {

constexpr float kDt = 1.0f / 64.0f;

class DailyManagerTest : public daily_test::DailyFixture {
protected:
    DailyManager& Manager() { return *DailyManager::Instance(); }
};

TEST_F(DailyManagerTest, AFreshInstallClaimsDayOneAtOnceAndStoresTodaysUtcMidnight) {
    DailyManager& manager = Manager();
    EXPECT_EQ(manager.GetLastClaimDay(), 0);
    EXPECT_EQ(manager.GetCurrentDay(), 1);
    EXPECT_FALSE(manager.HasPassedOneDay());
    EXPECT_TRUE(manager.CanClaimToday());

    int changes = 0;
    const DataEvent<>::Callback onChanged = [&changes] { ++changes; };
    DailyManager::OnDailyStateChanged.Add(onChanged);
    clock.SetLocalOffsetMinutes(7 * 60);
    clock.Set(Utc(2026, 12, 29, 21, 30));  // already the 30th on the local clock
    manager.MarkClaimedToday();

    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(StoredDate(), "2026-12-29T00:00:00.0000000Z");
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dailyUpdates, 1);
    EXPECT_EQ(manager.GetCurrentDay(), 2);
    EXPECT_FALSE(manager.CanClaimToday());
}

TEST_F(DailyManagerTest, ASecondClaimOnTheSameUtcDayIsRefusedWithAWarningAndStoresNothing) {
    Manager().MarkClaimedToday();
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
        clock.Set(Utc(2026, 12, 30, 0, 0));
        EXPECT_TRUE(Manager().HasPassedOneDay());
        EXPECT_TRUE(Manager().CanClaimToday());
        EXPECT_EQ(Manager().GetCurrentDay(), 4);
    }
}

TEST_F(DailyManagerTest, MissedDaysNeitherResetTheCycleNorAreMadeUp) {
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
    EXPECT_EQ(dailyUpdates, 2);
}

TEST_F(DailyManagerTest, AfterDaySevenNothingIsClaimableUntilTheNextUtcDayRestartsTheCycle) {
    StoreClaim(6, Utc(2026, 12, 28));
    Manager().MarkClaimedToday();
    ASSERT_EQ(StoredDay(), 7);
    EXPECT_EQ(Manager().GetCurrentDay(), 7);
    EXPECT_FALSE(Manager().CanClaimToday());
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
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_EQ(dailyUpdates, updates + 1);
    EXPECT_EQ(Manager().GetCurrentDay(), 1);
    EXPECT_TRUE(Manager().CanClaimToday());

    StepSeconds(2, kDt);  // a fresh cycle is quiet until its first claim
    EXPECT_EQ(dailyUpdates, updates + 1);
}

TEST_F(DailyManagerTest, TheCheckRunsOncePerRealSecondAlsoWhilePaused) {
    StoreClaim(3, Utc(2026, 12, 28));
    Manager();
    engine::Time::SetTimeScale(0);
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
    StepFrames(1);
    EXPECT_EQ(manager->dataGame, dataGame.get());

    engine::GameObject* other = engine::GameObject::Create("PlacedDailyManager");
    other->AddComponent<DailyManager>();
    StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("PlacedDailyManager"), nullptr);
    EXPECT_EQ(DailyManager::Instance(), manager);
}

// A damaged save is logged and read so that the cycle goes on: never a day claimable twice, never a cycle
// stuck for good.
TEST_F(DailyManagerTest, DamagedValuesAreLoggedAndReadSoThatTheCycleGoesOn) {
    struct Case {
        const char* name;
        void (*damage)(engine::KeyValueStore&);
        int lastDay;
        bool claimable;
    };
    const std::vector<Case> cases = {
        {"day as text", [](engine::KeyValueStore& s) { s.SetString(DailyManager::LastClaimDayKey, "three"); },
         0, true},
        {"negative day", [](engine::KeyValueStore& s) { s.SetInt(DailyManager::LastClaimDayKey, -4); }, 0,
         true},
        {"unreadable date",
         [](engine::KeyValueStore& s) {
             s.SetInt(DailyManager::LastClaimDayKey, 3);
             s.SetString(DailyManager::LastClaimDateKey, "yesterday");
         },
         3, true},
        {"date as a number",
         [](engine::KeyValueStore& s) {
             s.SetInt(DailyManager::LastClaimDayKey, 3);
             s.SetInt(DailyManager::LastClaimDateKey, 20261228);
         },
         3, true},
        {"date missing after a claim",
         [](engine::KeyValueStore& s) { s.SetInt(DailyManager::LastClaimDayKey, 3); }, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        log().Clear();
        c.damage(store);
        EXPECT_EQ(Manager().GetLastClaimDay(), c.lastDay);
        EXPECT_EQ(Manager().CanClaimToday(), c.claimable);
        Manager().CanClaimToday();
        int errors = 0;
        for (const engine::LogLine& line : log().Lines()) errors += line.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, 1) << "reported once";
        Manager().MarkClaimedToday();
        EXPECT_EQ(StoredDay(), c.lastDay + 1);
        EXPECT_EQ(StoredDate(), "2026-12-29T00:00:00.0000000Z");
        EXPECT_FALSE(Manager().CanClaimToday());
    }
}

TEST_F(DailyManagerTest, ADayBeyondSevenWaitsForTheNextDayAndRestartsTheCycle) {
    StoreClaim(12, Utc(2026, 12, 29));
    EXPECT_EQ(Manager().GetCurrentDay(), 7);
    EXPECT_FALSE(Manager().CanClaimToday());
    clock.Set(Utc(2026, 12, 30, 8, 0));
    Manager().CheckUnlockNextDay();
    EXPECT_EQ(StoredDay(), 0);
    EXPECT_TRUE(Manager().CanClaimToday());
}

TEST_F(DailyManagerTest, WithoutAStoreNothingIsClaimableAndTheGameGoesOn) {
    engine::KeyValueStore::SetCurrent(nullptr);
    EXPECT_EQ(Manager().GetLastClaimDay(), 0);
    Manager().MarkClaimedToday();
    StepSeconds(2, kDt);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No key-value store"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "[Daily] MarkClaimedToday called but cannot claim"));
    EXPECT_EQ(dailyUpdates, 0);
    engine::KeyValueStore::SetCurrent(&store);
}

}  // namespace
