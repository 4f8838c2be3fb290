#pragma once
// In-memory KeyValueStore for tests. Save() persists nothing; it is counted (FlushCount).
#include <string>
#include <unordered_map>

#include "engine/store/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
public:
    // How many times Save() was called.
    int FlushCount() const { return flushCount_; }
    // How many keys are held.
    size_t Size() const { return values_.size(); }

private:
    const StoreValue* DoFind(const std::string& key) const override;
    void DoSet(const std::string& key, StoreValue value) override;
    void DoDelete(const std::string& key) override;
    void DoDeleteAll() override;
    bool DoCopy(const std::string& from, const std::string& to) override;
    void DoSave() override;

    std::unordered_map<std::string, StoreValue> values_;
    int flushCount_ = 0;
};

}  // namespace engine
