#pragma once
#include <string>
#include <vector>

#include "data/Character/DataEffectSkillCharacter.h"
#include "data/Character/TypeAnimationSkill.h"

// A character skill's read-only record. The pair (character id, skillId) names a skill everywhere.
struct DataSkillCharacterConfig {
    int skillId = 0;
    std::vector<DataEffectSkillCharacter> dataEffectSkillCharacters;
    std::string skillName;    // shown until the localisation term replaces it
    std::string description;  // authoring text
    float cooldownSkill = 0.0f;
    int StaminaCost = 0;
    int LevelUnlock = 1;  // lowest character level at which the skill is available
    std::string icon;     // picture reference
    TypeAnimationSkill typeAnimationSkill = TypeAnimationSkill::Once;
    std::string animationNameOnce;
    std::string animationNameStart;
    std::string animationNameLoop;
    std::string animationNameEnd;
    float timeSkill = 0.0f;  // seconds of the loop, the fight effects and the skill camera
};
