/*
 * Decides whether now is within 24 hours of a stored first instant, writing that instant when none
 * is held.
 */
#include "data/Services/Game/SessionFlags.h"

#include <optional>
#include <string>

#include "engine/time/Iso8601.h"
#include "engine/time/WallClock.h"

bool SessionFlags::IsFirstDayPlay() {
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    // A present value that is not text returns here, before the empty-text branch could overwrite
    // it with a new start.
    if (ContainsKey(KEY_FIRST_DAY_PLAY) && !HoldsText(KEY_FIRST_DAY_PLAY)) return false;
    const std::string text = LoadDataString(KEY_FIRST_DAY_PLAY, "");
    if (text.empty()) {
        SaveDateUtc(KEY_FIRST_DAY_PLAY, now);
        return true;
    }
    const std::optional<engine::DateTime> first = engine::Iso8601::Parse(text);
    if (!first) {
        ReportUnreadable(KEY_FIRST_DAY_PLAY, text, "not a round-trip date");
        return false;
    }
    return now - *first < engine::TimeSpan::FromDays(1);
}
