#pragma once
// Text helpers. Format fills "{0}", "{1}" ... placeholders, as the game's message texts are written.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::Str {

template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::vector<std::string>{ToText(args)...});
}

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Trim(std::string_view text);
// A stored or outside value for a log line: the text in double quotes, or, when it is longer than
// maxBytes, its first bytes (cut on a UTF-8 character boundary) and its length, so that a huge value
// never floods the log. Controls (\n, \r, \t, \xNN, \u0080 to \u009f), bytes that are not UTF-8 (\xNN),
// the quote and the backslash are escaped, so a value can neither forge a log line nor reach the
// terminal as an escape sequence.
std::string QuotedClip(std::string_view text, size_t maxBytes = 64);

}  // namespace engine::Str
