#pragma once
// The data asset that says where each popup kind's template is. Its JSON keeps the table's order:
//   { "popupAddresses": [ { "key": "PopupSetting", "value": "Assets/Prefabs/Popup/PopupSetting.prefab" },
//                         ... ] }
// An entry whose key names no TypePopup is skipped with a warning; a kind listed again replaces its
// address in place, with a warning.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/Popup/TypePopup.h"

class DataPopup {
public:
    static constexpr const char* kAddress = "Assets/Data/DataPopup.asset";

    // Kind to template address, in the asset's order; each kind at most once.
    std::vector<std::pair<TypePopup, std::string>> popupAddresses;

    // The address of `type`, or null.
    const std::string* TryGetAddress(TypePopup type) const;
    // Adds the kind, or replaces its address in place.
    void SetAddress(TypePopup type, std::string address);
};

// Asset hook; throws on a malformed asset.
void FromJson(const nlohmann::json& json, DataPopup& data);
