/*
 * Decides from two stored values, the last claimed day and its date, whether a claim is allowed,
 * and rewrites them when one is made. The day and date are not cached: each question reads the
 * store again. MarkClaimedToday repeats the check, stores both keys and only then announces the
 * change. Once a second Update runs CheckUnlockNextDay, the one place that sets a finished cycle
 * back to 0.
 */
#include "ui/DailyReward/DailyManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "data/Services/IDataGame.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Iso8601.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/ServiceLocator.h"

namespace {
constexpr int kLastDay = 7;
// Frame times summed in float fall a little short of a whole second.
constexpr float kTimerEpsilon = 1e-4f;

engine::DateTime TodayUtc() {
    return engine::WallClock::Current().UtcNow().Date();
}

// A stored last day: an exact whole number from 0 to 7.
std::optional<int> ReadDay(const engine::StoreValue& stored) {
    const std::optional<int> day = DataService::ReadInt(stored);
    if (!day || *day < 0 || *day > kLastDay) return std::nullopt;
    return day;
}

// A stored claim date: a round-trip date text whose UTC date is not after today.
std::optional<engine::DateTime> ReadDate(const engine::StoreValue& stored) {
    const auto* text = std::get_if<std::string>(&stored);
    if (!text) return std::nullopt;
    const std::optional<engine::DateTime> date = engine::Iso8601::Parse(*text);
    // The date is taken after the change to UTC, so 01:00 at an offset of +03:00 counts as the day
    // before. A date after today gives no value, and HasPassedOneDay then lets the cycle go on
    // instead of waiting for the clock to catch up.
    if (!date || date->ToUniversal().Date() > TodayUtc()) return std::nullopt;
    return date->ToUniversal().Date();
}

// Why a stored claim date cannot be read.
const char* DateFault(const engine::StoreValue& stored) {
    // Meant for a value that ReadDate has refused: the tests follow the same order, so a date
    // after today is the only reason left at the end.
    const auto* text = std::get_if<std::string>(&stored);
    if (!text) return "not a text";
    if (!engine::Iso8601::Parse(*text)) return "not a round-trip date";
    return "a date after today";
}

bool IsReadableDay(const engine::StoreValue& stored) {
    return ReadDay(stored).has_value();
}

bool IsReadableDate(const engine::StoreValue& stored) {
    return ReadDate(stored).has_value();
}
}  // namespace

void DailyManager::Start() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
}

void DailyManager::Update() {
    timer += engine::Time::UnscaledDeltaTime();
    // Sixty frames of a sixtieth of a second may add up to 0.99999; the epsilon lets the check run
    // on that frame and not one later.
    if (timer + kTimerEpsilon < CHECK_INTERVAL) return;
    // Starting from zero, without carrying the rest over, means a long stall leads to one check
    // and not to a burst of them.
    timer = 0;
    CheckUnlockNextDay();
}

engine::KeyValueStore* DailyManager::Store() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store && !reportedNoStore_) {
        engine::Log::Error("[Daily] No key-value store: the daily reward cannot be read or claimed");
        reportedNoStore_ = true;
    }
    return store;
}

int DailyManager::GetLastClaimDay() {
    engine::KeyValueStore* store = Store();
    const engine::StoreValue* stored = store ? store->Find(LastClaimDayKey) : nullptr;
    if (!stored) return 0;
    if (std::optional<int> day = ReadDay(*stored)) return *day;
    const bool whole = DataService::ReadInt(*stored).has_value();
    keys_.ReportUnreadable(LastClaimDayKey, *stored, whole ? "a day outside 0..7" : "not an integer",
                           "read as no day claimed");
    return 0;
}

int DailyManager::GetCurrentDay() {
    // A last day of 3 gives 4, while 7 stays at 7 because there is no day 8.
    return std::clamp(GetLastClaimDay() + 1, 1, kLastDay);
}

bool DailyManager::CanClaimToday() {
    if (!Store()) return false;
    const int last = GetLastClaimDay();
    // The two differ only when the last day is 7, where the clamp gives 7 and not 8. A full cycle
    // therefore refuses claims until CheckUnlockNextDay restarts it.
    if (GetCurrentDay() != last + 1) return false;
    // Day 1 needs no date: nothing has been claimed in this cycle yet.
    if (last + 1 < 2) return true;
    return HasPassedOneDay();
}

bool DailyManager::HasPassedOneDay() {
    engine::KeyValueStore* store = Store();
    if (!store) return false;
    const engine::StoreValue* stored = store->Find(LastClaimDateKey);
    const bool present = stored != nullptr;
    if (present) {
        if (std::optional<engine::DateTime> date = ReadDate(*stored)) return TodayUtc() > *date;
        keys_.ReportUnreadable(LastClaimDateKey, *stored, DateFault(*stored), "read as no claim date");
    }
    // This comes before the report of a missing date, since a save without any claim rightly has
    // none.
    if (GetLastClaimDay() == 0) return false;
    // Every claim writes its date; a claimed day without a readable one is a damaged save, and the cycle
    // goes on rather than wait for ever.
    if (!present)
        keys_.ReportUnreadable(LastClaimDateKey, std::string("absent"), "missing after a claim",
                               "read as a past day");
    return true;
}

void DailyManager::KeepUnreadableKeys() {
    keys_.KeepIfUnreadable(LastClaimDayKey, IsReadableDay);
    keys_.KeepIfUnreadable(LastClaimDateKey, IsReadableDate);
}

void DailyManager::MarkClaimedToday() {
    engine::KeyValueStore* store = Store();
    if (!store || !CanClaimToday()) {
        engine::Log::Warning("[Daily] MarkClaimedToday called but cannot claim");
        return;
    }
    // CanClaimToday has just held, so this is exactly the last day + 1 and never the clamped 7 of
    // a full cycle.
    const int day = GetCurrentDay();
    engine::Log::Info("[Daily] Day " + std::to_string(day) + " claimed");
    KeepUnreadableKeys();
    store->SetInt(LastClaimDayKey, day);
    store->SetString(LastClaimDateKey, engine::Iso8601::Format(TodayUtc(), true));
    store->Save();
    // Announced only after the save, so listeners that ask the manager again see the claim.
    NotifyDailyChanged();
}

void DailyManager::CheckUnlockNextDay() {
    const int last = GetLastClaimDay();
    // While a day waits unclaimed this lets every check through, so listeners are called about
    // once a second and must cope with repeats.
    if (last == 0 || !HasPassedOneDay()) return;
    // Once day 7 lies in the past, the day goes to 0 and its date is removed, so the next claim is
    // day 1. The following checks then stop at the test for 0 above.
    if (last == kLastDay) {
        if (engine::KeyValueStore* store = Store()) {
            KeepUnreadableKeys();
            store->SetInt(LastClaimDayKey, 0);
            store->DeleteKey(LastClaimDateKey);
            store->Save();
        }
    }
    NotifyDailyChanged();
}

void DailyManager::NotifyDailyChanged() {
    if (!OnDailyStateChanged.IsEmpty()) OnDailyStateChanged.Invoke();
    EventBus::Raise(GameEvent::OnUpdateDaily{});
}
