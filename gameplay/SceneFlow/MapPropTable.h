#pragma once
// The props of every map, read from content/data/map_props.json: for each map's look key, its rows of
// sprite, position, scale, layer and mirroring. A row that cannot be read is logged and skipped, and the
// map keeps the rest; a file without its list of maps fails to load (the asset loader logs it).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/SceneFlow/MapLook.h"

struct MapPropTable {
    static constexpr const char* kAddress = "Assets/Data/MapProps.asset";

    std::map<std::string, std::vector<MapProp>> props;  // by the look's key, in the file's order

    // The sorting order of a layer name ("underWater", "onWater", "onGround", "standing", "onPier"), or
    // none for an unknown name.
    static std::optional<int> LayerOrder(const std::string& layer);
};

// Reads the asset; throws when the file has no list of maps.
void FromJson(const nlohmann::json& json, MapPropTable& table);
