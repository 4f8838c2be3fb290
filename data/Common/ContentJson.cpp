/*
 * Turns JSON values into typed C++ values, or throws a message that says where the bad value sits.
 * A getter fetches its value through Require when the field must exist, or through Find when a
 * fallback is allowed, and then checks the type and range. Integers pass through ToInteger and
 * single-precision numbers through ToSingle, so both overloads of a getter apply the same limits.
 * A fallback stands in for an absent key only: a key that is present with null or a wrong type
 * still throws.
 */
#include "data/Common/ContentJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

void ContentJson::Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

const nlohmann::json& ContentJson::Object(const nlohmann::json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "expected an object");
    return value;
}

// The pointer refers into `object` and is valid only while that JSON value lives unchanged.
// nlohmann's find returns end() on a value that is not an object, so such a value looks like one
// with the key missing; callers check it with Object first to get the clearer message.
const nlohmann::json* ContentJson::Find(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const nlohmann::json& ContentJson::Require(const nlohmann::json& object, const char* key,
                                           const std::string& where) {
    const nlohmann::json* value = Find(object, key);
    // Fail does not return, so the dereference below is reached only with a non-null pointer.
    if (!value) Fail(where, std::string("missing field '") + key + "'");
    return *value;
}

const nlohmann::json& ContentJson::Array(const nlohmann::json& object, const char* key,
                                         const std::string& where, bool optional) {
    // Static because the function returns a reference: the empty array has to outlive the call.
    // All callers share this one constant.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* value = Find(object, key);
    if (!value) {
        // `optional` excuses absence only; a key holding null or an object still fails the array
        // check below.
        if (optional) return empty;
        Fail(where, std::string("missing field '") + key + "'");
    }
    if (!value->is_array()) Fail(where, std::string("field '") + key + "' must be an array");
    return *value;
}

// Both Int and Long come through here and differ only in their limits. The limits are inclusive.
int64_t ContentJson::ToInteger(const nlohmann::json& value, const char* key, const std::string& where,
                               int64_t min, int64_t max) {
    // The parser stores non-negative integers as unsigned. The comparison is made in uint64_t
    // because a value above the int64_t maximum would turn negative if cast first. For Int,
    // 3000000000 exceeds 2147483647 and fails here. `min` needs no test, as both getters pass a
    // negative one.
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(max)) Fail(where, std::string("field '") + key + "' is out of range");
        return static_cast<int64_t>(v);
    }
    // A number written with a fraction or exponent is stored as floating point, so 5.0 is refused
    // although it is whole.
    if (!value.is_number_integer()) Fail(where, std::string("field '") + key + "' must be an integer");
    const int64_t v = value.get<int64_t>();
    if (v < min || v > max) Fail(where, std::string("field '") + key + "' is out of range");
    return v;
}

// Integers are accepted too, so a weight may be written 3 or 3.0. Integers beyond 2^53 may be
// rounded by the conversion.
double ContentJson::ToNumber(const nlohmann::json& value, const char* key, const std::string& where) {
    if (!value.is_number()) Fail(where, std::string("field '") + key + "' must be a number");
    return value.get<double>();
}

// ToInteger has already applied the int32_t limits, so the narrowing cast cannot change the value.
int32_t ContentJson::Int(const nlohmann::json& object, const char* key, const std::string& where) {
    return static_cast<int32_t>(ToInteger(Require(object, key, where), key, where,
                                          std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max()));
}

int32_t ContentJson::Int(const nlohmann::json& object, const char* key, const std::string& where,
                         int32_t fallback) {
    const nlohmann::json* value = Find(object, key);
    return value ? static_cast<int32_t>(ToInteger(*value, key, where, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()))
                 : fallback;
}

int64_t ContentJson::Long(const nlohmann::json& object, const char* key, const std::string& where) {
    return ToInteger(Require(object, key, where), key, where, std::numeric_limits<int64_t>::min(),
                     std::numeric_limits<int64_t>::max());
}

int64_t ContentJson::Long(const nlohmann::json& object, const char* key, const std::string& where,
                          int64_t fallback) {
    const nlohmann::json* value = Find(object, key);
    return value ? ToInteger(*value, key, where, std::numeric_limits<int64_t>::min(),
                             std::numeric_limits<int64_t>::max())
                 : fallback;
}

float ContentJson::ToSingle(const nlohmann::json& value, const char* key, const std::string& where) {
    const double v = ToNumber(value, key, where);
    // The range is tested before the cast, because converting a double outside float's range is
    // undefined. For example 1e39 fails here, while 0.1 passes and is merely rounded to the
    // nearest float.
    if (std::fabs(v) > std::numeric_limits<float>::max())
        Fail(where, std::string("field '") + key + "' is out of range");
    return static_cast<float>(v);
}

float ContentJson::Float(const nlohmann::json& object, const char* key, const std::string& where) {
    return ToSingle(Require(object, key, where), key, where);
}

float ContentJson::Float(const nlohmann::json& object, const char* key, const std::string& where,
                         float fallback) {
    const nlohmann::json* value = Find(object, key);
    return value ? ToSingle(*value, key, where) : fallback;
}

double ContentJson::Double(const nlohmann::json& object, const char* key, const std::string& where) {
    return ToNumber(Require(object, key, where), key, where);
}

// There is no conversion from numbers: 0 and 1 are refused, only true and false pass.
bool ContentJson::Bool(const nlohmann::json& object, const char* key, const std::string& where,
                       bool fallback) {
    const nlohmann::json* value = Find(object, key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(where, std::string("field '") + key + "' must be true or false");
    return value->get<bool>();
}

std::string ContentJson::String(const nlohmann::json& object, const char* key, const std::string& where) {
    const nlohmann::json& value = Require(object, key, where);
    if (!value.is_string()) Fail(where, std::string("field '") + key + "' must be a text");
    return value.get<std::string>();
}

std::string ContentJson::String(const nlohmann::json& object, const char* key, const std::string& where,
                                const std::string& fallback) {
    const nlohmann::json* value = Find(object, key);
    if (!value) return fallback;
    if (!value->is_string()) Fail(where, std::string("field '") + key + "' must be a text");
    return value->get<std::string>();
}

std::vector<DataObtain> ContentJson::Obtains(const nlohmann::json& object, const std::string& where) {
    const nlohmann::json& list = Array(object, "DataObtains", where);
    if (list.empty()) Fail(where, "needs at least one DataObtains entry");
    std::vector<DataObtain> obtains;
    obtains.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // Adds the entry's position to the location, so a bad second entry is reported as "<where>
        // DataObtains[1]: ...".
        const std::string at = where + " DataObtains[" + std::to_string(i) + "]";
        const nlohmann::json& entry = Object(list[i], at);
        DataObtain obtain;
        // Both fields are required, so the defaults in DataObtain never stand in for absent data.
        obtain.typeObtain = Enum<TypeObtain>(entry, "typeObtain", at);
        obtain.numberObtain = Long(entry, "numberObtain", at);
        obtains.push_back(obtain);
    }
    return obtains;
}
