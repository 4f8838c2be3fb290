#pragma once
// The rod service: records from the rod database (loaded once by address) and the player's ownership
// of each rod in the store. The rewarded-ad progress of rod N lives under "ROD_REWARD_" + N, shared with
// character N.
#include "data/FishingRod/RodDatabase.h"
#include "data/Services/DataService.h"
#include "data/Services/DatabaseSlot.h"
#include "data/Services/IDataRod.h"

class DataRod : public DataService, public IDataRod {
public:
    static constexpr const char* ADDRESS_ROD_DB = "Assets/Data/Varnook/Rod/Rod Database.asset";
    static constexpr const char* KEY_UNLOCK = "ROD_UNLOCK_";
    static constexpr const char* KEY_REWARD = "ROD_REWARD_";

    DataRod() : _rodDatabase(ADDRESS_ROD_DB, "DataRod") {}

    engine::Task<bool> LoadDatabaseIfNeeded() override;
    const DataRodConfig* GetRodConfig(int idRod) override;
    int GetCurrentTraction(int idRod) override;
    int GetCurrentDamage(int idRod) override;
    bool GetHasUnlock(int idRod) override;
    void SetHasUnlock(int idRod) override;
    int GetTotalRod() override;
    int GetTotalRod(TypeRod typeRod) override;
    int64_t GetMaxReward(int idRod) override;
    int64_t GetCurrentReward(int idRod) override;
    void AddReward(int idRod, int numberAdd) override;
    float GetCurrentCriticalChanceRodDMG(int idRod) override;
    const std::string& GetSpritePanelShopRod(TypeShopRodPanel typeShopRodPanel) override;
    const std::vector<DataRodConfig>& GetListByType(TypeRod typeRod) override;

    bool IsLoading() const { return _rodDatabase.IsLoading(); }
    const RodDatabase* Database() const { return _rodDatabase.Get(); }

private:
    // The record for a value; null with a logged error when the id has none.
    const DataRodConfig* RequireConfig(int idRod, const char* what);
    const RodDatabase* RequireDatabase();

    DatabaseSlot<RodDatabase> _rodDatabase;
};
