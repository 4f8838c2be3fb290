#pragma once
// Base of the parts of the game-state service (DataGame): each part owns a few keys and reads and writes
// them by the data-service rule. The helpers here are the ones several parts share: counters that stop at
// the integer's top, and dates kept as ISO 8601 round-trip text.
#include <optional>
#include <string>

#include "data/Services/DataService.h"
#include "engine/time/DateTime.h"

class DataGamePart : public DataService {
protected:
    // Adds one to the integer under key; at the top of the range it stays there.
    void AddToCount(const std::string& key);
    // Whether the value under key, which must exist, is a text; logged when it is not.
    bool HoldsText(const std::string& key);
    // The date under key, or nullopt when absent or unreadable (logged).
    std::optional<engine::DateTime> LoadDate(const std::string& key);
    // Writes the date in UTC; an unreadable value there is kept aside first.
    void SaveDateUtc(const std::string& key, const engine::DateTime& value);
    // Whether value holds a round-trip date.
    static bool IsStoredDate(const engine::StoreValue& value);
};
