#pragma once
// The round-trip ("O") ISO 8601 text of .NET: "2026-12-26T09:42:11.1234567Z" for UTC and
// "2026-12-26T16:42:11.1234567+07:00" with an offset.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace engine {

class Iso8601 {
public:
    // How a parsed text designated its zone.
    enum class Zone {
        Utc,          // "Z"
        Offset,       // "+hh:mm" or "-hh:mm"
        Unspecified,  // no designator: .NET's DateTimeKind.Unspecified
    };

    struct Parsed {
        DateTime value;
        Zone zone = Zone::Utc;
    };

    // Always 7 fractional digits. utcKind: the UTC instant with "Z" (whatever the value's offset);
    // otherwise the value's own clock time with its offset ("+00:00" for offset 0).
    static std::string Format(const DateTime& value, bool utcKind);

    // Reads "yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|±hh:mm]", exactly that shape (upper-case 'T' and 'Z', two-digit
    // fields, no spaces, offsets within ±14:00). Anything else, including trailing text, is nullopt.
    // A text without a zone designator is read as a clock time at offset 0, the same as UTC; ParseWithZone
    // reports it as Zone::Unspecified for callers that care.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<Parsed> ParseWithZone(std::string_view text);
};

}  // namespace engine
