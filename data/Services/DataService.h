#pragma once
// Base of the data services: typed access to the current key-value store. Every getter reads the store
// afresh and every setter writes at once; nothing here asks the store to flush. 64-bit integers are kept
// as decimal text, enumerations as their integer.
//
// Stored values are read by what they hold, not only by their slot: a number stored as an exact integer
// or real reads as that number under an integer key (and a 64-bit one, kept as text). Anything else is
// unreadable: it is logged (once per key and value), the caller's default is used, and before a setter
// overwrites it the value is kept under key + "_BACKUP" (or "_BACKUP_2" ...), so nothing the player
// had is lost without a trace.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "data/Services/IDataService.h"
#include "engine/store/KeyValueStore.h"

class DataService : public IDataService {
public:
    void SaveDataString(const std::string& key, const std::string& value) override;
    std::string LoadDataString(const std::string& key, const std::string& defaultValue) override;
    void SaveDataInt(const std::string& key, int value) override;
    int LoadDataInt(const std::string& key, int defaultValue) override;

    void SaveDataLong(const std::string& key, int64_t value);
    int64_t LoadDataLong(const std::string& key, int64_t defaultValue);
    // A float slot; a value that is not a finite number is unreadable.
    void SaveDataFloat(const std::string& key, float value);
    float LoadDataFloat(const std::string& key, float defaultValue);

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

    // What a stored value reads as under a key of each kind; nullopt when it is unreadable there.
    static std::optional<int> ReadInt(const engine::StoreValue& value);
    static std::optional<int64_t> ReadLong(const engine::StoreValue& value);
    static std::optional<float> ReadFloat(const engine::StoreValue& value);
    // A stored value for a log line: a text quoted (and cut when long), a number with its slot.
    static std::string Describe(const engine::StoreValue& value);

protected:
    // The current store; throws std::logic_error when none is set (a start-up error).
    static engine::KeyValueStore& Store();
    // Logs an error about an unreadable stored value, once per key and text, ending with what is done
    // instead.
    void ReportUnreadable(const std::string& key, const std::string& text, const std::string& what,
                          const std::string& outcome = "the default is used");
    void ReportUnreadable(const std::string& key, const engine::StoreValue& value, const std::string& what,
                          const std::string& outcome = "the default is used");
    // Logs a warning once per key and text.
    void WarnOnce(const std::string& key, const std::string& text, const std::string& message);
    // Before key is overwritten: keeps its stored value under a backup key when readable says the
    // value cannot be read. A value already kept is not copied again.
    void KeepIfUnreadable(const std::string& key, bool (*readable)(const engine::StoreValue&));
    // Keeps a copy of the unreadable value under key (value is what the store reads there), about to be
    // overwritten, under key + "_BACKUP" (or "_BACKUP_2", "_BACKUP_3" ... when that holds another value).
    // The store copies its own row, so a value the store reads narrowed is kept whole.
    void BackUpUnreadable(const std::string& key, const engine::StoreValue& value);

private:
    std::set<std::pair<std::string, std::string>> reported_;
};
