/*
 * Turns the rod asset's JSON into one list of records per kind and answers lookups by id, kind and
 * panel colour. FromJson fills the lists, Init then indexes the records by address, and the
 * getters hand out pointers and references into that same storage. Lookup by id uses the hash
 * index, while lookup by kind scans the pairs in rods. Reading the asset again replaces the
 * records, so Init has to follow each FromJson.
 */
#include "data/FishingRod/RodDatabase.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "data/Common/ContentJson.h"

void RodDatabase::Init() {
    _cache.reset();
    BuildIndex();
}

// Const because GetById calls it on first use; only the mutable index changes.
void RodDatabase::BuildIndex() const {
    _cache.emplace();
    // try_emplace keeps an entry that is already there: if the first list and a later one both
    // hold id 3, GetById(3) gives the record of the first.
    for (const auto& [type, list] : rods)
        for (const DataRodConfig& record : list) _cache->try_emplace(record.rodId, &record);
}

const DataRodConfig* RodDatabase::GetById(int id) const {
    // An unset optional means "not built yet", while an empty map means "built, no rods", so a
    // database without rods is not indexed again on each call.
    if (!_cache) BuildIndex();
    auto it = _cache->find(id);
    return it == _cache->end() ? nullptr : it->second;
}

// Null for a missing kind leaves the reaction to the caller: GetByType throws, GetTotalRodByType
// answers 0.
const RodDatabase::RodList* RodDatabase::Find(TypeRod typeRod) const {
    for (const auto& [type, list] : rods)
        if (type == typeRod) return &list;
    return nullptr;
}

const RodDatabase::RodList& RodDatabase::GetByType(TypeRod typeRod) const {
    const RodList* list = Find(typeRod);
    if (!list)
        throw std::out_of_range("RodDatabase: no rod list for TypeRod " +
                                std::to_string(static_cast<int>(typeRod)));
    return *list;
}

int RodDatabase::GetTotalRod() const {
    size_t total = 0;
    for (const auto& [type, list] : rods) total += list.size();
    return static_cast<int>(total);
}

int RodDatabase::GetTotalRodByType(TypeRod typeRod) const {
    const RodList* list = Find(typeRod);
    return list ? static_cast<int>(list->size()) : 0;
}

const std::string& RodDatabase::GetSpriteRodPanel(TypeShopRodPanel typeShopRodPanel) const {
    const int index = static_cast<int>(typeShopRodPanel);
    // The index stays signed up to this check so that a negative value is caught before the cast
    // to size_t. With four pictures, Yellow (3) passes and 4 throws.
    if (index < 0 || index >= static_cast<int>(spritesPanel.size()))
        throw std::out_of_range("RodDatabase: no panel picture for TypeShopRodPanel " +
                                std::to_string(index));
    return spritesPanel[static_cast<size_t>(index)];
}

namespace {

DataRodConfig ReadRod(const nlohmann::json& json, TypeRod listType, const std::string& owner, size_t index) {
    // Errors name the record by its position until the id is known, such as "TypeRod 1 rod #0",
    // and by id afterwards, such as "rod 7".
    std::string where = owner + " rod #" + std::to_string(index);
    ContentJson::Object(json, where);
    DataRodConfig rod;
    rod.rodId = ContentJson::Int(json, "rodId", where);
    where = "rod " + std::to_string(rod.rodId);
    rod.typeRod = ContentJson::Enum<TypeRod>(json, "typeRod", where, listType);
    rod.rodName = ContentJson::String(json, "rodName", where, "");
    rod.rodDescription = ContentJson::String(json, "rodDescription", where, "");
    rod.SecondsDamage = ContentJson::Int(json, "SecondsDamage", where);
    rod.Traction = ContentJson::Int(json, "Traction", where);
    rod.FishingLineLength = ContentJson::Float(json, "FishingLineLength", where);
    rod.rodPanel = ContentJson::Enum<TypeShopRodPanel>(json, "rodPanel", where, TypeShopRodPanel::Blue);
    rod.CritPercentBase = ContentJson::Float(json, "CritPercentBase", where);
    rod.Icon = ContentJson::String(json, "Icon", where, "");
    // The effect type has no fields, so only the number of entries is carried over: three entries
    // give three default effects.
    rod.SpecialEffectRods.resize(ContentJson::Array(json, "SpecialEffectRods", where, true).size());
    rod.DataObtains = ContentJson::Obtains(json, where);
    return rod;
}

}  // namespace

void FromJson(const nlohmann::json& json, RodDatabase& database) {
    ContentJson::Object(json, "RodDatabase");
    database.spritesPanel.clear();
    const nlohmann::json& panels = ContentJson::Array(json, "spritesPanel", "RodDatabase", true);
    for (size_t i = 0; i < panels.size(); ++i) {
        // Checked before get, whose own exception would not name the position in the list.
        if (!panels[i].is_string())
            ContentJson::Fail("RodDatabase spritesPanel[" + std::to_string(i) + "]", "must be a text");
        database.spritesPanel.push_back(panels[i].get<std::string>());
    }
    const nlohmann::json& kinds = ContentJson::Array(json, "rods", "RodDatabase");
    database.rods.clear();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const std::string where = "RodDatabase rods[" + std::to_string(i) + "]";
        const nlohmann::json& entry = ContentJson::Object(kinds[i], where);
        const TypeRod type = ContentJson::Enum<TypeRod>(entry, "key", where);
        // Find stops at the first match, so a second list of the same kind would never be reached
        // by kind although its rods would count in GetTotalRod.
        for (const auto& [seen, list] : database.rods)
            if (seen == type)
                ContentJson::Fail(
                    where, "TypeRod " + std::to_string(static_cast<int>(type)) + " has a list already");
        const std::string owner = "TypeRod " + std::to_string(static_cast<int>(type));
        const nlohmann::json& records = ContentJson::Array(entry, "value", where);
        // The list is filled apart and moved in when complete, so a record that throws does not
        // leave a partly read kind in the database.
        RodDatabase::RodList list;
        list.reserve(records.size());
        for (size_t r = 0; r < records.size(); ++r) list.push_back(ReadRod(records[r], type, owner, r));
        database.rods.emplace_back(type, std::move(list));
    }
}
