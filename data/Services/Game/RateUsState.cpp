/*
 * Keeps the rating prompt's state in stored integers and UTC dates, read back on every query.
 * MarkLastTimeShowRateUs records a display and, on the first one, starts the window that
 * CanShowRateUs checks.
 */
#include "data/Services/Game/RateUsState.h"

#include <optional>

#include "engine/time/WallClock.h"

void RateUsState::MarkRated() {
    SaveDataInt(KEY_RATE_US, 1);
}

bool RateUsState::IsRatedUs() {
    return LoadDataInt(KEY_RATE_US, 0) != 0;
}

bool RateUsState::isFirstTimeShowRateUs() {
    return LoadDataInt(KEY_FIRST_SHOW_RATE_US, 1) != 0;
}

void RateUsState::MarkFistTimeShowPopupRate() {
    SaveDataInt(KEY_FIRST_SHOW_RATE_US, 0);
}

void RateUsState::SaveFirstTimeShowRate(const engine::DateTime& now) {
    SaveDateUtc(KEY_FIRST_LAST_TIME_SHOW_RATE_US, now);
}

engine::DateTime RateUsState::GetFirstTimeShowRate() {
    return LoadDate(KEY_FIRST_LAST_TIME_SHOW_RATE_US).value_or(engine::WallClock::Current().UtcNow());
}

void RateUsState::MarkLastTimeShowRateUs() {
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    SaveDateUtc(KEY_LAST_TIME_SHOW_RATE_US, now);
    // The stored flag defaults to 1 and is cleared here, so later displays move the last date but
    // leave the window's start alone.
    if (isFirstTimeShowRateUs()) {
        MarkFistTimeShowPopupRate();
        SaveFirstTimeShowRate(now);
    }
    hasShowPopupRate = true;
}

engine::DateTime RateUsState::GetLastestTimeShowRateUs() {
    return LoadDate(KEY_LAST_TIME_SHOW_RATE_US).value_or(engine::WallClock::Current().UtcNow());
}

bool RateUsState::CanShowRateUs() {
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    // A missing date takes the same now, so its difference is zero and it passes the checks below.
    const engine::DateTime last = LoadDate(KEY_LAST_TIME_SHOW_RATE_US).value_or(now);
    const engine::DateTime first = LoadDate(KEY_FIRST_LAST_TIME_SHOW_RATE_US).value_or(now);
    if (now < last || IsRatedUs()) return false;
    // Exactly three days still passes; one tick more ends the window for good unless the clock
    // goes back.
    if (now - first > engine::TimeSpan::FromDays(3)) return false;
    return true;
}
