#pragma once
#include <string>

// The character's body animations; each value's name is the animation's name in the skeleton.
enum class TypeAnimation : int {
    IdleLobby = 0,
    IdleInGame = 1,
    Move = 2,
    StartFishing = 3,
    FishBite = 4,
    StopFishing = 5,
};

// The animation name, or empty for a value outside the enumeration.
std::string TypeAnimationName(TypeAnimation typeAnimation);
