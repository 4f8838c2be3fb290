/*
 * Turns audio keys into names and back through one table, where a name's position is its key's
 * number. Both directions depend on that order, so the table and the enumeration must change
 * together.
 */
#include "framework/Sound/AudioKey.h"

namespace {
// For example, index 7 holds "Sfx_Button", and Sfx_Button is 7 in the enumeration.
constexpr std::array<std::string_view, 34> kNames = {
    "None",
    "Bgm_Lobby",
    "Bgm_Main",
    "Bgm_Fishing",
    "Bgm_Fail",
    "Bgm_Complete",
    "Bgm_XeVutDi",
    "Sfx_Button",
    "Sfx_TungCanCau",
    "Sfx_DayCau",
    "Sfx_PhaoCauTramNuoc",
    "Sfx_Sell",
    "Sfx_Buy",
    "Sfx_Char_Break_Line",
    "Sfx_Char_Nga_Xuong_Nuoc",
    "Sfx_00_skill_01",
    "Sfx_00_skill_02_01",
    "Sfx_00_skill_02_02",
    "Sfx_00_skill_03",
    "Sfx_01_skill_01",
    "Sfx_01_skill_02",
    "Sfx_01_skill_03",
    "Sfx_02_skill_01",
    "Sfx_02_skill_02",
    "Sfx_02_skill_03",
    "Sfx_03_skill_01",
    "Sfx_03_skill_02",
    "Sfx_03_skill_03",
    "Sfx_04_skill_01",
    "Sfx_04_skill_02",
    "Sfx_04_skill_03",
    "Sfx_05_skill_01",
    "Sfx_05_skill_02",
    "Sfx_05_skill_03",
};
}  // namespace

std::string AudioKeyName(AudioKey key) {
    const auto index = static_cast<int32_t>(key);
    // Checked while still signed: 33 is the last named key, and 34 comes back as the text "34".
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

std::optional<AudioKey> ParseAudioKey(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<AudioKey>(i);
    return std::nullopt;
}
