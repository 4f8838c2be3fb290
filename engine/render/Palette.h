#pragma once
// The game's named colours, read once from art/palette.json under the content root:
//   { "colors": { "water": "#3BA7E0", "wood": "#B7793F", ... } }
// Art descriptions and code refer to them by name, so the look is defined in one place.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Palette {
public:
    // The named colour; an unknown name logs an error once and reads magenta.
    static Color Get(const std::string& name);
    static bool Has(const std::string& name);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or "@name" (a palette colour); nullopt when malformed or unknown.
    static std::optional<Color> Parse(std::string_view text);
    static const std::map<std::string, Color>& All();
    // Forgets the loaded palette (read again on next use).
    static void Reload();
};

}  // namespace engine
