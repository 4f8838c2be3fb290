#pragma once
// The fish inventory, one JSON record (a record that cannot be read is logged, read as empty, and kept
// aside before anything overwrites it), and the lifetime weight of every fish caught. The changes are
// announced on the event the caller passes, after each write.
#include <cstdint>
#include <utility>
#include <vector>

#include "data/Fish/TypeFish.h"
#include "data/Services/DataEvent.h"
#include "data/Services/DataService.h"
#include "data/Services/FishEntry.h"
#include "data/Services/FishInventoryWrapper.h"

class FishInventory : public DataService {
public:
    static constexpr const char* KEY_FISH_INVENTORY = "KEY_FISH_INVENTORY";
    static constexpr const char* KEY_TOTAL_POUNDS = "LEADERBOARD_TOTAL_POUNDS";

    using ChangeEvent = DataEvent<int, int>;  // fish id, amount added or removed

    void AddCaughtFish(int fishId, TypeFish typeFish, float pounds, int64_t coin, int amount,
                       const ChangeEvent& changed);
    bool RemoveFishAllType(TypeFish typeFish, const ChangeEvent& changed);
    bool RemoveFish(int fishId, int amount, const ChangeEvent& changed);
    int GetFishCount();
    int GetFishCount(int fishId);
    int GetFishCountByType(TypeFish typeFish);
    int64_t GetTotalCoinsFish();
    int64_t GetTotalCoinsFish(TypeFish typeFish);
    int GetTotalPoundsFish();
    std::vector<FishEntry> GetFishesByType(TypeFish typeFish);
    std::vector<std::pair<TypeFish, std::vector<FishEntry>>> GetAllFishesGroupedByType();
    void ClearFishInventory();

    FishInventoryWrapper LoadInventory();
    void SaveInventory(const FishInventoryWrapper& wrapper);
    float LoadLearderBoard();
    void SaveLearderBoard(float poundAdd);
};
