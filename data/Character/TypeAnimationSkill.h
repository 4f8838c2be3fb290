#pragma once

// How a skill's animation is played (which of the record's animation names are used).
enum class TypeAnimationSkill : int {
    Once = 0,
    LoopStartEnd = 1,
    LoopEnd = 2,
    Loop = 3,
    LoopNoLoop = 4,
};
