#pragma once

// The kind of a hit on a fish; it chooses how the floating number looks.
enum class TypeDamage : int {
    Rod = 0,
    Skill = 1,
    Critical = 2,
};
