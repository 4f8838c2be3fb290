#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Fish/DataSkillFish.h"
#include "data/Fish/TypeFish.h"

// A fish's read-only record. idFish keys lookups, the inventory and missions; ids run from 0 without gaps.
struct DataFishConfig {
    int idFish = 0;
    TypeFish typeFish = TypeFish::Ten;  // also the key of the FishDatabase list that holds the record
    std::string fishName;               // key part of the fish's localisation term
    double maxHp = 0.0;
    float pounds = 0.0f;  // shown weight, the fish's mass in the fight, added to the lifetime weight
    int64_t UnitPrice = 0;
    int xpEarn = 0;
    std::string Icon;  // picture reference
    float indexSize = 1.0f;
    std::string TemplateFish;  // template reference of the fish object
    bool isMutant = false;
    std::vector<std::shared_ptr<const DataSkillFish>> skills;
};
