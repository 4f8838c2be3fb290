#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/FishingRod/DataRodConfig.h"
#include "engine/task/Task.h"

// Rod content and progress: records, damage, traction, critical chance, unlock state, rewarded-ad
// progress and the rods by kind. Rods have no levels.
class IDataRod {
public:
    virtual ~IDataRod() = default;

    // Completes with true once the rod database is loaded (at once when it already is), false when the
    // load failed (logged; a later call tries again).
    virtual engine::Task<bool> LoadDatabaseIfNeeded() = 0;
    // The record, or null (an unknown id; or no database: "RodDatabase load failed!").
    virtual const DataRodConfig* GetRodConfig(int idRod) = 0;
    virtual int GetCurrentTraction(int idRod) = 0;
    virtual int GetCurrentDamage(int idRod) = 0;
    virtual bool GetHasUnlock(int idRod) = 0;
    virtual void SetHasUnlock(int idRod) = 0;
    // Rods over all kinds.
    virtual int GetTotalRod() = 0;
    // Rods of that kind, 0 when the kind has no list.
    virtual int GetTotalRod(TypeRod typeRod) = 0;
    virtual int64_t GetMaxReward(int idRod) = 0;
    // Rewarded ads watched so far; shared with the character of the same id.
    virtual int64_t GetCurrentReward(int idRod) = 0;
    // Adds watched ads; reaching the maximum unlocks the rod.
    virtual void AddReward(int idRod, int numberAdd) = 0;
    virtual float GetCurrentCriticalChanceRodDMG(int idRod) = 0;
    // The panel picture reference for that colour.
    virtual const std::string& GetSpritePanelShopRod(TypeShopRodPanel typeShopRodPanel) = 0;
    // The database's own list of that kind; throws std::out_of_range for a kind without a list.
    virtual const std::vector<DataRodConfig>& GetListByType(TypeRod typeRod) = 0;
};
