#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "data/Map/TypeDirectionMap.h"

// A map's read-only record. mapId keys lookups, the unlock flag and the map's terms; map 0 is open
// from the start.
struct DataMapConfig {
    std::string TemplateMap;  // template reference of the map object
    int mapId = 0;
    std::string title;        // authoring text
    std::string description;  // authoring text
    std::string icon;         // picture reference
    TypeDirectionMap directionMap = TypeDirectionMap::LeftWater;
    int LevelToUnlock = 1;
    // The fish the map's water holds (ids); empty holds every fish of the map's tiers.
    std::vector<int> fishIds;

    bool HoldsFish(int idFish) const {
        return fishIds.empty() || std::find(fishIds.begin(), fishIds.end(), idFish) != fishIds.end();
    }
};
