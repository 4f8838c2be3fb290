#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/Character/DataSkillCharacterConfig.h"
#include "data/Common/DataObtain.h"

// A character's read-only record. characterId keys its lookups and its persisted progress; character 0
// is owned from the start. Only the first DataObtains entry is read, and every record has one.
struct DataCharacterConfig {
    int characterId = 0;
    std::string charName;     // key part of the character's localisation terms, never shown itself
    std::string Description;  // authoring text
    int tractionBase = 0;
    int64_t goldBaseUpgrades = 0;
    float CritPercentMax = 0.0f;  // critical chance in percent at the top level steps
    std::string Icon;             // picture reference
    std::vector<DataObtain> DataObtains;
    std::vector<DataSkillCharacterConfig> dataSkillCharacterConfigs;  // in display order
};
