/*
 * Converts between tick counts, civil dates and UTC offsets, keeping both the clock time and the
 * UTC instant in range. The factories check their input and then call the private constructor,
 * which checks nothing. Arithmetic goes through the UTC instant and back through FromUtcTicks, so
 * its results are checked again. The calendar fields are computed on demand from the day number by
 * CivilFromDays, whose inverse is DaysFromCivil.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/time/Iso8601.h"

namespace engine {

namespace {

bool InRange(int64_t ticks) {
    return ticks >= 0 && ticks <= DateTime::MaxTicks;
}

void CheckOffset(int offsetMinutes) {
    if (offsetMinutes < -DateTime::MaxOffsetMinutes || offsetMinutes > DateTime::MaxOffsetMinutes) {
        throw std::invalid_argument("DateTime: offset beyond ±14:00");
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    constexpr double limit = 4611686018427387904.0;  // 2^62
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    // The bound also keeps the cast to int64_t defined.
    if (!(ticks >= -limit && ticks <= limit)) throw std::out_of_range("TimeSpan: seconds out of range");
    return TimeSpan{static_cast<int64_t>(ticks)};
}

DateTime DateTime::FromUtcTicks(int64_t utcTicks, int offsetMinutes) {
    CheckOffset(offsetMinutes);
    if (!InRange(utcTicks)) throw std::out_of_range("DateTime: UTC ticks out of range");
    const int64_t ticks = utcTicks + static_cast<int64_t>(offsetMinutes) * TicksPerMinute;
    // A valid instant can still fall off the clock: UTC ticks 0 at offset -60 would be 23:00 on
    // the day before 0001-01-01.
    if (!InRange(ticks)) throw std::out_of_range("DateTime: clock time out of range");
    return DateTime(ticks, offsetMinutes);
}

DateTime DateTime::FromLocalTicks(int64_t ticks, int offsetMinutes) {
    CheckOffset(offsetMinutes);
    if (!InRange(ticks)) throw std::out_of_range("DateTime: clock time out of range");
    const int64_t utcTicks = ticks - static_cast<int64_t>(offsetMinutes) * TicksPerMinute;
    if (!InRange(utcTicks)) throw std::out_of_range("DateTime: UTC ticks out of range");
    return DateTime(ticks, offsetMinutes);
}

std::optional<DateTime> DateTime::TryFromCivil(int year, int month, int day, int hour, int minute, int second,
                                               int64_t fractionTicks, int offsetMinutes) {
    // The month is tested before DaysInMonth is called. 1900-02-29 fails here, as 1900 is no leap
    // year and its February has 28 days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        fractionTicks < 0 || fractionTicks >= TicksPerSecond || offsetMinutes < -MaxOffsetMinutes ||
        offsetMinutes > MaxOffsetMinutes) {
        return std::nullopt;
    }
    const int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour +
                          minute * TicksPerMinute + second * TicksPerSecond + fractionTicks;
    const int64_t utcTicks = ticks - static_cast<int64_t>(offsetMinutes) * TicksPerMinute;
    // The fields already bound the clock time, so only the instant needs a check: 0001-01-01T00:30
    // at +60 lies 30 minutes before the first UTC tick.
    if (!InRange(utcTicks)) return std::nullopt;
    return DateTime(ticks, offsetMinutes);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int64_t fractionTicks, int offsetMinutes) {
    if (auto value = TryFromCivil(year, month, day, hour, minute, second, fractionTicks, offsetMinutes)) {
        return *value;
    }
    // Reached for a bad field and also for valid fields whose UTC instant is out of range.
    throw std::invalid_argument("DateTime: invalid civil date or time");
}

DateTime DateTime::Add(TimeSpan span) const {
    const int64_t utc = UtcTicks();
    // Overflow-free bounds check: utc lies in [0, MaxTicks].
    if (span.Ticks > MaxTicks - utc || span.Ticks < -utc)
        throw std::out_of_range("DateTime: result out of range");
    return FromUtcTicks(utc + span.Ticks, offsetMinutes_);
}

DateTime DateTime::AddDays(int days) const {
    return Add(TimeSpan::FromDays(days));
}

DateTime DateTime::Date() const {
    // May throw near the lower bound: for 0001-01-01T02:00 at +60 the instant is valid, but that
    // day's midnight lies an hour before the range.
    return FromLocalTicks(ticks_ - ticks_ % TicksPerDay, offsetMinutes_);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    const int64_t days = ticks_ / TicksPerDay;
    int y, m, d;
    CivilFromDays(days, y, m, d);
    // For 2024-03-01 the difference is 31 + 29 = 60 days, giving 61.
    return static_cast<int>(days - DaysFromCivil(y, 1, 1)) + 1;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Howard Hinnant's days_from_civil, shifted so that day 0 is 0001-01-01 (a March-based year, 400-year eras).
int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    // January and February count as months 10 and 11 of the previous year, which puts the leap day
    // at the very end of a year. 0001-01-01 gives y = 0, doy = 1532 / 5 = 306, doe = 306 and so
    // day 0.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    // Integer division truncates toward zero; the shift by 399 makes it round down for negative
    // years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;                                                  // [0, 399]
    const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                          // [0, 146096]
    return era * 146097 + doe - 306;  // 0000-03-01 is day -306
}

// Howard Hinnant's civil_from_days, with the same shift.
void DateTime::CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Day 59 gives z = 365, yoe = 1, doy = 0 and mp = 0, which is 0001-03-01.
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;                                       // [0, 146096]
    // The corrections take out leap days before dividing by 365. On the era's last day, 146096,
    // the last term turns 146000 / 365 = 400 into 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11], March first
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the civil year after the March-based one.
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
    return out << Iso8601::Format(value, false);
}

std::ostream& operator<<(std::ostream& out, const TimeSpan& value) {
    // Prints the raw count without converting units: one second is 10000000 ticks.
    return out << value.Ticks << " ticks";
}

}  // namespace engine
