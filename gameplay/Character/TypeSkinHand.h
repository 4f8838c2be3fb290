#pragma once
#include <string>

// The hands of the skeleton (skins under "hand/"), by value name.
enum class TypeSkinHand : int {
    hand_character_00_main = 0,
    hand_character_01 = 1,
    hand_character_02 = 2,
    hand_character_03 = 3,
    hand_character_04 = 4,
    hand_character_05 = 5,
    hand_hulk = 6,
    hand_character_00_VN = 7,
};

// The value's name, or empty outside the enumeration.
std::string TypeSkinHandName(TypeSkinHand value);
