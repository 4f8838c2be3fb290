#pragma once
// Base of the data services: typed access to the current key-value store. Every getter reads the store
// afresh and every setter writes at once; nothing here asks the store to flush. 64-bit integers are kept
// as decimal text, enumerations as their integer. A stored value that cannot be read is logged (once per
// key and text) and the caller's default is used.
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "data/Services/IDataService.h"

namespace engine {
class KeyValueStore;
}

class DataService : public IDataService {
public:
    void SaveDataString(const std::string& key, const std::string& value) override;
    std::string LoadDataString(const std::string& key, const std::string& defaultValue) override;
    void SaveDataInt(const std::string& key, int value) override;
    int LoadDataInt(const std::string& key, int defaultValue) override;

    void SaveDataLong(const std::string& key, int64_t value);
    int64_t LoadDataLong(const std::string& key, int64_t defaultValue);

    // Any stored integer converts, also one that names no member of E.
    template <typename E>
    requires std::is_enum_v<E> E LoadDataEnum(const std::string& key, E defaultValue) {
        if (!ContainsKey(key)) return defaultValue;
        return static_cast<E>(LoadDataInt(key, static_cast<int>(defaultValue)));
    }
    template <typename E>
    requires std::is_enum_v<E>
    void SaveDataEnum(const std::string& key, E value) { SaveDataInt(key, static_cast<int>(value)); }

    bool ContainsKey(const std::string& key);

    // A decimal 64-bit integer with optional sign and surrounding spaces; false for anything else.
    static bool TryParseLong(const std::string& text, int64_t& value);

protected:
    // The current store; throws std::logic_error when none is set (a start-up error).
    static engine::KeyValueStore& Store();
    // Logs an error about an unreadable stored value, once per key and text, ending with what is done
    // instead.
    void ReportUnreadable(const std::string& key, const std::string& text, const std::string& what,
                          const std::string& outcome = "the default is used");
    // Keeps a copy of an unreadable text that is about to be overwritten, under key + "_BACKUP" (or
    // "_BACKUP_2", "_BACKUP_3" ... when that holds another text), so that nothing the player had is lost
    // without a trace. A text already kept is not copied again.
    void BackUpUnreadable(const std::string& key, const std::string& text);

private:
    std::set<std::pair<std::string, std::string>> reported_;
};
