/*
 * Serves map records out of the database held by _mapDatabase and keeps each map's unlock flag in
 * the key-value store. Record lookups need the database; while it is null they log an error and
 * give null or an empty list. The unlock flags work without it.
 */
#include "data/Services/DataMap.h"

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"

engine::Task<bool> DataMap::LoadDatabaseIfNeeded() {
    return _mapDatabase.LoadTask();
}

const DataMapConfig* DataMap::GetMapConfig(int idMap) {
    const MapDataBase* database = _mapDatabase.Get();
    if (!database) {
        engine::Log::Error("MapDataBase load failed!");
        return nullptr;
    }
    return database->GetById(idMap);
}

bool DataMap::GetUnlockMap(int idMap) {
    // Map 0 counts as unlocked without a look at the store.
    if (idMap == 0) return true;
    return LoadDataInt(KEY_MAP + std::to_string(idMap), 0) == 1;
}

void DataMap::SetUnlockMap(int idMap) {
    SaveDataInt(KEY_MAP + std::to_string(idMap), 1);
}

const std::vector<DataMapConfig>& DataMap::GetTotalMap() {
    static const std::vector<DataMapConfig> none;
    const MapDataBase* database = _mapDatabase.Get();
    if (!database) {
        engine::Log::Error("MapDataBase load failed!");
        return none;
    }
    return database->GetTotalMap();
}

engine::AsyncOperation<engine::Ref<engine::GameObject>> DataMap::LoadMap(int idMap) {
    const DataMapConfig* record = GetMapConfig(idMap);
    if (!record) {
        const std::string error = "[DataMap] No map record with id " + std::to_string(idMap);
        engine::Log::Error(error);
        // An unknown id yields an operation that has already failed, so the caller handles it the
        // same way as a failed load.
        auto failed =
            engine::AsyncOperation<engine::Ref<engine::GameObject>>::Start("map " + std::to_string(idMap));
        failed.Fail(error);
        return failed;
    }
    return engine::Templates::InstantiateAsync(record->TemplateMap);
}
