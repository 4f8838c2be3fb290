#pragma once

#include "data/Character/TypeEffectSkillCharacter.h"

// One effect of a character skill, applied in list order when the skill starts.
struct DataEffectSkillCharacter {
    TypeEffectSkillCharacter typeEffect = TypeEffectSkillCharacter::None;
    float valueEffect = 0.0f;     // multiplier of the rod's damage, or of the total pulling force
    float durationEffect = 0.0f;  // authoring value; nothing reads it
    int amountEffect = 0;         // DamageBonusOnce: the skill time is cut into amountEffect + 1 hits
};
