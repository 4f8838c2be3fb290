/*
 * Text helpers: numbered placeholders, prefix and suffix tests, splitting, trimming, and quoting
 * of text for logs. QuotedClip shortens its input on a character boundary and hands it to
 * AppendEscaped, which asks Utf8Length at each non-ASCII byte whether a valid character starts
 * there. The functions share no state and return new values.
 */
#include "engine/core/Str.h"

#include <cctype>

namespace engine::Str {

// Replaces {n} with args[n] in one pass; inserted text is not scanned again. A brace group that is
// not a number, or whose index is out of range, is copied as it stands. With args "3" and "10",
// "{0} of {1}, {{x}} {7}" gives "3 of 10, {x} {7}".
std::string FormatList(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            // Requiring a character between the braces keeps "{}" as literal text and stoul from
            // seeing an empty string.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = true;
                for (char d : digits) numeric = numeric && std::isdigit(static_cast<unsigned char>(d));
                if (numeric) {
                    size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += args[index];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(separator, start);
        // For the last part pos is npos; the huge count is cut to the end of the text by substr.
        // "a,,b" gives "a", "", "b", and an empty text gives one empty part.
        parts.emplace_back(text.substr(start, pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return parts;
}

std::string Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

namespace {

// The length of the UTF-8 character that starts at text[i], or 0 when the bytes there are not one.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 are left out because they could only start overlong forms; 80 to BF are
    // continuation bytes and cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // The length test guards the reads after it. E2 82 AC passes with length 3, while ED A0 80
    // fails because A0 is above the 9F limit.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

// Escapes what a log line or a terminal would act on: C0 and C1 controls, DEL, bytes that are not UTF-8,
// and the quote and backslash themselves.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    auto hex = [&](const char* prefix, unsigned value) {
        out += prefix;
        // Writes exactly two digits, so 0x1B becomes \x1b.
        out += kHex[(value >> 4) & 0xF];
        out += kHex[value & 0xF];
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                default:
                    if (c < 0x20 || c == 0x7F)
                        hex("\\x", c);
                    else
                        out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const size_t length = Utf8Length(text, i);
        if (length == 0) {
            hex("\\x", c);
            // Moves on by a single byte, so a valid character right after a bad byte is still
            // recognised.
            ++i;
        } else if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            hex("\\u00", static_cast<unsigned char>(text[i + 1]));  // U+0080 to U+009F
            i += 2;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
}

}  // namespace

// maxBytes limits the input bytes kept, not the result, which grows with escapes, quotes and the
// size note.
std::string QuotedClip(std::string_view text, size_t maxBytes) {
    std::string out = "\"";
    if (text.size() <= maxBytes) {
        AppendEscaped(out, text);
        return out + "\"";
    }
    // text[cut] is readable because the text is longer than maxBytes. For the bytes 61 C3 A9 62
    // and maxBytes 2, text[2] is the continuation byte A9, so cut drops to 1 and the result is
    // "a..." (4 bytes).
    size_t cut = maxBytes;
    // Back up over continuation bytes so that no character is cut in half.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    AppendEscaped(out, text.substr(0, cut));
    return out + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine::Str
