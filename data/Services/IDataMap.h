#pragma once
#include <vector>

#include "data/Map/DataMapConfig.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

// Map content, the maps' unlock state, and map objects made from their templates.
class IDataMap {
public:
    virtual ~IDataMap() = default;

    // Completes with true once the map database is loaded (at once when it already is), false when the
    // load failed (logged; a later call tries again).
    virtual engine::Task<bool> LoadDatabaseIfNeeded() = 0;
    // The record, or null (an unknown id; or no database, logged).
    virtual const DataMapConfig* GetMapConfig(int idMap) = 0;
    // True for map 0; otherwise exactly when "KEY_MAP" + id holds 1.
    virtual bool GetUnlockMap(int idMap) = 0;
    virtual void SetUnlockMap(int idMap) = 0;
    // The database's own list of map records (empty without a database).
    virtual const std::vector<DataMapConfig>& GetTotalMap() = 0;
    // A new map object made from the record's TemplateMap, owned by the caller. Fails (logged) for an
    // unknown id or template reference.
    virtual engine::AsyncOperation<engine::Ref<engine::GameObject>> LoadMap(int idMap) = 0;
};
