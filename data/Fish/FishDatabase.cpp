/*
 * Loads fish records grouped by weight tier and looks them up by id or by tier. FromJson fills the
 * tier lists; Init, or the first GetById, then builds a hash index of pointers into them, while
 * tier lookups scan the short outer list through Find. FromJson replaces the lists without
 * touching the index, so Init has to follow every load that comes after an index was built.
 */
#include "data/Fish/FishDatabase.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "data/Common/ContentJson.h"
#include "engine/core/Log.h"

void FishDatabase::Init() {
    _cache.reset();
    BuildIndex();
}

void FishDatabase::BuildIndex() const {
    // Replaces any earlier index with an empty map. The optional is set even when there are no
    // records, so GetById does not rebuild on each call.
    _cache.emplace();
    for (const auto& [type, list] : fishs)
        for (const DataFishConfig& record : list) _cache->try_emplace(record.idFish, &record);
}

// Const, yet the first call without an index writes _cache. Run Init before several threads look
// up records.
const DataFishConfig* FishDatabase::GetById(int id) const {
    if (!_cache) BuildIndex();
    auto it = _cache->find(id);
    return it == _cache->end() ? nullptr : it->second;
}

// Null means the tier has no list, which differs from an empty list: GetByType throws on null but
// returns an empty list as it is.
const FishDatabase::FishList* FishDatabase::Find(TypeFish typeFish) const {
    for (const auto& [type, list] : fishs)
        if (type == typeFish) return &list;
    return nullptr;
}

const FishDatabase::FishList& FishDatabase::GetByType(TypeFish typeFish) const {
    const FishList* list = Find(typeFish);
    if (!list)
        throw std::out_of_range("FishDatabase: no fish list for TypeFish " +
                                std::to_string(static_cast<int>(typeFish)));
    return *list;
}

int FishDatabase::GetTotalFish() const {
    size_t total = 0;
    for (const auto& [type, list] : fishs) total += list.size();
    return static_cast<int>(total);
}

int FishDatabase::GetTotalFishByType(TypeFish typeFish) const {
    const FishList* list = Find(typeFish);
    return list ? static_cast<int>(list->size()) : 0;
}

namespace {

DataFishConfig ReadFish(const nlohmann::json& json, const std::string& owner, size_t index) {
    // Until the id is read, messages can name only the tier and the position, as in "TypeFish 1
    // fish #3"; afterwards they name the id, as in "fish 12".
    std::string where = owner + " fish #" + std::to_string(index);
    ContentJson::Object(json, where);
    DataFishConfig fish;
    fish.idFish = ContentJson::Int(json, "idFish", where);
    where = "fish " + std::to_string(fish.idFish);
    fish.typeFish = ContentJson::Enum<TypeFish>(json, "typeFish", where);
    fish.fishName = ContentJson::String(json, "fishName", where);
    fish.maxHp = ContentJson::Double(json, "maxHp", where);
    fish.pounds = ContentJson::Float(json, "pounds", where);
    fish.UnitPrice = ContentJson::Long(json, "UnitPrice", where);
    // Unlike a missing or mistyped field, a negative price does not stop the load: it is logged
    // and stored as 0.
    if (fish.UnitPrice < 0) {
        engine::Log::Error("[FishDatabase] " + where + ": UnitPrice " + std::to_string(fish.UnitPrice) +
                           " is below 0; the fish is not sold");
        fish.UnitPrice = 0;
    }
    fish.xpEarn = ContentJson::Int(json, "xpEarn", where);
    // The fields read with a fallback may be absent from the asset, but a value of the wrong type
    // still throws.
    fish.Icon = ContentJson::String(json, "Icon", where, "");
    fish.indexSize = ContentJson::Float(json, "indexSize", where, 1.0f);
    fish.TemplateFish = ContentJson::String(json, "TemplateFish", where, "");
    fish.isMutant = ContentJson::Bool(json, "isMutant", where, false);
    // No kind of fish skill exists, so there is nothing to build from entries; the fish fights without.
    if (!ContentJson::Array(json, "skills", where, true).empty())
        engine::Log::Warning("[FishDatabase] " + where +
                             ": fish skills are not supported; its skills are ignored");
    return fish;
}

}  // namespace

void FromJson(const nlohmann::json& json, FishDatabase& database) {
    ContentJson::Object(json, "FishDatabase");
    const nlohmann::json& tiers = ContentJson::Array(json, "fishs", "FishDatabase");
    // Cleared only after the top-level checks, so an asset without "fishs" leaves the old records
    // in place. A failure further down leaves the tiers read up to then.
    database.fishs.clear();
    for (size_t i = 0; i < tiers.size(); ++i) {
        const std::string where = "FishDatabase fishs[" + std::to_string(i) + "]";
        const nlohmann::json& entry = ContentJson::Object(tiers[i], where);
        const TypeFish type = ContentJson::Enum<TypeFish>(entry, "key", where);
        // Find stops at the first match, so a second list for the same tier would be unreachable
        // by tier while its records still counted in GetTotalFish.
        for (const auto& [seen, list] : database.fishs)
            if (seen == type)
                ContentJson::Fail(
                    where, "TypeFish " + std::to_string(static_cast<int>(type)) + " has a list already");
        const std::string owner = "TypeFish " + std::to_string(static_cast<int>(type));
        const nlohmann::json& records = ContentJson::Array(entry, "value", where);
        FishDatabase::FishList list;
        list.reserve(records.size());
        for (size_t r = 0; r < records.size(); ++r) list.push_back(ReadFish(records[r], owner, r));
        // The list joins the database only when all its records have been read, so a bad record
        // never leaves a partly filled tier.
        database.fishs.emplace_back(type, std::move(list));
    }
}
