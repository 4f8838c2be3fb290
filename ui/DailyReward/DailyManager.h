#pragma once
// The seven-day cycle of the daily reward, kept for the whole run and made at the first request for its
// instance. It stores the last day claimed in this cycle (0 for none) and the UTC date of that claim, at
// midnight; a claim is allowed once per UTC day, days 1 to 7 in order. Missed days are neither made up
// nor do they reset the cycle. Once a second, on real time, it checks for a new UTC day: after day 7 the
// cycle restarts at day 1; while a day waits unclaimed it announces the daily state again.
//
// The two keys follow the data services' rule: an exact number in another slot reads as that number;
// anything else (a day outside 0..7, a text that is not a date, a date after today) is logged once, read as
// no claim, and kept under the key + "_BACKUP" before a claim or a restart replaces it.
#include "data/Services/DataEvent.h"
#include "data/Services/DataService.h"
#include "framework/Singleton/SingletonDontDestroy.h"

namespace engine {
class KeyValueStore;
}

class IDataGame;

class DailyManager : public VUKT::Ads::SingletonDontDestroy<DailyManager> {
public:
    static constexpr const char* LastClaimDayKey = "DAILY_LAST_CLAIM_DAY";
    static constexpr const char* LastClaimDateKey = "DAILY_LAST_CLAIM_DATE";
    static constexpr float CHECK_INTERVAL = 1.0f;  // seconds of real time

    // State.
    float timer = 0;  // real seconds since the last check
    IDataGame* dataGame = nullptr;

    // Raised with every announcement of the daily state, before the bus event.
    static inline DataEvent<> OnDailyStateChanged;

    // The last day claimed in this cycle, 0 to 7 (0: none).
    int GetLastClaimDay();
    // The day the next claim pays: the last one + 1, within 1 to 7.
    int GetCurrentDay();
    bool CanClaimToday();
    // Whether today's UTC date is later than that of the last claim.
    bool HasPassedOneDay();
    // Records today's claim of the current day; refused, with a warning, when no claim is allowed.
    void MarkClaimedToday();
    // The per-second check: restarts a finished cycle on a later UTC day, and announces the state when a
    // day has passed since the last claim.
    void CheckUnlockNextDay();
    void NotifyDailyChanged();

protected:
    void Start() override;
    void Update() override;

private:
    // The current store, or null (logged once).
    engine::KeyValueStore* Store();
    // Keeps the stored day and date under their backup keys when they cannot be read, before they are
    // replaced.
    void KeepUnreadableKeys();

    // The data services' reading, reporting and backup of stored values, for the two keys.
    class Keys : public DataService {
    public:
        using DataService::KeepIfUnreadable;
        using DataService::ReportUnreadable;
    };

    bool reportedNoStore_ = false;
    Keys keys_;
};
