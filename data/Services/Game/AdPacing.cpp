/*
 * Keeps two daily counters and the instant at which each may restart, count and instant under
 * separate keys. Nothing here compares an instant with the clock: deciding that it has passed and
 * calling the matching reset is left to the caller. Both counters run through the same two private
 * methods and differ in their keys.
 */
#include "data/Services/Game/AdPacing.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/time/Iso8601.h"
#include "engine/time/WallClock.h"

namespace {

// Today's UTC date plus one day; the last representable instant on the last day of the calendar.
engine::DateTime NextMidnightUtc(const engine::DateTime& now) {
    try {
        // The conversion comes before the date is cut: 22:00 on the 3rd at offset -05:00 is 03:00
        // on the 4th in UTC, so the result is 00:00 on the 5th.
        return now.ToUniversal().Date().AddDays(1);
    } catch (const std::out_of_range&) {
        return engine::DateTime::MaxValue();
    }
}

}  // namespace

// Reading can write: the first call stores the instant it computes, so later calls return the same
// one instead of a midnight that moves with the clock. A stored instant already in the past is
// returned as it is.
engine::DateTime AdPacing::GetTimeToReset(const std::string& timeKey) {
    if (std::optional<engine::DateTime> stored = LoadDate(timeKey)) return *stored;
    const engine::DateTime next = NextMidnightUtc(engine::WallClock::Current().UtcNow());
    SaveDateUtc(timeKey, next);
    return next;
}

void AdPacing::ResetDailyCount(const std::string& countKey, const std::string& timeKey) {
    SaveDataInt(countKey, 0);
    const engine::WallClock& clock = engine::WallClock::Current();
    if (std::optional<engine::DateTime> stored = LoadDate(timeKey)) {
        try {
            // Exactly one day on from the stored instant, so the instants stay on midnight UTC; written
            // on the local clock with its offset.
            const engine::DateTime next = stored->Add(engine::TimeSpan::FromDays(1));
            KeepIfUnreadable(timeKey, IsStoredDate);
            SaveDataString(timeKey,
                           engine::Iso8601::Format(next.ToOffset(clock.LocalOffsetMinutes()), false));
            return;
        } catch (const std::out_of_range&) {
            engine::Log::Error("[DataGame] The reset time under \"" + timeKey +
                               "\" is out of range; it restarts");
        }
    }
    // Reached when the date is absent, unreadable or at the end of the calendar; the cycle then
    // starts over from the current time.
    SaveDateUtc(timeKey, NextMidnightUtc(clock.UtcNow()));
}

// With a limit of 5, counts 0 to 4 allow an ad and 5 refuses it, until ResetShowRewardAdsSellFish
// zeroes the count.
bool AdPacing::CanShowRewardAdsSellFish() {
    return LoadDataInt(KEY_SHOW_REWARD_ADS_SELL_FISH, 0) < MAX_SHOW_REWARD_ADS_SELL_FISH;
}

void AdPacing::SetShowRewardAdsSellFish() {
    AddToCount(KEY_SHOW_REWARD_ADS_SELL_FISH);
}

void AdPacing::ResetShowRewardAdsSellFish() {
    ResetDailyCount(KEY_SHOW_REWARD_ADS_SELL_FISH, KEY_TIME_SHOW_REWARD_ADS_SELL_FISH);
}

engine::DateTime AdPacing::GetTimeToResetShowRewardAdsSellFish() {
    return GetTimeToReset(KEY_TIME_SHOW_REWARD_ADS_SELL_FISH);
}

engine::DateTime AdPacing::GetTimeToResetShowPopupRemoveAds() {
    return GetTimeToReset(KEY_TIME_SHOW_POPUP_REMOVE_ADS);
}

int AdPacing::CountShowPopupRemoveAds() {
    return LoadDataInt(KEY_COUNT_SHOW_POPUP_REMOVE_ADS, 0);
}

void AdPacing::AddShowPopupRemoveAds() {
    AddToCount(KEY_COUNT_SHOW_POPUP_REMOVE_ADS);
}

void AdPacing::ResetCountShowPopupRemoveAds() {
    ResetDailyCount(KEY_COUNT_SHOW_POPUP_REMOVE_ADS, KEY_TIME_SHOW_POPUP_REMOVE_ADS);
}
