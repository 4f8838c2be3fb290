/*
 * Keeps popup addresses in an ordered list and fills it from JSON. FromJson validates each entry
 * and stores it through SetAddress, whose linear search keeps every kind unique.
 */
#include "framework/Popup/DataPopup.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

// The pointer aims into the vector, so adding a kind or reloading the table can invalidate it.
const std::string* DataPopup::TryGetAddress(TypePopup type) const {
    for (const auto& [kind, address] : popupAddresses) {
        if (kind == type) return &address;
    }
    return nullptr;
}

void DataPopup::SetAddress(TypePopup type, std::string address) {
    for (auto& [kind, existing] : popupAddresses) {
        if (kind == type) {
            existing = std::move(address);
            return;
        }
    }
    popupAddresses.emplace_back(type, std::move(address));
}

void FromJson(const nlohmann::json& json, DataPopup& data) {
    if (!json.is_object()) throw std::runtime_error("the popup table is not an object");
    // Cleared before the lookup, so a missing list leaves the table empty. A malformed entry
    // throws with the entries before it already stored.
    data.popupAddresses.clear();
    auto list = json.find("popupAddresses");
    if (list == json.end()) return;
    if (!list->is_array()) throw std::runtime_error("'popupAddresses' is not a list");
    for (const nlohmann::json& item : *list) {
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string() ||
            !item.contains("value") || !item["value"].is_string())
            throw std::runtime_error("an entry of 'popupAddresses' is not a {key, value} pair of texts");
        const std::string name = item["key"].get<std::string>();
        const std::optional<TypePopup> type = ParseTypePopup(name);
        if (!type) {
            engine::Log::Warning("[DataPopup] Unknown popup kind '" + name + "'; entry skipped");
            continue;
        }
        // Checked only for the warning; SetAddress overwrites the address either way, so the last
        // entry wins.
        if (data.TryGetAddress(*type))
            engine::Log::Warning("[DataPopup] Popup kind '" + name +
                                 "' listed again; its address is replaced");
        data.SetAddress(*type, item["value"].get<std::string>());
    }
}
