/*
 * Reads the map asset into the authored list and finds maps by id through an index of pointers
 * into that list. FromJson replaces the list, which makes earlier pointers invalid, so Init has to
 * run after it and before the next lookup.
 */
#include "data/Map/MapDataBase.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/Common/ContentJson.h"

void MapDataBase::Init() {
    _cache.reset();
    BuildIndex();
}

void MapDataBase::BuildIndex() const {
    _cache.emplace();
    // Of two records with mapId 2 the earlier one stays in the index; the later one is still in
    // maps.
    for (const DataMapConfig& record : maps) _cache->try_emplace(record.mapId, &record);
}

const DataMapConfig* MapDataBase::GetById(int id) const {
    if (!_cache) BuildIndex();
    auto it = _cache->find(id);
    return it == _cache->end() ? nullptr : it->second;
}

namespace {

DataMapConfig ReadMap(const nlohmann::json& json, size_t index) {
    std::string where = "map #" + std::to_string(index);
    ContentJson::Object(json, where);
    DataMapConfig map;
    map.mapId = ContentJson::Int(json, "mapId", where);
    where = "map " + std::to_string(map.mapId);
    map.TemplateMap = ContentJson::String(json, "TemplateMap", where, "");
    map.title = ContentJson::String(json, "title", where, "");
    map.description = ContentJson::String(json, "description", where, "");
    map.icon = ContentJson::String(json, "icon", where, "");
    // No fallback is passed here, unlike for the texts above.
    map.directionMap = ContentJson::Enum<TypeDirectionMap>(json, "directionMap", where);
    map.LevelToUnlock = ContentJson::Int(json, "LevelToUnlock", where);
    const nlohmann::json& fishIds = ContentJson::Array(json, "fishIds", where, true);
    for (size_t i = 0; i < fishIds.size(); ++i) {
        const std::string at = where + " fishIds[" + std::to_string(i) + "]";
        // ContentJson::Int reads a named field, so the bare number is wrapped in a one-field
        // object. It then gets the same check as other integers, with an error place such as "map
        // 2 fishIds[0]".
        map.fishIds.push_back(ContentJson::Int(nlohmann::json{{"id", fishIds[i]}}, "id", at));
    }
    return map;
}

}  // namespace

void FromJson(const nlohmann::json& json, MapDataBase& database) {
    ContentJson::Object(json, "MapDataBase");
    const nlohmann::json& list = ContentJson::Array(json, "maps", "MapDataBase");
    database.maps.clear();
    database.maps.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) database.maps.push_back(ReadMap(list[i], i));
}
