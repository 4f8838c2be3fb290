/*
 * Implements the store hooks directly on a hash map.
 */
#include "engine/store/MemoryStore.h"

namespace engine {

const StoreValue* MemoryStore::DoFind(const std::string& key) const {
    auto it = values_.find(key);
    // Points into the map itself: setting this key again changes the value seen through it, and
    // deleting the key leaves it dangling.
    return it == values_.end() ? nullptr : &it->second;
}

void MemoryStore::DoSet(const std::string& key, StoreValue value) {
    values_.insert_or_assign(key, std::move(value));
}

void MemoryStore::DoDelete(const std::string& key) {
    values_.erase(key);
}

void MemoryStore::DoDeleteAll() {
    values_.clear();
}

bool MemoryStore::DoCopy(const std::string& from, const std::string& to) {
    auto it = values_.find(from);
    if (it == values_.end()) return false;
    // Copying a key onto itself changes nothing but still succeeds.
    if (from != to) values_.insert_or_assign(to, StoreValue(it->second));
    return true;
}

void MemoryStore::DoSave() {
    ++flushCount_;
}

}  // namespace engine
