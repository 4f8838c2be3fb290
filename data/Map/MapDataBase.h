#pragma once
#include <optional>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/Map/DataMapConfig.h"

// The map records in authored order, with an index by id built at run time. The index points into
// `maps`, which must not change after Init.
class MapDataBase {
public:
    MapDataBase() = default;
    MapDataBase(const MapDataBase&) = delete;
    MapDataBase& operator=(const MapDataBase&) = delete;

    std::vector<DataMapConfig> maps;

    // Builds a fresh index; on duplicate ids the first record wins.
    void Init();
    // The record with that id, or null. Builds the index first when there is none.
    const DataMapConfig* GetById(int id) const;
    // The list itself.
    const std::vector<DataMapConfig>& GetTotalMap() const { return maps; }

private:
    void BuildIndex() const;

    mutable std::optional<std::unordered_map<int, const DataMapConfig*>> _cache;
};

// Reads the asset; throws with the offending record and field named.
void FromJson(const nlohmann::json& json, MapDataBase& database);
