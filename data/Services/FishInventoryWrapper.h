#pragma once
// The fish inventory as it is stored: one JSON object, fields in this order and without spaces,
// {"fishes":[{"fishId":3,"typeFish":0,"pounds":1.5,"coin":12,"count":2}]}; pounds in its shortest
// single-precision form. Entries keep the order in which the kinds were first caught.
#include <optional>
#include <string>
#include <vector>

#include "data/Services/FishEntry.h"

struct FishInventoryWrapper {
    std::vector<FishEntry> fishes;

    std::string ToJson() const;
    // Empty or blank text reads as an empty inventory; text that is not such a record is nullopt.
    // Fields missing from an entry keep their defaults.
    static std::optional<FishInventoryWrapper> FromJson(const std::string& text);
};
