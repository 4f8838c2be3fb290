#pragma once
// Every sound the game plays, by symbol. The names are part of the contract: the skill sounds are found by
// building their name ("Sfx_0{0}_skill_0{1}") and parsing it, and the audio database names its keys.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Helpers/EnumUtils.h"

enum class AudioKey : int32_t {
    None = 0,
    Bgm_Lobby = 1,
    Bgm_Main = 2,
    Bgm_Fishing = 3,
    Bgm_Fail = 4,
    Bgm_Complete = 5,
    Bgm_XeVutDi = 6,
    Sfx_Button = 7,
    Sfx_TungCanCau = 8,
    Sfx_DayCau = 9,
    Sfx_PhaoCauTramNuoc = 10,
    Sfx_Sell = 11,
    Sfx_Buy = 12,
    Sfx_Char_Break_Line = 13,
    Sfx_Char_Nga_Xuong_Nuoc = 14,
    Sfx_00_skill_01 = 15,
    Sfx_00_skill_02_01 = 16,
    Sfx_00_skill_02_02 = 17,
    Sfx_00_skill_03 = 18,
    Sfx_01_skill_01 = 19,
    Sfx_01_skill_02 = 20,
    Sfx_01_skill_03 = 21,
    Sfx_02_skill_01 = 22,
    Sfx_02_skill_02 = 23,
    Sfx_02_skill_03 = 24,
    Sfx_03_skill_01 = 25,
    Sfx_03_skill_02 = 26,
    Sfx_03_skill_03 = 27,
    Sfx_04_skill_01 = 28,
    Sfx_04_skill_02 = 29,
    Sfx_04_skill_03 = 30,
    Sfx_05_skill_01 = 31,
    Sfx_05_skill_02 = 32,
    Sfx_05_skill_03 = 33,
};

// All values in declaration order (None first).
template <>
struct EnumValues<AudioKey> {
    static constexpr std::array<AudioKey, 34> Values = [] {
        std::array<AudioKey, 34> values{};
        for (int32_t i = 0; i < 34; ++i) values[static_cast<size_t>(i)] = static_cast<AudioKey>(i);
        return values;
    }();
};

// The value's name; the number as text for a value outside the enumeration.
std::string AudioKeyName(AudioKey key);
// The key with exactly this name (case matters), or nothing.
std::optional<AudioKey> ParseAudioKey(std::string_view name);
