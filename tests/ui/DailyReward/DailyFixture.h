/*
 * Wires the global services to objects owned by the fixture before each daily reward test and
 * undoes it afterwards. The constructor clears what is static, installs store and clock, loads the
 * texts, registers the services and then steps frames until the rod database is loaded. Tests
 * shape a situation through the store and the clock, and read results from the store, the log and
 * the update counter.
 */
#pragma once
// A headless world for the daily reward: a memory store, a manual wall clock at 10:00 UTC, the game's own
// terms, reward table and rod database, the real coin, rod and game services, and the screen tests'
// recording sound service.
#include <memory>
#include <string>
#include <vector>

#include "data/Services/DataCoin.h"
#include "data/Services/DataGame.h"
#include "data/Services/DataRod.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/DateTime.h"
#include "engine/time/Iso8601.h"
#include "engine/time/WallClock.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "support/ScreenFixture.h"
#include "support/WorldFixture.h"
#include "ui/DailyReward/DailyManager.h"

namespace daily_test {

class DailyFixture : public testing_support::WorldFixture {
protected:
    DailyFixture() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        DailyManager::OnDailyStateChanged.Clear();
        // Store and clock are installed by address and belong to this fixture, so the destructor
        // has to take them out again.
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&clock);
        engine::Localization::Reset();
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        // Tests compare label texts, so the language must be fixed.
        engine::Localization::SetCurrentLanguage("English");

        ServiceLocator::Register<IDataRod>(dataRod);
        ServiceLocator::Register<IDataCoin>(dataCoin);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<ISoundService>(sound);
        engine::Task<bool> load = dataRod->LoadDatabaseIfNeeded();
        // The load finishes over frames. The limit of ten makes a load that never ends fail the
        // next check instead of hanging the test.
        for (int i = 0; i < 10 && !load.IsDone(); ++i) StepFrames(1);
        // EXPECT, because gtest's ASSERT macros return from the function and do not compile in a
        // constructor. Result is read only once the task is done.
        EXPECT_TRUE(load.IsDone() && load.Result());

        EventBus::AddListener<GameEvent::OnUpdateDaily>(
            [this](const GameEvent::OnUpdateDaily&) { ++dailyUpdates; });
    }
    ~DailyFixture() override {
        // The world goes first, so components are torn down while the services, the bus, the clock
        // and the store still exist.
        world_.reset();
        // Also drops the constructor's listener, which captures this fixture.
        EventBus::ClearAll();
        ServiceLocator::ClearAll();
        DailyManager::OnDailyStateChanged.Clear();
        engine::Localization::Reset();
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    static engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
        return engine::DateTime::FromCivil(year, month, day, hour, minute);
    }
    // A claim of `lastDay` stored as made on the UTC date of `when`.
    void StoreClaim(int lastDay, const engine::DateTime& when) {
        store.SetInt(DailyManager::LastClaimDayKey, lastDay);
        // The time of day is cut off: a claim at 21:30 UTC on the 29th is stored as
        // 2026-12-29T00:00:00.0000000Z.
        store.SetString(DailyManager::LastClaimDateKey,
                        engine::Iso8601::Format(when.ToUniversal().Date(), true));
    }
    // -1 means that no day was ever stored, which differs from the 0 a restarted cycle writes.
    int StoredDay() { return store.GetInt(DailyManager::LastClaimDayKey, -1); }
    std::string StoredDate() { return store.GetString(DailyManager::LastClaimDateKey, "<absent>"); }
    // Matches part of a line, so a test can leave out the variable rest of a message.
    bool Logged(engine::LogLevel level, const std::string& text) {
        for (const engine::LogLine& line : log().Lines())
            if (line.level == level && line.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Errors other than the popup's refresh trace.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log().Lines())
            if (line.level == engine::LogLevel::Error && line.text != "Check Element ->>>>>>>>>>>>>>>>>>>>>>")
                errors.push_back(line.text);
        return errors;
    }

    engine::MemoryStore store;
    // Mid-morning, so a test crosses midnight only by setting the clock itself.
    engine::ManualWallClock clock{engine::DateTime::FromCivil(2026, 12, 29, 10, 0)};
    std::shared_ptr<DataRod> dataRod = std::make_shared<DataRod>();
    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<testing_support::FakeSound> sound = std::make_shared<testing_support::FakeSound>();
    // OnUpdateDaily events raised since the constructor ended.
    int dailyUpdates = 0;
};

}  // namespace daily_test
