/*
 * Declares the fish service, whose record queries and object loading all go through one database
 * slot. The slot is bound to its address at construction, and LoadDatabaseIfNeeded hands out its
 * load task, to be awaited before records are asked for.
 */
#pragma once
// The fish service over the fish database, loaded once by address.
#include "data/Fish/FishDatabase.h"
#include "data/Services/DataService.h"
#include "data/Services/DatabaseSlot.h"
#include "data/Services/IDataFish.h"

class DataFish : public DataService, public IDataFish {
public:
    static constexpr const char* ADDRESS_FISH_DB = "Assets/Data/Varnook/Fish/Fish Database.asset";

    DataFish() : _fishDatabase(ADDRESS_FISH_DB, "DataFish") {}

    engine::Task<bool> LoadDatabaseIfNeeded() override;
    const DataFishConfig* GetFishConfig(int idFish) override;
    std::vector<const DataFishConfig*> GetFishConfigList(TypeFish typeFish) override;
    engine::AsyncOperation<engine::Ref<engine::GameObject>> LoadFish(int idFish) override;
    int GetCountFish() override;

    bool IsLoading() const { return _fishDatabase.IsLoading(); }
    // Passes on the slot's pointer as it is, so the caller has to check it for null.
    const FishDatabase* Database() const { return _fishDatabase.Get(); }

private:
    DatabaseSlot<FishDatabase> _fishDatabase;
};
