#pragma once
// Rods held in memory: the records `rods`, counted as `total` when that is set. A rod is owned unless it
// is in `locked`; SetHasUnlock takes it out. Every rod pulls with `traction`; damage, rewards and
// critical chance are 0, and every kind's list is the records.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/Services/IDataRod.h"

namespace testing_support {

class FakeDataRod : public IDataRod {
public:
    std::vector<DataRodConfig> rods;
    int total = -1;       // GetTotalRod(); -1: the records' count
    int totalOfKind = 0;  // GetTotalRod(kind), whatever the kind
    std::set<int> locked;
    int traction = 0;

    engine::Task<bool> LoadDatabaseIfNeeded() override { co_return true; }
    const DataRodConfig* GetRodConfig(int idRod) override {
        for (const DataRodConfig& rod : rods)
            if (rod.rodId == idRod) return &rod;
        return nullptr;
    }
    int GetCurrentTraction(int) override { return traction; }
    int GetCurrentDamage(int) override { return 0; }
    bool GetHasUnlock(int idRod) override { return !locked.contains(idRod); }
    void SetHasUnlock(int idRod) override { locked.erase(idRod); }
    int GetTotalRod() override { return total >= 0 ? total : static_cast<int>(rods.size()); }
    int GetTotalRod(TypeRod) override { return totalOfKind; }
    int64_t GetMaxReward(int) override { return 0; }
    int64_t GetCurrentReward(int) override { return 0; }
    void AddReward(int, int) override {}
    float GetCurrentCriticalChanceRodDMG(int) override { return 0.0f; }
    const std::string& GetSpritePanelShopRod(TypeShopRodPanel) override { return empty_; }
    const std::vector<DataRodConfig>& GetListByType(TypeRod) override { return rods; }

private:
    std::string empty_;
};

}  // namespace testing_support
