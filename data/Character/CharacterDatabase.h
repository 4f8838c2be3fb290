#pragma once
#include <optional>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/Character/DataCharacterConfig.h"

// The character records in authored order, with an index by id built at run time. The records are
// read-only after load; the index points into `characters`, so the list must not change after Init.
class CharacterDatabase {
public:
    CharacterDatabase() = default;
    CharacterDatabase(const CharacterDatabase&) = delete;
    CharacterDatabase& operator=(const CharacterDatabase&) = delete;

    std::vector<DataCharacterConfig> characters;

    // Builds a fresh index; on duplicate ids the first record wins.
    void Init();
    // The record with that id, or null. Builds the index first when there is none.
    const DataCharacterConfig* GetById(int id) const;
    int GetTotalChar() const { return static_cast<int>(characters.size()); }

private:
    void BuildIndex() const;

    mutable std::optional<std::unordered_map<int, const DataCharacterConfig*>> _cache;
};

// Reads the asset; throws with the offending record and field named.
void FromJson(const nlohmann::json& json, CharacterDatabase& database);
