/*
 * Checks that Iso8601 writes and reads date texts without losing the tick fraction, the offset or
 * the kind of zone. Tables of texts are run through Format, ParseWithZone and Parse, and the
 * results are compared with EqualsExact, because plain equality would overlook a wrong offset. The
 * accepted grammar is wider than the written one: Format writes seven fraction digits and a zone,
 * while parsing also takes shorter or absent fractions and an absent zone. Other deviations must
 * give an empty optional.
 */
#include "engine/time/Iso8601.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The fields after utcKind are what the text's own clock reads, not UTC; fraction is in ticks and
// offset in minutes. utcKind is also passed to Format, where true writes the Z form and false
// writes a numeric offset, even for offset 0.
struct RoundTrip {
    const char* text;
    bool utcKind;
    int year, month, day, hour, minute, second;
    int64_t fraction;
    int offset;
};

// The rows sit at limits: the first and last tick, leap days, and offsets of 14 hours either way.
// Near the ends of the calendar the sign of the offset matters: 00:00 on the first day at -00:30
// is 00:30 UTC and still in range, while a positive offset there would fall before year 1.
const RoundTrip kRoundTrips[] = {
    {"0001-01-01T00:00:00.0000000Z", true, 1, 1, 1, 0, 0, 0, 0, 0},
    {"9999-12-31T23:59:59.9999999Z", true, 9999, 12, 31, 23, 59, 59, 9'999'999, 0},
    {"2024-02-29T12:00:00.5000000Z", true, 2024, 2, 29, 12, 0, 0, 5'000'000, 0},
    {"2026-12-26T09:42:11.1234567Z", true, 2026, 12, 26, 9, 42, 11, 1'234'567, 0},
    {"2026-12-26T16:42:11.1234567+07:00", false, 2026, 12, 26, 16, 42, 11, 1'234'567, 420},
    {"2026-12-26T04:12:11.1234567-05:30", false, 2026, 12, 26, 4, 12, 11, 1'234'567, -330},
    {"2026-01-01T00:00:00.0000001+00:00", false, 2026, 1, 1, 0, 0, 0, 1, 0},
    {"2000-02-29T23:59:59.0000000+14:00", false, 2000, 2, 29, 23, 59, 59, 0, 840},
    {"1900-02-28T00:00:00.0000000-14:00", false, 1900, 2, 28, 0, 0, 0, 0, -840},
    {"0001-01-01T00:00:00.0000000-00:30", false, 1, 1, 1, 0, 0, 0, 0, -30},
    {"9999-12-31T23:59:59.9999999+00:45", false, 9999, 12, 31, 23, 59, 59, 9'999'999, 45},
};

TEST(Iso8601, RoundTripsTheTable) {
    for (const RoundTrip& row : kRoundTrips) {
        SCOPED_TRACE(row.text);
        const DateTime expected = DateTime::FromCivil(row.year, row.month, row.day, row.hour, row.minute,
                                                      row.second, row.fraction, row.offset);
        EXPECT_EQ(Iso8601::Format(expected, row.utcKind), row.text);
        auto parsed = Iso8601::ParseWithZone(row.text);
        // Stops before the optional is read, since reading an empty one is undefined behaviour.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(parsed->value.EqualsExact(expected)) << parsed->value;
        // Z and +00:00 give equal DateTimes, so only the zone tells which form the text had.
        EXPECT_EQ(parsed->zone, row.utcKind ? Iso8601::Zone::Utc : Iso8601::Zone::Offset);
        EXPECT_EQ(Iso8601::Format(parsed->value, row.utcKind), row.text);
    }
}

TEST(Iso8601, OffsetAndUtcFormsNameTheSameInstant) {
    const DateTime local = *Iso8601::Parse("2026-12-26T16:42:11.1234567+07:00");
    const DateTime west = *Iso8601::Parse("2026-12-26T04:12:11.1234567-05:30");
    const DateTime utc = *Iso8601::Parse("2026-12-26T09:42:11.1234567Z");
    // 16:42 less 7 hours and 04:12 plus 5 hours 30 minutes are both 09:42 UTC.
    EXPECT_EQ(local, utc);
    EXPECT_EQ(west, utc);
    // Asking for the UTC form converts the clock to UTC; the offset form below keeps the value's
    // own clock.
    EXPECT_EQ(Iso8601::Format(local, true), "2026-12-26T09:42:11.1234567Z");
    EXPECT_EQ(Iso8601::Format(utc, false), "2026-12-26T09:42:11.1234567+00:00");
    EXPECT_EQ(Iso8601::Format(utc.ToOffset(-330), false), "2026-12-26T04:12:11.1234567-05:30");
    // An offset that moves the clock across a day and year boundary.
    EXPECT_EQ(Iso8601::Format(*Iso8601::Parse("2026-12-31T20:00:00Z"), false),
              "2026-12-31T20:00:00.0000000+00:00");
    // 20:00 plus 7 hours is 03:00 on the next day, here also in the next year.
    EXPECT_EQ(Iso8601::Format(Iso8601::Parse("2026-12-31T20:00:00Z")->ToOffset(420), false),
              "2027-01-01T03:00:00.0000000+07:00");
}

TEST(Iso8601, ToleratesShortFractionsAndNoZone) {
    // The date and time are the same in the rows below, so a row holds only the parts that differ.
    struct Row {
        const char* text;
        int64_t fraction;
        int offset;
        Iso8601::Zone zone;
    };
    // Fraction digits count from the left, as if padded with zeros to seven: .12 is 1'200'000
    // ticks and .000001 is 10. A negative zero offset is accepted and reads as 0. Without a zone
    // the value also gets offset 0, but the zone is Unspecified, so a caller can still tell it
    // from UTC.
    const Row rows[] = {
        {"2026-12-26T09:42:11Z", 0, 0, Iso8601::Zone::Utc},
        {"2026-12-26T09:42:11.1Z", 1'000'000, 0, Iso8601::Zone::Utc},
        {"2026-12-26T09:42:11.12+07:00", 1'200'000, 420, Iso8601::Zone::Offset},
        {"2026-12-26T09:42:11.000001-05:30", 10, -330, Iso8601::Zone::Offset},
        {"2026-12-26T09:42:11.123456Z", 1'234'560, 0, Iso8601::Zone::Utc},
        {"2026-12-26T09:42:11-00:00", 0, 0, Iso8601::Zone::Offset},
        {"2026-12-26T09:42:11", 0, 0, Iso8601::Zone::Unspecified},
        {"2026-12-26T09:42:11.25", 2'500'000, 0, Iso8601::Zone::Unspecified},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        auto parsed = Iso8601::ParseWithZone(row.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(
            parsed->value.EqualsExact(DateTime::FromCivil(2026, 12, 26, 9, 42, 11, row.fraction, row.offset)))
            << parsed->value;
        EXPECT_EQ(parsed->zone, row.zone);
        // Parse must agree with ParseWithZone on the value; it merely leaves out the zone.
        ASSERT_TRUE(Iso8601::Parse(row.text).has_value());
        EXPECT_TRUE(Iso8601::Parse(row.text)->EqualsExact(parsed->value));
    }
}

TEST(Iso8601, RejectsMalformedText) {
    // The rows cover missing parts, wrong digit counts, fields out of range, wrong separators or
    // letter case, and extra text before or after. A fraction needs one to seven digits once its
    // point is written. An offset needs the form of two digits, a colon and two digits, with
    // minutes below 60 and at most 14:00 in all.
    const char* const rows[] = {
        "",
        "2026",
        "2026-12-26",
        "2026-12-26T09:42",
        "2026-12-26T09:42:1Z",
        "226-12-26T09:42:11Z",
        "2026-1-26T09:42:11Z",
        "2026-12-6T09:42:11Z",
        "2026-13-01T00:00:00Z",
        "2026-00-01T00:00:00Z",
        "2026-01-32T00:00:00Z",
        "2026-01-00T00:00:00Z",
        "2026-04-31T00:00:00Z",
        "2026-02-29T00:00:00Z",
        "2024-02-30T00:00:00Z",
        "1900-02-29T00:00:00Z",
        "0000-01-01T00:00:00Z",
        "2026-12-26T24:00:00Z",
        "2026-12-26T23:60:00Z",
        "2026-12-26T23:59:60Z",
        "2026-12-26 09:42:11Z",
        "2026-12-26t09:42:11Z",
        "2026-12-26T09:42:11z",
        "2026/12/26T09:42:11Z",
        "2026-12-26T09-42-11Z",
        " 2026-12-26T09:42:11Z",
        "+2026-12-26T09:42:11Z",
        "2026-12-26T09:42:11.Z",
        "2026-12-26T09:42:11.",
        "2026-12-26T09:42:11.12345678Z",
        "2026-12-26T09:42:11.1234567ZZ",
        "2026-12-26T09:42:11.1234567Z ",
        "2026-12-26T09:42:11.1234567Zjunk",
        "2026-12-26T09:42:11.1234567+07:00x",
        "2026-12-26T09:42:11.1234567+07:00\n",
        "2026-12-26T09:42:11.1234567+0700",
        "2026-12-26T09:42:11.1234567+7:00",
        "2026-12-26T09:42:11.1234567+07",
        "2026-12-26T09:42:11.1234567+07:0",
        "2026-12-26T09:42:11.1234567+07:60",
        "2026-12-26T09:42:11.1234567+14:01",
        "2026-12-26T09:42:11.1234567-15:00",
        "2026-12-26T09:42:11.1234567+",
        "2026-12-26T09:42:11.1234567 +07:00",
        "2026-12-2\x36T09:42:11.12a4567Z",
        "0001-01-01T00:00:00+00:01",  // the UTC instant falls before year 1
        "9999-12-31T23:59:59-00:01",  // the UTC instant falls after year 9999
    };
    for (const char* text : rows) {
        // The quotes make leading and trailing blanks visible in a failure message.
        EXPECT_FALSE(Iso8601::Parse(text).has_value()) << '"' << text << '"';
    }
    // A text cut anywhere short of a full form is malformed, except where the cut leaves a shorter valid
    // form.
    const std::string full = "2026-12-26T09:42:11.1234567+07:00";
    for (size_t length = 0; length < full.size(); ++length) {
        // Nineteen characters end after the seconds. Twenty leave a bare point, which is refused;
        // 21 to 27 keep one to seven fraction digits; from 28 on an offset has begun but is not
        // complete.
        const bool valid = length == 19 || (length >= 21 && length <= 27);
        EXPECT_EQ(Iso8601::Parse(std::string_view(full).substr(0, length)).has_value(), valid) << length;
    }
    // Text after the end of a string_view is not read.
    EXPECT_TRUE(Iso8601::Parse(std::string_view("2026-12-26T09:42:11Zjunk", 20)).has_value());
}

}  // namespace
}  // namespace engine
