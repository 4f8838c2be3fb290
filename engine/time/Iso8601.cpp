/*
 * Turns a DateTime into fixed-width ISO 8601 text and back. Formatting writes zero-padded fields
 * into one string. Parsing checks the 19-character date and time by position, then moves a cursor
 * over the optional fraction and zone, which must end exactly where the text ends. A wrong shape
 * or an impossible date comes back as nullopt, and callers that drop the zone go through the same
 * parser.
 */
#include "engine/time/Iso8601.h"

#include <cstdlib>

namespace engine {

namespace {

// Fills the buffer from the last digit back, so short values get leading zeros: 7 at width 2 gives
// "07". The value must not be negative, digits beyond the width are lost, and the width may not
// exceed the 8-byte buffer.
void AppendDigits(std::string& out, int64_t value, int width) {
    char buffer[8];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buffer, static_cast<size_t>(width));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads exactly `width` digits at text[pos]; false when there are fewer.
bool ReadDigits(std::string_view text, size_t pos, int width, int& value) {
    // Tested before the loop, so the indexing below needs no bounds check. After a false return,
    // value may be untouched or hold a partial number.
    if (pos + static_cast<size_t>(width) > text.size()) return false;
    value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[pos + static_cast<size_t>(i)];
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool Expect(std::string_view text, size_t pos, char c) {
    return pos < text.size() && text[pos] == c;
}

}  // namespace

std::string Iso8601::Format(const DateTime& value, bool utcKind) {
    // The fields must be moved to offset 0 before they are split, because the 'Z' written at the
    // end declares them to be UTC.
    const DateTime shown = utcKind ? value.ToUniversal() : value;
    int year, month, day;
    DateTime::CivilFromDays(shown.Ticks() / DateTime::TicksPerDay, year, month, day);
    std::string out;
    // The longest result: 27 characters up to the fraction and 6 for the offset.
    out.reserve(33);
    AppendDigits(out, year, 4);
    out += '-';
    AppendDigits(out, month, 2);
    out += '-';
    AppendDigits(out, day, 2);
    out += 'T';
    AppendDigits(out, shown.Hour(), 2);
    out += ':';
    AppendDigits(out, shown.Minute(), 2);
    out += ':';
    AppendDigits(out, shown.Second(), 2);
    out += '.';
    AppendDigits(out, shown.FractionTicks(), 7);
    if (utcKind) {
        out += 'Z';
    } else {
        const int offset = shown.OffsetMinutes();
        out += offset < 0 ? '-' : '+';
        // The sign is already written, so both parts use the absolute value: -330 gives "-05:30".
        AppendDigits(out, std::abs(offset) / 60, 2);
        out += ':';
        AppendDigits(out, std::abs(offset) % 60, 2);
    }
    return out;
}

std::optional<Iso8601::Parsed> Iso8601::ParseWithZone(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, 0, 4, year) || !Expect(text, 4, '-') || !ReadDigits(text, 5, 2, month) ||
        !Expect(text, 7, '-') || !ReadDigits(text, 8, 2, day) || !Expect(text, 10, 'T') ||
        !ReadDigits(text, 11, 2, hour) || !Expect(text, 13, ':') || !ReadDigits(text, 14, 2, minute) ||
        !Expect(text, 16, ':') || !ReadDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    size_t pos = 19;

    // .f{1,7}: the digits read are the leading digits of the 7-digit tick fraction.
    int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        ++pos;
        int digits = 0;
        while (pos < text.size() && IsDigit(text[pos])) {
            // An eighth digit is refused rather than rounded, since it is finer than a tick.
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Pads to whole ticks: ".12" is read as 12 with two digits, and five more zeros make
        // 1200000.
        for (; digits < 7; ++digits) fraction *= 10;
    }

    Zone zone = Zone::Unspecified;
    int offsetMinutes = 0;
    if (Expect(text, pos, 'Z')) {
        zone = Zone::Utc;
        ++pos;
    } else if (Expect(text, pos, '+') || Expect(text, pos, '-')) {
        const bool negative = text[pos] == '-';
        int offsetHours, offsetMins;
        // The minutes need their own limit: "+05:75" would otherwise pass the total check below as
        // 375.
        if (!ReadDigits(text, pos + 1, 2, offsetHours) || !Expect(text, pos + 3, ':') ||
            !ReadDigits(text, pos + 4, 2, offsetMins) || offsetMins > 59) {
            return std::nullopt;
        }
        offsetMinutes = offsetHours * 60 + offsetMins;
        if (offsetMinutes > DateTime::MaxOffsetMinutes) return std::nullopt;
        if (negative) offsetMinutes = -offsetMinutes;
        zone = Zone::Offset;
        pos += 6;
    }
    if (pos != text.size()) return std::nullopt;

    // Validates the fields, and that the UTC instant lies within years 1..9999.
    auto value = DateTime::TryFromCivil(year, month, day, hour, minute, second, fraction, offsetMinutes);
    if (!value) return std::nullopt;
    return Parsed{*value, zone};
}

std::optional<DateTime> Iso8601::Parse(std::string_view text) {
    if (auto parsed = ParseWithZone(text)) return parsed->value;
    return std::nullopt;
}

}  // namespace engine
