/*
 * Builds the typed getters on the DoFind hook and holds the process-wide pointer to the current
 * store.
 */
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {
KeyValueStore* current = nullptr;
}  // namespace

KeyValueStore::~KeyValueStore() {
    // Only a store that is still current clears the pointer, so destroying a replaced one leaves
    // its successor in place.
    if (current == this) current = nullptr;
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const StoreValue* value = DoFind(key);
    // get_if does not convert: a float 3.0 under the key gives defaultValue.
    if (const auto* number = value ? std::get_if<int32_t>(value) : nullptr) return *number;
    return defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    const StoreValue* value = DoFind(key);
    if (const auto* number = value ? std::get_if<float>(value) : nullptr) return *number;
    return defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const StoreValue* value = DoFind(key);
    if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
    return defaultValue;
}

KeyValueStore* KeyValueStore::Current() {
    return current;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
    current = store;
}

}  // namespace engine
