#pragma once
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/Fish/DataFishConfig.h"

// The fish records as a dictionary from weight tier to a list, tiers and lists in authored order, with an
// index by id built at run time. The index points into the lists, which must not change after Init.
class FishDatabase {
public:
    using FishList = std::vector<DataFishConfig>;

    FishDatabase() = default;
    FishDatabase(const FishDatabase&) = delete;
    FishDatabase& operator=(const FishDatabase&) = delete;

    // One entry per tier, no tier twice.
    std::vector<std::pair<TypeFish, FishList>> fishs;

    // Builds a fresh index over the tiers in order; on duplicate ids the first record met wins.
    void Init();
    // The record with that id, or null. Builds the index first when there is none.
    const DataFishConfig* GetById(int id) const;
    // The database's own list of that tier; throws std::out_of_range for a tier without a list.
    const FishList& GetByType(TypeFish typeFish) const;
    // Sum of the sizes of all tier lists (duplicates included).
    int GetTotalFish() const;
    // 0 for a tier without a list.
    int GetTotalFishByType(TypeFish typeFish) const;

private:
    const FishList* Find(TypeFish typeFish) const;
    void BuildIndex() const;

    mutable std::optional<std::unordered_map<int, const DataFishConfig*>> _cache;
};

// Reads the asset; throws with the offending record and field named.
void FromJson(const nlohmann::json& json, FishDatabase& database);
