/*
 * Runs DataGame against a clock that the tests move by hand and a key-value store that they
 * inspect directly. Most tests follow one path: set the clock or plant a raw value under a key,
 * call DataGame, then check both its answer and what the store and the log now hold. Frame plays
 * the per-frame reset step, so the daily counters can be taken across midnight tick by tick. A
 * second DataGame over the same store stands for the next run and shows which state is saved and
 * which lives in memory. Key names and date texts are compared literally, so changing one in
 * DataGame breaks these tests and existing saves alike.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/Services/DataGame.h"
#include "data/Services/IDataRod.h"
#include "engine/time/Iso8601.h"
#include "framework/Services/ServiceLocator.h"
#include "support/FakeDataRod.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// The offset is given in minutes, so seven hours east of UTC is 420.
constexpr int kPlus7 = 7 * 60;

// Month and day count from 1 and the time defaults to midnight, so Utc(2026, 3, 11) is the very
// instant at which a reset falls due.
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromCivil(year, month, day, hour, minute, second);
}

// The start time puts the UTC date and the local date on different days. A reset worked out from
// the local date would be due at the end of 11 March instead of its start, and the tests would
// notice.
class GameStateTest : public data_test::DataFixture {
protected:
    GameStateTest() {
        // 03:30 on 11 March on the local clock, still 10 March in UTC.
        clock.Set(Utc(2026, 3, 10, 20, 30));
        clock.SetLocalOffsetMinutes(kPlus7);
    }

    // What the start-up object does every frame.
    void Frame() {
        // Asking for the reset time is not a pure read: with nothing stored, it computes the
        // instant and writes it. A frame on an empty store therefore fixes both reset times. Each
        // counter is reset at most once per call, however long ago its instant passed.
        if (clock.LocalNow() >= game.GetTimeToResetShowRewardAdsSellFish()) game.ResetShowRewardAdsSellFish();
        if (clock.LocalNow() >= game.GetTimeToResetShowPopupRemoveAds()) game.ResetCountShowPopupRemoveAds();
    }

    // Registers a fake rod service with the given number of rods and the ids that are locked. The
    // table test calls it once per case, so a later registration has to take the place of the
    // earlier one.
    void UseRods(int total, std::set<int> locked) {
        auto rods = std::make_shared<testing_support::FakeDataRod>();
        rods->total = total;
        rods->locked = std::move(locked);
        ServiceLocator::Register<IDataRod>(std::shared_ptr<IDataRod>(rods));
    }

    DataGame game;
};

// The two counters that reset at midnight UTC.
struct DailyCounter {
    // One row describes one counter by its two store keys, a call that raises the count by one,
    // and a call that reads the reset time and stores it when it is absent.
    const char* countKey;
    const char* timeKey;
    std::function<void(DataGame&)> add;
    std::function<DateTime(DataGame&)> resetTime;
};

// Both counters must obey the same rules, so the tests loop over this table. It is a static local,
// built on first use, which keeps the returned reference valid.
const std::vector<DailyCounter>& DailyCounters() {
    static const std::vector<DailyCounter> counters = {
        {"KEY_SHOW_REWARD_ADS_SELL_FISH", "KEY_TIME_SHOW_REWARD_ADS_SELL_FISH",
         [](DataGame& g) { g.SetShowRewardAdsSellFish(); },
         [](DataGame& g) { return g.GetTimeToResetShowRewardAdsSellFish(); }},
        {"KEY_COUNT_SHOW_POPUP_REMOVE_ADS", "KEY_TIME_SHOW_POPUP_REMOVE_ADS",
         [](DataGame& g) { g.AddShowPopupRemoveAds(); },
         [](DataGame& g) { return g.GetTimeToResetShowPopupRemoveAds(); }},
    };
    return counters;
}

TEST_F(GameStateTest, FreshInstall) {
    // The ads flag is a static member of DataGame and so does not start afresh with the instance.
    // The check loads it from the empty store before it is read.
    game.CheckRemoveAds();
    EXPECT_FALSE(game.IsRemovedAds());
    EXPECT_TRUE(game.CanShowRateUs());
    EXPECT_FALSE(game.IsRatedUs());
    EXPECT_TRUE(game.isFirstTimeShowRateUs());
    EXPECT_TRUE(game.IsFirstSessionPlay());
    EXPECT_TRUE(game.GetIsFirstTimeGotFish());
    EXPECT_EQ(game.LoadCurrentCharacter(), 0);
    EXPECT_EQ(game.LoadCurrentRod(), 0);
    EXPECT_EQ(game.GetCurrentMap(), 0);
    EXPECT_EQ(game.GetTotalFishBite(), 0);
    EXPECT_EQ(game.GetNumberBigFish(), 0);
    EXPECT_EQ(game.CountShowPopupRemoveAds(), 0);
    EXPECT_TRUE(game.CanShowRewardAdsSellFish());
    EXPECT_EQ(game.GetLastDayClaim(), DailyRewardDay::Day1);
    EXPECT_FALSE(game.IsInitialLoadGamePlay());
    EXPECT_FALSE(game.IsTryUseRod());
    EXPECT_FALSE(game.GetIsFishing());
    EXPECT_FALSE(game.HasShowPopupRate());
    // With no date stored, both rate-us dates read as the present moment, and neither read stores
    // it.
    EXPECT_EQ(game.GetLastestTimeShowRateUs(), clock.UtcNow());
    EXPECT_EQ(game.GetFirstTimeShowRate(), clock.UtcNow());
    EXPECT_EQ(store.Size(), 0u) << "reading the fresh state writes nothing";

    // Unlike the queries above, this one writes: the first call records the instant from which the
    // first day is counted. It has to come after the check that the store is empty.
    EXPECT_TRUE(game.IsFirstDayPlay());
    EXPECT_EQ(store.GetString("FirstDayPlay"), "2026-03-10T20:30:00.0000000Z");
}

TEST_F(GameStateTest, FirstResetTimeIsNextMidnightUtcStoredOnce) {
    for (const DailyCounter& counter : DailyCounters()) {
        SCOPED_TRACE(counter.timeKey);
        // Local midnight has already passed (03:30 local); the reset follows the UTC date.
        EXPECT_EQ(counter.resetTime(game), Utc(2026, 3, 11));
        EXPECT_EQ(store.GetString(counter.timeKey), "2026-03-11T00:00:00.0000000Z");
        clock.Advance(TimeSpan::FromDays(5));
        EXPECT_EQ(counter.resetTime(game), Utc(2026, 3, 11)) << "a stored instant is returned as is";
        // The next counter has nothing stored yet, so the clock must be back on 10 March for its
        // first reset time to be 11 March again.
        clock.Set(Utc(2026, 3, 10, 20, 30));
    }

    // On the last day of the calendar there is no next midnight.
    clock.Set(Utc(9999, 12, 31, 12));
    // The stored instant still wins here, so no new midnight has to be computed in the year 9999.
    EXPECT_EQ(game.GetTimeToResetShowPopupRemoveAds(), Utc(2026, 3, 11));
    // Without the key the next midnight must be worked out from 31 December 9999. That lies beyond
    // the calendar, and the largest DateTime is returned instead of an overflow.
    store.DeleteKey("KEY_TIME_SHOW_POPUP_REMOVE_ADS");
    EXPECT_EQ(game.GetTimeToResetShowPopupRemoveAds(), DateTime::MaxValue());
}

TEST_F(GameStateTest, CountersResetAtMidnightUtcAndAreWrittenOnTheLocalClock) {
    for (const DailyCounter& counter : DailyCounters()) {
        SCOPED_TRACE(counter.countKey);
        // Frame serves both counters, so the first pass also moves the second counter's reset time
        // on to 13 March. Left in the store, it would keep the second pass from resetting on 11
        // March.
        store.DeleteAll();
        clock.Set(Utc(2026, 3, 10, 20, 30));
        for (int i = 0; i < 3; ++i) counter.add(game);
        // By the end of this frame the reset time is stored as 11 March, midnight UTC, while the
        // clock is still before it.
        Frame();
        EXPECT_EQ(store.GetInt(counter.countKey), 3);

        clock.Set(Utc(2026, 3, 11).AddTicks(-1));
        Frame();
        EXPECT_EQ(store.GetInt(counter.countKey), 3) << "one tick before midnight UTC";

        // The comparison in Frame is greater-or-equal, so the count falls on the exact instant and
        // not one tick later.
        clock.Set(Utc(2026, 3, 11));
        Frame();
        EXPECT_EQ(store.GetInt(counter.countKey), 0);
        // A reset writes the new instant on the local clock, whereas the first computation writes
        // it in UTC. Midnight UTC on 12 March is 07:00 at +07:00, so the text differs in form but
        // names the right moment.
        EXPECT_EQ(store.GetString(counter.timeKey), "2026-03-12T07:00:00.0000000+07:00");
        EXPECT_EQ(counter.resetTime(game), Utc(2026, 3, 12));

        // The local-offset form reads as the same instant: due at midnight UTC, not at 07:00 UTC.
        counter.add(game);
        clock.Set(Utc(2026, 3, 12));
        Frame();
        EXPECT_EQ(store.GetInt(counter.countKey), 0);
        EXPECT_EQ(store.GetString(counter.timeKey), "2026-03-13T07:00:00.0000000+07:00");
    }
}

TEST_F(GameStateTest, AfterAnAbsenceTheCountResetsOncePerFrameUntilTheInstantIsAhead) {
    clock.Set(Utc(2026, 3, 10, 8, 0));
    // The instant is planted more than three days behind the clock, as if the game had not been
    // opened since.
    for (const DailyCounter& counter : DailyCounters())
        store.SetString(counter.timeKey, "2026-03-07T00:00:00.0000000Z");

    // Each reset moves the instant one day on from the stored one, not from the present. From 7
    // March it goes to 8, 9, 10 and then 11. Midnight on 10 March is still behind 08:00, so a
    // fourth reset is needed before the instant lies ahead.
    const std::vector<DateTime> expected = {Utc(2026, 3, 8), Utc(2026, 3, 9), Utc(2026, 3, 10),
                                            Utc(2026, 3, 11)};
    for (const DateTime& instant : expected) {
        // Counting up before each frame makes the reset visible, since a count already at zero
        // would look the same either way.
        for (const DailyCounter& counter : DailyCounters()) counter.add(game);
        Frame();
        for (const DailyCounter& counter : DailyCounters()) {
            EXPECT_EQ(store.GetInt(counter.countKey), 0) << counter.countKey;
            EXPECT_EQ(counter.resetTime(game), instant) << counter.timeKey;
        }
    }
    // The instant is now 11 March and the clock still shows 10 March, so this count survives the
    // frame.
    for (const DailyCounter& counter : DailyCounters()) counter.add(game);
    Frame();
    for (const DailyCounter& counter : DailyCounters()) {
        EXPECT_EQ(store.GetInt(counter.countKey), 1) << "fifth frame: " << counter.countKey;
        EXPECT_EQ(counter.resetTime(game), Utc(2026, 3, 11));
    }
}

TEST_F(GameStateTest, UnreadableResetTimeIsLoggedAndRestartsAtNextMidnightUtc) {
    // Several of these are near misses: a date without a time, a month 13, extra text after a
    // valid instant, and a space where the T belongs. The reader must refuse them whole and not
    // salvage a part.
    const std::vector<std::string> texts = {"",
                                            "tomorrow",
                                            "2026-03-10",
                                            "2026-13-01T00:00:00.0000000Z",
                                            "2026-03-10T00:00:00.0000000Z junk",
                                            "2026-03-10 00:00:00.0000000Z"};
    for (const DailyCounter& counter : DailyCounters()) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(counter.timeKey) + " = \"" + text + "\"");
            log().Clear();
            store.SetInt(counter.countKey, 4);
            store.SetString(counter.timeKey, text);
            // An unreadable text is replaced by the next midnight after now, just as if nothing
            // were stored. It is not treated as overdue, which would wipe the count at once.
            EXPECT_EQ(counter.resetTime(game), Utc(2026, 3, 11));
            EXPECT_EQ(store.GetString(counter.timeKey), "2026-03-11T00:00:00.0000000Z");
            EXPECT_EQ(store.GetInt(counter.countKey), 4) << "the count waits for the new instant";
            EXPECT_TRUE(log().Contains(engine::LogLevel::Error, counter.timeKey));
        }
        // A number where a date belongs.
        store.SetInt(counter.timeKey, 20260310);
        EXPECT_EQ(counter.resetTime(game), Utc(2026, 3, 11));
    }

    // The reset itself, from an unreadable instant and from one at the end of the calendar.
    for (const std::string& text : {std::string("garbage"), std::string("9999-12-31T00:00:00.0000000Z")}) {
        SCOPED_TRACE(text);
        store.SetString("KEY_TIME_SHOW_POPUP_REMOVE_ADS", text);
        store.SetInt("KEY_COUNT_SHOW_POPUP_REMOVE_ADS", 2);
        // A reset normally adds a day to the stored instant. Garbage gives no base to add to, and
        // 31 December 9999 has no following day, so both fall back to the next midnight counted
        // from the clock.
        game.ResetCountShowPopupRemoveAds();
        EXPECT_EQ(game.CountShowPopupRemoveAds(), 0);
        // The fallback writes the UTC form, ending in Z, and not the local form of an ordinary
        // reset.
        EXPECT_EQ(store.GetString("KEY_TIME_SHOW_POPUP_REMOVE_ADS"), "2026-03-11T00:00:00.0000000Z");
    }
}

TEST_F(GameStateTest, SellFishAdsAllowedForCountsZeroToFourUntilTheReset) {
    // The question is asked before each count, so it is answered for 0, 1, 2, 3 and 4. The fifth
    // call brings the count to 5, which is refused.
    for (int count = 0; count < 5; ++count) {
        EXPECT_TRUE(game.CanShowRewardAdsSellFish()) << count;
        game.SetShowRewardAdsSellFish();
    }
    EXPECT_FALSE(game.CanShowRewardAdsSellFish());
    // A frame has to run before midnight so that the reset time is fixed at 11 March. First asked
    // for at midnight itself, it would be 12 March and the count would stay.
    Frame();
    clock.Set(Utc(2026, 3, 11).AddTicks(-1));
    Frame();
    EXPECT_FALSE(game.CanShowRewardAdsSellFish());
    clock.Set(Utc(2026, 3, 11));
    Frame();
    EXPECT_TRUE(game.CanShowRewardAdsSellFish());
}

TEST_F(GameStateTest, CountersSaturateAndUnreadableCountsReadAsZero) {
    struct Case {
        const char* key;
        std::function<void(DataGame&)> add;
    };
    const std::vector<Case> cases = {
        {"TOTAL_FISH_BITE", [](DataGame& g) { g.AddTotalFishBite(); }},
        {"Number_Big_Fish", [](DataGame& g) { g.AddNumberBigFish(); }},
        {"KEY_SHOW_REWARD_ADS_SELL_FISH", [](DataGame& g) { g.SetShowRewardAdsSellFish(); }},
        {"KEY_COUNT_SHOW_POPUP_REMOVE_ADS", [](DataGame& g) { g.AddShowPopupRemoveAds(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The first call reaches INT_MAX and the second must leave it there. A plain increment
        // would overflow, which is undefined for a signed int.
        store.SetInt(c.key, INT_MAX - 1);
        c.add(game);
        c.add(game);
        EXPECT_EQ(store.GetInt(c.key), INT_MAX);

        log().Clear();
        // The text is not converted, although it looks like a number. The count is taken as 0, the
        // call raises it to 1, and the log names the key.
        store.SetString(c.key, "7");
        c.add(game);
        EXPECT_EQ(store.GetInt(c.key), 1);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.key));
    }
    // A whole number in the real slot is that number; a fraction is unreadable.
    log().Clear();
    store.SetFloat("KEY_ROD", 3.0f);
    EXPECT_EQ(game.LoadCurrentRod(), 3);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "KEY_ROD"));
    store.SetFloat("KEY_ROD", 3.5f);
    EXPECT_EQ(game.LoadCurrentRod(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "KEY_ROD"));
    store.SetString("TOTAL_FISH_BITE", "12");
    EXPECT_EQ(game.GetTotalFishBite(), 0);

    // The table above left this count at 1, so there is something to clear.
    game.ResetNumberBigFish();
    EXPECT_EQ(game.GetNumberBigFish(), 0);
}

TEST_F(GameStateTest, FlagsTestTheirOwnRule) {
    struct Case {
        const char* key;
        int stored;
        std::function<bool(DataGame&)> read;
        bool expected;
    };
    // The value 2 separates two rules. The first-session, first-fish and mission flags read it as
    // false, while RateUs and FirstShowRateUs read it as true. Folding the readers into one shared
    // test would change the answer for one group.
    const std::vector<Case> cases = {
        {"FirstSessionPlay", 2, [](DataGame& g) { return g.IsFirstSessionPlay(); }, false},
        {"FirstTimeGotFish", 2, [](DataGame& g) { return g.GetIsFirstTimeGotFish(); }, false},
        {"MISSION_CLAIMED_m7", 2, [](DataGame& g) { return g.IsClaimedFromMission("m7"); }, false},
        {"MISSION_CLAIMED_m7", 1, [](DataGame& g) { return g.IsClaimedFromMission("m7"); }, true},
        {"RateUs", 2, [](DataGame& g) { return g.IsRatedUs(); }, true},
        {"FirstShowRateUs", 2, [](DataGame& g) { return g.isFirstTimeShowRateUs(); }, true},
        {"FirstShowRateUs", 0, [](DataGame& g) { return g.isFirstTimeShowRateUs(); }, false},
    };
    for (const Case& c : cases) {
        store.SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(game), c.expected) << c.key << " = " << c.stored;
    }

    // A text where a flag belongs reads as the flag's default.
    store.SetString("FirstSessionPlay", "0");
    // The default of this flag is true. Had the text been parsed as the number 0, the answer would
    // be false.
    EXPECT_TRUE(game.IsFirstSessionPlay());
}

TEST_F(GameStateTest, FirstTimeFlagsAndMissionClaimsAreCleared) {
    game.MarkFirstSessionPlay();
    game.MarkFirstTimeGetFish();
    game.MarkClaimedFromMission("river-01");
    EXPECT_FALSE(game.IsFirstSessionPlay());
    EXPECT_FALSE(game.GetIsFirstTimeGotFish());
    // The fallback of -1 tells a stored 0 from a missing key, which would otherwise look the same.
    EXPECT_EQ(store.GetInt("FirstSessionPlay", -1), 0);
    EXPECT_EQ(store.GetInt("FirstTimeGotFish", -1), 0);
    EXPECT_EQ(store.GetInt("MISSION_CLAIMED_river-01"), 1);
    EXPECT_TRUE(game.IsClaimedFromMission("river-01"));
    // This id is a prefix of the claimed one, so a claim must match the whole id.
    EXPECT_FALSE(game.IsClaimedFromMission("river-0"));

    game.MarkLastDayClaim(DailyRewardDay::Day4);
    // The day is saved as its number, so renumbering the enumerators would change the meaning of
    // existing saves.
    EXPECT_EQ(store.GetInt("LastDayClaim"), 4);
    EXPECT_EQ(game.GetLastDayClaim(), DailyRewardDay::Day4);
}

TEST_F(GameStateTest, RateUsWindowRunsThreeDaysFromTheFirstDisplay) {
    const DateTime first = clock.UtcNow();
    // One call records the display in four places: the last date, the first date, the stored
    // first-show flag and a mark in memory.
    game.MarkLastTimeShowRateUs();
    EXPECT_EQ(store.GetString("KEY_LAST_TIME_SHOW_RATE_US"), "2026-03-10T20:30:00.0000000Z");
    EXPECT_EQ(store.GetString("KEY_FIRST_LAST_TIME_SHOW_RATE_US"), "2026-03-10T20:30:00.0000000Z");
    EXPECT_EQ(store.GetInt("FirstShowRateUs", -1), 0);
    EXPECT_TRUE(game.HasShowPopupRate());

    // The second display moves the last date to T + 24 h. The window is still measured from the
    // first one, so repeated displays do not prolong it.
    clock.Advance(TimeSpan::FromHours(24));
    game.MarkLastTimeShowRateUs();
    EXPECT_EQ(game.GetLastestTimeShowRateUs(), first + TimeSpan::FromHours(24));
    EXPECT_EQ(game.GetFirstTimeShowRate(), first) << "the first display is kept";

    // The limit of 72 hours is inclusive: T + 72 h is allowed and T + 73 h is not.
    const struct {
        double hours;
        bool expected;
    } cases[] = {{71, true}, {72, true}, {73, false}, {23, false}};
    for (const auto& c : cases) {
        clock.Set(first + TimeSpan::FromHours(c.hours));
        EXPECT_EQ(game.CanShowRateUs(), c.expected) << "T + " << c.hours << " h";
    }
    // T + 23 h is before the last display at T + 24 h: the clock was set back.

    clock.Set(first + TimeSpan::FromHours(30));
    EXPECT_TRUE(game.CanShowRateUs());
    game.MarkRated();
    EXPECT_EQ(store.GetInt("RateUs"), 1);
    EXPECT_FALSE(game.CanShowRateUs());
}

TEST_F(GameStateTest, UnreadableRateUsDatesCountAsNow) {
    game.MarkLastTimeShowRateUs();
    // After 100 days the three-day window is long closed, so the popup can return only if the
    // first date is read differently.
    clock.Advance(TimeSpan::FromDays(100));
    EXPECT_FALSE(game.CanShowRateUs());

    store.SetString("KEY_FIRST_LAST_TIME_SHOW_RATE_US", "not a date");
    // The damaged first date counts as now, which opens the window again. The last display is 100
    // days back and does not stand in the way.
    EXPECT_TRUE(game.CanShowRateUs());
    EXPECT_EQ(game.GetFirstTimeShowRate(), clock.UtcNow());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "KEY_FIRST_LAST_TIME_SHOW_RATE_US"));

    // A last display in the future would block the popup; unreadable, it is now.
    store.SetString("KEY_LAST_TIME_SHOW_RATE_US", "2999-01-01T00:00:00.0000000Z");
    EXPECT_FALSE(game.CanShowRateUs());
    store.SetInt("KEY_LAST_TIME_SHOW_RATE_US", 5);
    EXPECT_TRUE(game.CanShowRateUs());
    EXPECT_EQ(game.GetLastestTimeShowRateUs(), clock.UtcNow());
}

TEST_F(GameStateTest, FirstDayLastsTwentyFourHoursFromTheFirstQuery) {
    const DateTime first = clock.UtcNow();
    EXPECT_TRUE(game.IsFirstDayPlay());
    const std::string stored = store.GetString("FirstDayPlay");

    clock.Set(first + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
    EXPECT_TRUE(game.IsFirstDayPlay());
    // The first day excludes its end: at 23 h 59 min it still runs, at exactly 24 h it is over.
    clock.Set(first + TimeSpan::FromHours(24));
    EXPECT_FALSE(game.IsFirstDayPlay());
    EXPECT_EQ(store.GetString("FirstDayPlay"), stored) << "written once";

    // Written with an offset, it reads as the same instant.
    store.SetString("FirstDayPlay", "2026-03-11T03:30:00.0000000+07:00");
    clock.Set(first + TimeSpan::FromHours(23));
    EXPECT_TRUE(game.IsFirstDayPlay());
    // If the offset were ignored, 03:30 would be taken as UTC and the day would start seven hours
    // late. T + 24.5 h would then be only 17.5 h in and wrongly count as the first day.
    clock.Set(first + TimeSpan::FromHours(24.5));
    EXPECT_FALSE(game.IsFirstDayPlay());
}

TEST_F(GameStateTest, UnreadableFirstDayIsNotTheFirstDayAndIsKept) {
    // The second text has the right shape but names 30 February, so the calendar is checked as
    // well as the format. Unlike a reset time, the text is left in place, and the player is not
    // given a new first day.
    for (const std::string& text : {std::string("yesterday"), std::string("2026-02-30T00:00:00.0000000Z")}) {
        log().Clear();
        store.SetString("FirstDayPlay", text);
        EXPECT_FALSE(game.IsFirstDayPlay()) << text;
        EXPECT_EQ(store.GetString("FirstDayPlay"), text);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "FirstDayPlay")) << text;
    }
    store.SetInt("FirstDayPlay", 1);
    EXPECT_FALSE(game.IsFirstDayPlay());
    EXPECT_EQ(store.GetInt("FirstDayPlay"), 1);

    store.SetString("FirstDayPlay", "");
    EXPECT_TRUE(game.IsFirstDayPlay()) << "an empty text is the default";
    EXPECT_EQ(store.GetString("FirstDayPlay"), "2026-03-10T20:30:00.0000000Z");
}

TEST_F(GameStateTest, RemoveAdsIsHeldInMemoryFromTheStartUpCheck) {
    store.SetInt("RemoveAds", 1);
    EXPECT_FALSE(game.IsRemovedAds()) << "not read until the check";
    game.CheckRemoveAds();
    EXPECT_TRUE(game.IsRemovedAds());
    EXPECT_TRUE(DataGame::IsRemoveAds);

    store.SetInt("RemoveAds", 0);
    // The store has changed but the value in memory has not, and it holds until the next check.
    EXPECT_TRUE(game.IsRemovedAds());
    game.CheckRemoveAds();
    EXPECT_FALSE(game.IsRemovedAds());

    // This sets the value in memory and the store together, so no further check is needed.
    game.MarkRemoveAds();
    EXPECT_TRUE(DataGame::IsRemoveAds) << "a purchase counts at once";
    EXPECT_EQ(store.GetInt("RemoveAds"), 1);
}

TEST_F(GameStateTest, SelectionEventsFollowTheStoreWrite) {
    std::vector<std::string> seen;
    // The handlers read the selection back through the getters. An event raised before its write
    // would therefore record the old number.
    game.OnChangeCharacter.Add(
        [&] { seen.push_back("character " + std::to_string(game.LoadCurrentCharacter())); });
    game.OnChangeRod.Add([&] { seen.push_back("rod " + std::to_string(game.LoadCurrentRod())); });

    game.SaveCurrentCharacter(4);
    game.SaveCurrentRod(6);
    // Choosing a map raises neither event, so it leaves no entry in the list.
    game.SetCurrentMap(2);
    game.SetTryUseRod(9);
    // Ending the trial of rod 9 brings back the saved rod 6. The second call has no trial to end
    // but raises the event all the same, hence the repeated last entry.
    game.CancelTryUseRod();
    game.CancelTryUseRod();

    EXPECT_EQ(seen, (std::vector<std::string>{"character 4", "rod 6", "rod 9", "rod 6", "rod 6"}));
    EXPECT_EQ(store.GetInt("KEY_CHARACTER"), 4);
    EXPECT_EQ(store.GetInt("Current_Map"), 2);
    EXPECT_EQ(game.GetCurrentMap(), 2);
}

TEST_F(GameStateTest, TrialRodIsLentInMemoryOnly) {
    game.SaveCurrentRod(3);
    game.SetTryUseRod(8);
    EXPECT_TRUE(game.IsTryUseRod());
    EXPECT_EQ(game.LoadCurrentRod(), 8);
    EXPECT_EQ(store.GetInt("KEY_ROD"), 3);

    int rodEvents = 0;
    game.OnChangeRod.Add([&] { ++rodEvents; });
    // Saving during a trial writes the store and raises the event, yet the lent rod 8 stays in use
    // until the trial is cancelled.
    game.SaveCurrentRod(2);
    EXPECT_EQ(rodEvents, 1);
    EXPECT_EQ(store.GetInt("KEY_ROD"), 2);
    EXPECT_EQ(game.LoadCurrentRod(), 8);

    // A new instance over the same store knows nothing of the trial and finds the rod saved last.
    DataGame nextRun;
    EXPECT_FALSE(nextRun.IsTryUseRod());
    EXPECT_EQ(nextRun.LoadCurrentRod(), 2);

    game.CancelTryUseRod();
    EXPECT_FALSE(game.IsTryUseRod());
    EXPECT_EQ(game.LoadCurrentRod(), 2);
}

TEST_F(GameStateTest, TrialRodIsChosenAmongTheLockedRodsFromTheCurrentOne) {
    struct Case {
        // The saved rod is the lower bound of the search. Where no trial is offered, choices holds
        // just that rod.
        int current;
        std::set<int> locked;
        bool offer;
        std::set<int> choices;
    };
    // In these cases an offer takes at least two locked rods at or above the current one. With rod
    // 3 in use and only 8 locked there is no offer and 3 is returned; with 8 in use and 8 and 9
    // locked, either may come.
    const std::vector<Case> cases = {
        {3, {5, 8}, true, {5, 8}}, {3, {1, 5, 8}, true, {5, 8}},  // rods below the current one do not count
        {3, {3, 8}, true, {3, 8}},                                // the current rod counts when it is locked
        {3, {8}, false, {3}},      {3, {}, false, {3}},          {9, {9}, false, {9}},
        {8, {8, 9}, true, {8, 9}}, {12, {5, 8}, false, {12}},  // beyond the last rod
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("current " + std::to_string(c.current));
        UseRods(10, c.locked);
        game.SaveCurrentRod(c.current);
        EXPECT_EQ(game.CheckHasRodTryToShowPopup(), c.offer);
        std::set<int> drawn;
        // The choice is random, so it is drawn often enough to see every candidate. If two rods
        // were equally likely, missing one in 64 draws would have a chance of about 1 in 2^63.
        for (int i = 0; i < 64; ++i) drawn.insert(game.GetIdRodTryUse());
        EXPECT_EQ(drawn, c.choices);
    }

    UseRods(10, {5, 8});
    game.SaveCurrentRod(3);
    game.SetTryUseRod(5);
    EXPECT_EQ(game.GetIdRodTryUse(), 5) << "no second trial while one runs";
}

TEST_F(GameStateTest, WithoutTheRodServiceNoTrialIsOfferedAndTheReasonIsLogged) {
    // The test means nothing if a rod service is registered, so it stops here in that case.
    ASSERT_EQ(ServiceLocator::TryGet<IDataRod>(), nullptr);
    game.SaveCurrentRod(3);
    EXPECT_FALSE(game.CheckHasRodTryToShowPopup());
    EXPECT_EQ(game.GetIdRodTryUse(), 3) << "the equipped rod stays";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[DataGame] The rod trial needs the rod service"));
    EXPECT_EQ(game.LoadCurrentRod(), 3) << "the rod itself needs no rod service";
}

TEST_F(GameStateTest, RunStateStartsAfreshWithEachInstance) {
    game.SetIsInitialLoadGamePlay(true);
    game.SetIsFishing(true);
    // This leaves a mark in memory and a flag in the store, and the new instance below must lose
    // the first and keep the second.
    game.MarkLastTimeShowRateUs();
    EXPECT_TRUE(game.IsInitialLoadGamePlay());
    EXPECT_TRUE(game.GetIsFishing());

    DataGame nextRun;
    EXPECT_FALSE(nextRun.IsInitialLoadGamePlay());
    EXPECT_FALSE(nextRun.GetIsFishing());
    EXPECT_FALSE(nextRun.HasShowPopupRate());
    EXPECT_FALSE(nextRun.isFirstTimeShowRateUs()) << "the stored flag survives";
}

}  // namespace
