#pragma once

// What a character skill does to the fight while it runs.
enum class TypeEffectSkillCharacter : int {
    None = 0,
    DamageBonusPerSecond = 1,
    DamageBonusOnce = 2,
    IncreaseTraction = 3,
};
