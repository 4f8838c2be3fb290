#pragma once
// Readers for the content assets' JSON. A missing required field, a value of the wrong type or an
// integer out of its type's range throws std::runtime_error naming where it was read ("fish 12: field
// 'pounds' ..."); the asset loader logs that message and the load fails.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Common/DataObtain.h"

class ContentJson {
public:
    // The object itself; throws when `value` is not a JSON object.
    static const nlohmann::json& Object(const nlohmann::json& value, const std::string& where);
    // The array under key; required, or an empty array when absent and `optional` is set.
    static const nlohmann::json& Array(const nlohmann::json& object, const char* key,
                                       const std::string& where, bool optional = false);

    static int32_t Int(const nlohmann::json& object, const char* key, const std::string& where);
    static int32_t Int(const nlohmann::json& object, const char* key, const std::string& where,
                       int32_t fallback);
    static int64_t Long(const nlohmann::json& object, const char* key, const std::string& where);
    static int64_t Long(const nlohmann::json& object, const char* key, const std::string& where,
                        int64_t fallback);
    static float Float(const nlohmann::json& object, const char* key, const std::string& where);
    static float Float(const nlohmann::json& object, const char* key, const std::string& where,
                       float fallback);
    static double Double(const nlohmann::json& object, const char* key, const std::string& where);
    static bool Bool(const nlohmann::json& object, const char* key, const std::string& where, bool fallback);
    static std::string String(const nlohmann::json& object, const char* key, const std::string& where);
    static std::string String(const nlohmann::json& object, const char* key, const std::string& where,
                              const std::string& fallback);

    // An enumeration stored as its integer; any 32-bit value is kept, as the store keeps it.
    template <typename E>
    requires std::is_enum_v<E>
    static E Enum(const nlohmann::json& object, const char* key, const std::string& where) {
        return static_cast<E>(Int(object, key, where));
    }
    template <typename E>
    requires std::is_enum_v<E>
    static E Enum(const nlohmann::json& object, const char* key, const std::string& where, E fallback) {
        return static_cast<E>(Int(object, key, where, static_cast<int32_t>(fallback)));
    }

    // The DataObtains list of a character or rod record; at least one entry is required, since only the
    // first one is read.
    static std::vector<DataObtain> Obtains(const nlohmann::json& object, const std::string& where);

    // Throws the message "<where>: <what>".
    [[noreturn]] static void Fail(const std::string& where, const std::string& what);

private:
    static const nlohmann::json* Find(const nlohmann::json& object, const char* key);
    static const nlohmann::json& Require(const nlohmann::json& object, const char* key,
                                         const std::string& where);
    static int64_t ToInteger(const nlohmann::json& value, const char* key, const std::string& where,
                             int64_t min, int64_t max);
    static double ToNumber(const nlohmann::json& value, const char* key, const std::string& where);
    static float ToSingle(const nlohmann::json& value, const char* key, const std::string& where);
};
