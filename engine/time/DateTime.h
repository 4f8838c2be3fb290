#pragma once
// A point in civil time, after .NET's DateTimeOffset: ticks of 100 ns since 0001-01-01T00:00:00 on the
// clock of a fixed offset from UTC, plus that offset in minutes (0 for UTC). The valid range is
// 0001-01-01T00:00:00.0000000 to 9999-12-31T23:59:59.9999999, for the clock time and for the UTC instant
// alike; offsets lie within ±14:00. Operations that would leave the range throw std::out_of_range;
// invalid arguments throw std::invalid_argument. Comparisons compare the UTC instant only.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace engine {

// A signed duration in ticks of 100 ns.
struct TimeSpan {
    int64_t Ticks = 0;

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan{ticks}; }
    // Rounds to the nearest tick; throws std::out_of_range for NaN or a span beyond ±2^62 ticks.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static constexpr TimeSpan FromDays(int days) { return TimeSpan{days * TicksPerDay}; }

    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan{a.Ticks + b.Ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan{a.Ticks - b.Ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan{-a.Ticks}; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
    static constexpr int64_t TicksPerHour = TimeSpan::TicksPerHour;
    static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31T23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00
    static constexpr int MaxOffsetMinutes = 14 * 60;

    // 0001-01-01T00:00:00Z.
    constexpr DateTime() = default;

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromUtcTicks(MaxTicks); }
    // The UTC instant utcTicks seen on the clock of offsetMinutes.
    static DateTime FromUtcTicks(int64_t utcTicks, int offsetMinutes = 0);
    // The clock time `ticks` at offsetMinutes (the UTC instant is ticks - offset).
    static DateTime FromLocalTicks(int64_t ticks, int offsetMinutes);
    // A civil date and time on the clock of offsetMinutes; fractionTicks in [0, 10^7). Throws
    // std::invalid_argument for a field out of range (month 13, 30 February, hour 24, second 60, ...).
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int64_t fractionTicks = 0, int offsetMinutes = 0);
    // As FromCivil, but nullopt instead of throwing.
    static std::optional<DateTime> TryFromCivil(int year, int month, int day, int hour, int minute,
                                                int second, int64_t fractionTicks, int offsetMinutes);

    // Ticks of the clock time in this offset.
    int64_t Ticks() const { return ticks_; }
    // Ticks of the UTC instant.
    int64_t UtcTicks() const { return ticks_ - static_cast<int64_t>(offsetMinutes_) * TicksPerMinute; }
    int OffsetMinutes() const { return offsetMinutes_; }
    TimeSpan Offset() const { return TimeSpan{static_cast<int64_t>(offsetMinutes_) * TicksPerMinute}; }

    DateTime ToUniversal() const { return FromUtcTicks(UtcTicks(), 0); }
    // The same instant on the clock of another offset.
    DateTime ToOffset(int offsetMinutes) const { return FromUtcTicks(UtcTicks(), offsetMinutes); }

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan{ticks}); }
    // Rounded to the nearest tick.
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(int days) const;

    // Midnight of the same calendar day on its own clock, same offset.
    DateTime Date() const;
    // Time elapsed since that midnight.
    TimeSpan TimeOfDay() const { return TimeSpan{ticks_ % TicksPerDay}; }

    // Civil fields of the clock time in its own offset.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // Ticks past the whole second, in [0, 10^7).
    int64_t FractionTicks() const { return ticks_ % TicksPerSecond; }
    // 1 for 1 January.
    int DayOfYear() const;
    // 0 for Sunday .. 6 for Saturday, as .NET's DayOfWeek.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

    // Same clock time and same offset (operator== compares instants only).
    bool EqualsExact(const DateTime& other) const {
        return ticks_ == other.ticks_ && offsetMinutes_ == other.offsetMinutes_;
    }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.UtcTicks() == b.UtcTicks(); }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.UtcTicks() <=> b.UtcTicks();
    }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan{a.UtcTicks() - b.UtcTicks()};
    }
    friend DateTime operator+(const DateTime& a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(const DateTime& a, TimeSpan b) { return a.Add(-b); }

    static bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
    // 0 for a month out of 1..12.
    static int DaysInMonth(int year, int month);
    // Days from 0001-01-01 to the given proleptic Gregorian date (no validation).
    static int64_t DaysFromCivil(int year, int month, int day);
    // The inverse of DaysFromCivil.
    static void CivilFromDays(int64_t days, int& year, int& month, int& day);

private:
    constexpr DateTime(int64_t ticks, int offsetMinutes) : ticks_(ticks), offsetMinutes_(offsetMinutes) {}

    int64_t ticks_ = 0;
    int offsetMinutes_ = 0;
};

// Writes the round-trip ISO 8601 text with its offset (for test messages and logs).
std::ostream& operator<<(std::ostream& out, const DateTime& value);
std::ostream& operator<<(std::ostream& out, const TimeSpan& value);

}  // namespace engine
