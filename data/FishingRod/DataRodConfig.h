#pragma once
#include <string>
#include <vector>

#include "data/Common/DataObtain.h"
#include "data/FishingRod/SpecialEffectRod.h"
#include "data/FishingRod/TypeRod.h"
#include "data/FishingRod/TypeShopRodPanel.h"

// A rod's read-only record. rodId keys its lookups, its persisted progress, its localisation term and its
// picture on the character; rod 0 is owned from the start. Only the first DataObtains entry is read.
struct DataRodConfig {
    int rodId = 0;
    TypeRod typeRod = TypeRod::Normal;  // not read: the rod's list in RodDatabase decides its kind
    std::string rodName;                // authoring text
    std::string rodDescription;         // authoring text
    int SecondsDamage = 0;
    int Traction = 0;  // each point adds one per mille to the character's pulling force
    float FishingLineLength = 0.0f;
    TypeShopRodPanel rodPanel = TypeShopRodPanel::Blue;
    float CritPercentBase = 0.0f;  // critical chance in percent
    std::string Icon;              // picture reference
    std::vector<SpecialEffectRod> SpecialEffectRods;
    std::vector<DataObtain> DataObtains;
};
