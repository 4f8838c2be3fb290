#pragma once
#include <string>

// The rods of the skeleton (skins under "fish_rod/"); the value is the rod id. The names run R01 to R09,
// then R010 to R020.
enum class TypeSkinRod : int {
    R01 = 0,
    R02 = 1,
    R03 = 2,
    R04 = 3,
    R05 = 4,
    R06 = 5,
    R07 = 6,
    R08 = 7,
    R09 = 8,
    R010 = 9,
    R011 = 10,
    R012 = 11,
    R013 = 12,
    R014 = 13,
    R015 = 14,
    R016 = 15,
    R017 = 16,
    R018 = 17,
    R019 = 18,
    R020 = 19,
};

// The value's name, or empty outside the enumeration.
std::string TypeSkinRodName(TypeSkinRod value);
