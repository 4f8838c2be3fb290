#include "ui/DailyReward/DailyManager.h"

#include <algorithm>
#include <optional>

#include "data/Services/IDataGame.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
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
}  // namespace

void DailyManager::Start() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
}

void DailyManager::Update() {
    timer += engine::Time::UnscaledDeltaTime();
    if (timer + kTimerEpsilon < CHECK_INTERVAL) return;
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

void DailyManager::ReportUnreadable(const std::string& key, const std::string& text,
                                    const std::string& what) {
    const std::string report = key + '\n' + text;
    if (report == reported_) return;
    reported_ = report;
    engine::Log::Error("[Daily] The value under \"" + key + "\" (" + engine::Str::QuotedClip(text) + ") is " +
                       what);
}

int DailyManager::GetLastClaimDay() {
    engine::KeyValueStore* store = Store();
    if (!store || !store->HasKey(LastClaimDayKey)) return 0;
    // An integer reads the same whatever the default.
    const int value = store->GetInt(LastClaimDayKey, 0);
    if (value != store->GetInt(LastClaimDayKey, 1)) {
        ReportUnreadable(LastClaimDayKey, store->GetString(LastClaimDayKey, "?"),
                         "not an integer; read as no day claimed");
        return 0;
    }
    if (value < 0) {
        ReportUnreadable(LastClaimDayKey, std::to_string(value), "below 0; read as no day claimed");
        return 0;
    }
    return value;
}

int DailyManager::GetCurrentDay() {
    return std::clamp(GetLastClaimDay() + 1, 1, kLastDay);
}

bool DailyManager::CanClaimToday() {
    if (!Store()) return false;
    const int last = GetLastClaimDay();
    if (GetCurrentDay() != last + 1) return false;
    if (last + 1 < 2) return true;
    return HasPassedOneDay();
}

bool DailyManager::HasPassedOneDay() {
    engine::KeyValueStore* store = Store();
    if (!store) return false;
    if (!store->HasKey(LastClaimDateKey)) {
        // Every claim writes its date; a claimed day without one is a damaged save, and the cycle
        // goes on rather than wait for ever.
        if (GetLastClaimDay() > 0) {
            ReportUnreadable(LastClaimDateKey, "absent", "missing after a claim; read as a past day");
            return true;
        }
        return false;
    }
    const std::string text = store->GetString(LastClaimDateKey, "");
    if (text != store->GetString(LastClaimDateKey, "-")) {
        ReportUnreadable(LastClaimDateKey, "not a text", "not a date; read as a past day");
        return true;
    }
    const std::optional<engine::DateTime> stored = engine::Iso8601::Parse(text);
    if (!stored) {
        ReportUnreadable(LastClaimDateKey, text, "not a round-trip date; read as a past day");
        return true;
    }
    return TodayUtc() > stored->ToUniversal().Date();
}

void DailyManager::MarkClaimedToday() {
    engine::KeyValueStore* store = Store();
    if (!store || !CanClaimToday()) {
        engine::Log::Warning("[Daily] MarkClaimedToday called but cannot claim");
        return;
    }
    engine::Log::Info("[Daily] Day " + std::to_string(GetCurrentDay()) + " claimed");
    store->SetInt(LastClaimDayKey, GetCurrentDay());
    store->SetString(LastClaimDateKey, engine::Iso8601::Format(TodayUtc(), true));
    store->Save();
    NotifyDailyChanged();
}

void DailyManager::CheckUnlockNextDay() {
    const int last = GetLastClaimDay();
    if (last == 0 || !HasPassedOneDay()) return;
    if (last >= kLastDay) {
        if (engine::KeyValueStore* store = Store()) {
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
