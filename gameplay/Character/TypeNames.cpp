/*
 * Maps enum values to the names used in the skeleton data, by position in a table or, for rods, by
 * building the text. A value outside the range gives an empty string, which CharacterSkin takes as
 * a missing part. The tables rely on the enums counting up from 0 in the same order, so a new
 * value needs its name at the matching place.
 */
#include <array>
#include <string>

#include "gameplay/Character/TypeAnimation.h"
#include "gameplay/Character/TypeSkinCharacter.h"
#include "gameplay/Character/TypeSkinFace.h"
#include "gameplay/Character/TypeSkinHand.h"
#include "gameplay/Character/TypeSkinRod.h"

namespace {

template <size_t N>
std::string NameAt(const std::array<const char*, N>& names, int value) {
    // Tests the sign before the cast to size_t, where -1 would become a huge index.
    return value >= 0 && value < static_cast<int>(N) ? names[static_cast<size_t>(value)] : "";
}

}  // namespace

std::string TypeAnimationName(TypeAnimation typeAnimation) {
    static constexpr std::array<const char*, 6> kNames{"IdleLobby",    "IdleInGame", "Move",
                                                       "StartFishing", "FishBite",   "StopFishing"};
    return NameAt(kNames, static_cast<int>(typeAnimation));
}

std::string TypeSkinCharacterName(TypeSkinCharacter value) {
    static constexpr std::array<const char*, 7> kNames{"character_00_main", "character_01", "character_02",
                                                       "character_03",      "character_04", "character_05",
                                                       "character_00_VN"};
    return NameAt(kNames, static_cast<int>(value));
}

std::string TypeSkinFaceName(TypeSkinFace value) {
    static constexpr std::array<const char*, 6> kNames{"face", "face1", "face2", "face3", "face4", "face5"};
    return NameAt(kNames, static_cast<int>(value));
}

std::string TypeSkinHandName(TypeSkinHand value) {
    static constexpr std::array<const char*, 8> kNames{
        "hand_character_00_main", "hand_character_01", "hand_character_02", "hand_character_03",
        "hand_character_04",      "hand_character_05", "hand_hulk",         "hand_character_00_VN"};
    return NameAt(kNames, static_cast<int>(value));
}

std::string TypeSkinRodName(TypeSkinRod value) {
    const int id = static_cast<int>(value);
    if (id < 0 || id > 19) return "";
    // The "R0" is fixed, not padding: id 0 gives "R01" and id 9 gives "R010".
    return "R0" + std::to_string(id + 1);
}
