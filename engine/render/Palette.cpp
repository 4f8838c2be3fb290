/*
 * Loads named colours on first use into one shared State and parses colour text. Get, Has and All
 * each call Load first, which does its work once until Reload clears the state. Parse handles hex
 * text by itself and goes to the loaded names only for "@name".
 */
#include "engine/render/Palette.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr Color kMagenta{1, 0, 1, 1};

struct State {
    bool loaded = false;
    std::map<std::string, Color> colors;
    std::set<std::string> warned;
};
State& S() {
    static State state;
    return state;
}

std::optional<Color> ParseHex(std::string_view hex) {
    auto digit = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    // All digits are checked before any is used, so the -1 from digit never enters the sums below.
    for (char ch : hex)
        if (digit(ch) < 0) return std::nullopt;
    auto byte = [&](size_t i) { return float(digit(hex[i]) * 16 + digit(hex[i + 1])) / 255.0f; };
    if (hex.size() == 3) {
        // One digit per channel is spread over 0 to 15, so F gives 1 and 8 gives 8 / 15, the same
        // as 88 in the long form.
        return Color{digit(hex[0]) / 15.0f, digit(hex[1]) / 15.0f, digit(hex[2]) / 15.0f, 1};
    }
    if (hex.size() == 6) return Color{byte(0), byte(2), byte(4), 1};
    if (hex.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
    return std::nullopt;
}

void Load() {
    State& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing or malformed file is reported once and not read again on
    // every lookup.
    s.loaded = true;
    auto path = Assets::ContentRoot() / "art" / "palette.json";
    std::ifstream in(path);
    if (!in) {
        Log::Error("Palette: cannot read " + path.string());
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.contains("colors") || !json["colors"].is_object()) {
        Log::Error("Palette: " + path.string() + " is not a {\"colors\": {...}} object");
        return;
    }
    for (auto& [name, value] : json["colors"].items()) {
        std::optional<Color> c;
        if (value.is_string()) {
            std::string text = value.get<std::string>();
            // Only hex text counts here: an "@name" entry is logged and skipped, and the remaining
            // colours still load.
            if (!text.empty() && text[0] == '#') c = ParseHex(std::string_view(text).substr(1));
        }
        if (c)
            s.colors[name] = *c;
        else
            Log::Error("Palette: colour '" + name + "' is not #RRGGBB or #RRGGBBAA");
    }
}
}  // namespace

Color Palette::Get(const std::string& name) {
    Load();
    State& s = S();
    auto it = s.colors.find(name);
    if (it != s.colors.end()) return it->second;
    // insert reports whether the name is new, which limits the error to one per name until Reload.
    if (s.warned.insert(name).second) Log::Error("Palette: no colour named '" + name + "'");
    return kMagenta;
}

bool Palette::Has(const std::string& name) {
    Load();
    return S().colors.contains(name);
}

std::optional<Color> Palette::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '#') return ParseHex(text.substr(1));
    if (text[0] == '@') {
        std::string name(text.substr(1));
        // Asking Has first keeps an unknown name from logging an error and turning into magenta.
        if (!Has(name)) return std::nullopt;
        return Get(name);
    }
    return std::nullopt;
}

// The reference is to the shared map itself, so Reload empties it for whoever still holds it.
const std::map<std::string, Color>& Palette::All() {
    Load();
    return S().colors;
}

void Palette::Reload() {
    State& s = S();
    s.loaded = false;
    s.colors.clear();
    s.warned.clear();
}

}  // namespace engine
