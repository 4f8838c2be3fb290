/*
 * Joins two independent sources: records and map templates come through _mapDatabase, while unlock
 * flags go through the store access inherited from DataService. LoadDatabaseIfNeeded is the call
 * that starts the loading, so await it before asking for records or calling LoadMap.
 */
#pragma once
// The map service over the map database, loaded once by address, and the maps' unlock flags under
// "KEY_MAP" + id.
#include "data/Map/MapDataBase.h"
#include "data/Services/DataService.h"
#include "data/Services/DatabaseSlot.h"
#include "data/Services/IDataMap.h"

class DataMap : public DataService, public IDataMap {
public:
    static constexpr const char* ADDRESS_MAP_DB = "Assets/Data/Varnook/Map/Map Data Base.asset";
    static constexpr const char* KEY_MAP = "KEY_MAP";

    DataMap() : _mapDatabase(ADDRESS_MAP_DB, "DataMap") {}

    engine::Task<bool> LoadDatabaseIfNeeded() override;
    const DataMapConfig* GetMapConfig(int idMap) override;
    bool GetUnlockMap(int idMap) override;
    void SetUnlockMap(int idMap) override;
    const std::vector<DataMapConfig>& GetTotalMap() override;
    engine::AsyncOperation<engine::Ref<engine::GameObject>> LoadMap(int idMap) override;

    bool IsLoading() const { return _mapDatabase.IsLoading(); }
    const MapDataBase* Database() const { return _mapDatabase.Get(); }

private:
    // Bound to its address in the constructor; the accessors hand out pointers and references into
    // the database it holds.
    DatabaseSlot<MapDataBase> _mapDatabase;
};
