/*
 * Checks DateTime's calendar arithmetic against an independent day-by-day walk, then against known
 * dates, offsets and range limits. Two helpers carry most of the tests: one builds a value at
 * offset 0 from civil fields, the other compares the six clock fields of a value. The tests rely
 * on two notions of equality: the comparison operators see the UTC instant, while EqualsExact also
 * sees the offset. Failures come in two kinds, std::out_of_range when a result leaves years 1 to
 * 9999 and std::invalid_argument when a field or offset is malformed.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// The fraction is in ticks of 100 ns, so it must stay below 10'000'000. Invalid fields make
// FromCivil throw, which RejectsOutOfRange uses through this helper.
DateTime Utc(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int64_t fraction = 0) {
    return DateTime::FromCivil(y, m, d, h, mi, s, fraction, 0);
}

// The fields are those of the value's own clock, with its offset applied, so the same instant at
// two offsets needs different expectations. The fraction is not compared and must be checked
// separately.
void ExpectCivil(const DateTime& t, int y, int m, int d, int h, int mi, int s) {
    EXPECT_EQ(t.Year(), y) << t;
    EXPECT_EQ(t.Month(), m) << t;
    EXPECT_EQ(t.Day(), d) << t;
    EXPECT_EQ(t.Hour(), h) << t;
    EXPECT_EQ(t.Minute(), mi) << t;
    EXPECT_EQ(t.Second(), s) << t;
}

TEST(DateTime, CivilConversionWalksEveryDayOfYears1To9999) {
    // An independent calendar walk checks each day's fields, DayOfYear and DayOfWeek against the ticks.
    int y = 1, m = 1, d = 1, dayOfYear = 1, dayOfWeek = 1;  // 0001-01-01 was a Monday
    // Day 0 is 0001-01-01, so the integer division gives the index of the day that holds the last
    // tick.
    const int64_t lastDay = DateTime::MaxTicks / DateTime::TicksPerDay;
    for (int64_t days = 0; days <= lastDay; ++days) {
        ASSERT_EQ(DateTime::DaysFromCivil(y, m, d), days) << y << '-' << m << '-' << d;
        int cy, cm, cd;
        DateTime::CivilFromDays(days, cy, cm, cd);
        ASSERT_TRUE(cy == y && cm == m && cd == d) << days;
        // The two conversions are checked for each day, the costlier field checks only for a
        // sample. 997 leaves remainder 3 when divided by 7, so successive samples move through the
        // weekdays instead of repeating one. The last day is added because the stride need not
        // land on it.
        if (days % 997 == 0 || days == lastDay) {
            const DateTime t =
                DateTime::FromUtcTicks(days * DateTime::TicksPerDay + 12 * DateTime::TicksPerHour);
            ExpectCivil(t, y, m, d, 12, 0, 0);
            ASSERT_EQ(t.DayOfYear(), dayOfYear);
            ASSERT_EQ(t.DayOfWeek(), dayOfWeek);
            ASSERT_TRUE(Utc(y, m, d, 12).EqualsExact(t));
        }
        // The walk's counters advance without asking DateTime, except for the month length.
        // Weekdays run from 0 for Sunday to 6 for Saturday.
        dayOfWeek = (dayOfWeek + 1) % 7;
        ++dayOfYear;
        // The day is raised before the comparison: after 28 February of year 1, d becomes 29,
        // exceeds 28 and turns into 1 March.
        if (++d > DateTime::DaysInMonth(y, m)) {
            d = 1;
            // dayOfYear was already raised above, so a new year has to set it back to 1 here.
            if (++m > 12) m = 1, ++y, dayOfYear = 1;
        }
    }
    // The loop steps once past the last day, so ending in year 10000 shows that the last day was
    // 9999-12-31.
    EXPECT_EQ(y, 10000);
    // DaysFromCivil takes year 10000 although no DateTime can hold it, and the largest tick is the
    // one just before that midnight.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime::DaysFromCivil(10000, 1, 1) * DateTime::TicksPerDay - 1);
}

TEST(DateTime, KnownAnchors) {
    EXPECT_EQ(Utc(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(Utc(2000, 1, 1).Ticks(), 630'822'816'000'000'000);  // .NET new DateTime(2000,1,1).Ticks
    EXPECT_EQ(Utc(2000, 1, 1).DayOfWeek(), 6);                    // Saturday
    EXPECT_EQ(Utc(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(Utc(2023, 12, 31).DayOfYear(), 365);
    // 31 days of January and 29 of February put 1 March on day 61 of a leap year.
    EXPECT_EQ(Utc(2024, 3, 1).DayOfYear(), 61);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28);
    // A month that does not exist gives length 0 rather than an exception.
    EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
    const DateTime t = Utc(2026, 12, 26, 9, 42, 11, 1'234'567);
    ExpectCivil(t, 2026, 12, 26, 9, 42, 11);
    EXPECT_EQ(t.FractionTicks(), 1'234'567);
    // Milliseconds are cut, not rounded: 1'234'567 ticks at 10'000 per millisecond give 123.
    EXPECT_EQ(t.Millisecond(), 123);
}

TEST(DateTime, ArithmeticAcrossMidnightMonthAndYearEnds) {
    ExpectCivil(Utc(2026, 12, 31, 23, 59, 59, 5'000'000).AddSeconds(0.5), 2027, 1, 1, 0, 0, 0);
    EXPECT_EQ(Utc(2026, 12, 31, 23, 59, 59, 5'000'000).AddSeconds(0.5).DayOfYear(), 1);
    // 0.0000001 s is exactly one tick, the smallest step back over a year's end.
    ExpectCivil(Utc(2027, 1, 1).AddSeconds(-0.0000001), 2026, 12, 31, 23, 59, 59);
    ExpectCivil(Utc(2024, 2, 28, 23).AddHours(1), 2024, 2, 29, 0, 0, 0);
    ExpectCivil(Utc(2024, 2, 28, 6).AddDays(2), 2024, 3, 1, 6, 0, 0);
    ExpectCivil(Utc(2023, 2, 28, 6).AddDays(1), 2023, 3, 1, 6, 0, 0);
    ExpectCivil(Utc(2026, 4, 30, 22, 30).AddMinutes(90), 2026, 5, 1, 0, 0, 0);
    ExpectCivil(Utc(2026, 1, 1, 8).AddDays(-1), 2025, 12, 31, 8, 0, 0);
    ExpectCivil(Utc(2026, 3, 1).AddDays(-1), 2026, 2, 28, 0, 0, 0);
    ExpectCivil(Utc(2026, 1, 1).AddDays(365), 2027, 1, 1, 0, 0, 0);
    ExpectCivil(Utc(2024, 1, 1).AddDays(365), 2024, 12, 31, 0, 0, 0);

    // Seconds round to the nearest tick.
    EXPECT_EQ(Utc(2026, 1, 1).AddSeconds(0.1234567).FractionTicks(), 1'234'567);
    // 0.00000004 s is 0.4 tick and becomes 0, while 0.00000006 s on the next line is 0.6 tick and
    // becomes 1.
    EXPECT_EQ(Utc(2026, 1, 1).AddSeconds(0.00000004).FractionTicks(), 0);
    EXPECT_EQ(Utc(2026, 1, 1).AddSeconds(0.00000006).FractionTicks(), 1);
    // A day and a quarter second is 86'400.25 times 10'000'000 ticks, so the fraction must survive
    // beside a large whole part.
    EXPECT_EQ((Utc(2026, 1, 1).AddSeconds(86'400.25) - Utc(2026, 1, 1)).Ticks, 864'002'500'000);

    // Differences are of UTC instants.
    EXPECT_EQ((Utc(2025, 1, 1) - Utc(2024, 1, 1)).TotalDays(), 366.0);
    EXPECT_EQ((Utc(2024, 1, 1) - Utc(2025, 1, 1)).TotalDays(), -366.0);
    EXPECT_EQ((Utc(2026, 5, 1, 0, 0, 1) - Utc(2026, 4, 30, 23, 59, 59)).TotalSeconds(), 2.0);
    const DateTime hanoi = DateTime::FromCivil(2026, 7, 1, 0, 15, 0, 0, 420);
    // 00:15 on 1 July at +07:00 is 17:15 UTC on 30 June, 15 minutes after the other operand.
    EXPECT_EQ((hanoi - Utc(2026, 6, 30, 17)).TotalMinutes(), 15.0);
    EXPECT_EQ((hanoi + TimeSpan::FromHours(1.5) - hanoi).TotalHours(), 1.5);
    // EqualsExact is needed here to show that subtracting a span keeps the offset.
    EXPECT_TRUE((hanoi - TimeSpan::FromDays(1)).EqualsExact(hanoi.AddDays(-1)));
}

TEST(DateTime, OffsetsKeepTheInstantAndMoveTheClock) {
    // 23:30 in Hanoi (+07:00) on 30 June is 16:30 UTC; 45 minutes later the Hanoi clock has crossed midnight.
    const DateTime hanoi = DateTime::FromCivil(2026, 6, 30, 23, 30, 0, 0, 420);
    EXPECT_EQ(hanoi.OffsetMinutes(), 420);
    EXPECT_EQ(hanoi.UtcTicks(), Utc(2026, 6, 30, 16, 30).Ticks());
    // Ticks counts on the value's own clock and UtcTicks on the UTC one, so they differ by the
    // offset.
    EXPECT_EQ(hanoi.Ticks() - hanoi.UtcTicks(), 420 * DateTime::TicksPerMinute);
    const DateTime later = hanoi.AddMinutes(45);
    ExpectCivil(later, 2026, 7, 1, 0, 15, 0);
    EXPECT_EQ(later.OffsetMinutes(), 420);
    ExpectCivil(later.ToUniversal(), 2026, 6, 30, 17, 15, 0);
    EXPECT_EQ(later.ToUniversal().OffsetMinutes(), 0);

    // Date() is midnight on the value's own clock.
    const DateTime midnight = later.Date();
    EXPECT_TRUE(midnight.EqualsExact(DateTime::FromCivil(2026, 7, 1, 0, 0, 0, 0, 420)));
    // Midnight at +07:00 is 17:00 UTC the day before; the two are equal as instants although their
    // dates differ.
    EXPECT_EQ(midnight, Utc(2026, 6, 30, 17));
    EXPECT_TRUE(later.ToUniversal().Date().EqualsExact(Utc(2026, 6, 30)));
    EXPECT_EQ(later.TimeOfDay().TotalMinutes(), 15.0);

    // The offset is -330 minutes, so 03:00 UTC on 1 January reads 21:30 on 31 December, day 365 of
    // the year before.
    const DateTime newYork = Utc(2027, 1, 1, 3).ToOffset(-330);
    ExpectCivil(newYork, 2026, 12, 31, 21, 30, 0);
    EXPECT_EQ(newYork.DayOfYear(), 365);

    // Comparisons see the instant; EqualsExact also sees the offset.
    EXPECT_EQ(newYork, Utc(2027, 1, 1, 3));
    EXPECT_FALSE(newYork.EqualsExact(Utc(2027, 1, 1, 3)));
    EXPECT_LT(hanoi, Utc(2026, 6, 30, 20));  // its clock reads 23:30, but the instant is 16:30 UTC
    EXPECT_GT(hanoi, Utc(2026, 6, 30, 16));
    EXPECT_LE(hanoi, Utc(2026, 6, 30, 16, 30));
    EXPECT_NE(hanoi, Utc(2026, 6, 30, 23, 30));
}

TEST(DateTime, RejectsOutOfRange) {
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // So large a number of seconds does not fit in 64-bit ticks, and converting it unchecked would
    // be undefined behaviour, so the range has to be tested first.
    EXPECT_THROW(DateTime::MinValue().AddSeconds(1e300), std::out_of_range);
    // Years 1 to 9999 hold about 3.65 million days, so this sum passes the end.
    EXPECT_THROW(DateTime::MinValue().AddDays(4'000'000), std::out_of_range);
    EXPECT_THROW(DateTime::FromUtcTicks(0, -60), std::out_of_range);  // the clock would read year 0
    EXPECT_THROW(DateTime::FromUtcTicks(-1), std::out_of_range);
    // Offsets reach 840 minutes, or 14 hours, either way; 841 is the first one refused.
    EXPECT_THROW(Utc(2026, 1, 1).ToOffset(841), std::invalid_argument);
    EXPECT_THROW(Utc(2026, 2, 29), std::invalid_argument);
    EXPECT_THROW(Utc(2026, 1, 1, 24), std::invalid_argument);
    EXPECT_THROW(Utc(2026, 1, 1, 0, 0, 0, DateTime::TicksPerSecond), std::invalid_argument);
    // TryFromCivil reports bad fields with an empty optional where FromCivil throws.
    EXPECT_FALSE(DateTime::TryFromCivil(10000, 1, 1, 0, 0, 0, 0, 0).has_value());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(0), DateTime::MaxValue());
    ExpectCivil(DateTime::MaxValue(), 9999, 12, 31, 23, 59, 59);
    ExpectCivil(DateTime::MinValue(), 1, 1, 1, 0, 0, 0);
}

}  // namespace
}  // namespace engine
