#include "engine/core/Str.h"

#include <cctype>

namespace engine::Str {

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
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(separator, start);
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

std::string QuotedClip(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return "\"" + std::string(text) + "\"";
    size_t cut = maxBytes;
    // Back up over continuation bytes so that no character is cut in half.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine::Str
