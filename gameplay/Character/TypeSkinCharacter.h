#pragma once
#include <string>

// The body parts of the skeleton (skins under "character/"), by value name.
enum class TypeSkinCharacter : int {
    character_00_main = 0,
    character_01 = 1,
    character_02 = 2,
    character_03 = 3,
    character_04 = 4,
    character_05 = 5,
    character_00_VN = 6,
};

// The value's name, or empty outside the enumeration.
std::string TypeSkinCharacterName(TypeSkinCharacter value);
