#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/FishingRod/DataRodConfig.h"

// The rod records as a dictionary from kind to a list, kinds and lists in authored order, the shop's
// panel pictures, and an index by id built at run time. The index points into the lists, which must not
// change after Init.
class RodDatabase {
public:
    using RodList = std::vector<DataRodConfig>;

    RodDatabase() = default;
    RodDatabase(const RodDatabase&) = delete;
    RodDatabase& operator=(const RodDatabase&) = delete;

    std::vector<std::string> spritesPanel;          // picture references, indexed by TypeShopRodPanel
    std::vector<std::pair<TypeRod, RodList>> rods;  // one entry per kind, no kind twice

    // Builds a fresh index over the kinds in order; on duplicate ids the first record met wins.
    void Init();
    // The record with that id, or null. Builds the index first when there is none.
    const DataRodConfig* GetById(int id) const;
    // The database's own list of that kind; throws std::out_of_range for a kind without a list.
    const RodList& GetByType(TypeRod typeRod) const;
    // Sum of the sizes of all kind lists (duplicates included).
    int GetTotalRod() const;
    // 0 for a kind without a list.
    int GetTotalRodByType(TypeRod typeRod) const;
    // Throws std::out_of_range for a colour beyond the picture list.
    const std::string& GetSpriteRodPanel(TypeShopRodPanel typeShopRodPanel) const;

private:
    const RodList* Find(TypeRod typeRod) const;
    void BuildIndex() const;

    mutable std::optional<std::unordered_map<int, const DataRodConfig*>> _cache;
};

// Reads the asset; throws with the offending record and field named.
void FromJson(const nlohmann::json& json, RodDatabase& database);
