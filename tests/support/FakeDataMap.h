#pragma once
// A map database held in memory. Map 0 is unlocked (every map with allUnlocked); unlocking changes
// nothing. LoadMap makes the record's TemplateMap from the registered templates and fails for an unknown
// id; with a journal it writes "LoadMap <id>" there first.
#include <string>
#include <vector>

#include "data/Services/IDataMap.h"
#include "engine/assets/Templates.h"

namespace testing_support {

class FakeDataMap : public IDataMap {
public:
    FakeDataMap() = default;
    explicit FakeDataMap(std::vector<std::string>& _journal) : journal(&_journal) {}

    std::vector<DataMapConfig> maps;
    bool allUnlocked = false;
    std::vector<std::string>* journal = nullptr;

    engine::Task<bool> LoadDatabaseIfNeeded() override { co_return true; }
    const DataMapConfig* GetMapConfig(int idMap) override {
        for (const DataMapConfig& map : maps)
            if (map.mapId == idMap) return &map;
        return nullptr;
    }
    bool GetUnlockMap(int idMap) override { return allUnlocked || idMap == 0; }
    void SetUnlockMap(int) override {}
    const std::vector<DataMapConfig>& GetTotalMap() override { return maps; }
    engine::AsyncOperation<engine::Ref<engine::GameObject>> LoadMap(int idMap) override {
        if (journal) journal->push_back("LoadMap " + std::to_string(idMap));
        const DataMapConfig* map = GetMapConfig(idMap);
        if (!map) {
            auto failed = engine::AsyncOperation<engine::Ref<engine::GameObject>>::Start("map");
            failed.Fail("no map record with id " + std::to_string(idMap));
            return failed;
        }
        return engine::Templates::InstantiateAsync(map->TemplateMap);
    }
};

}  // namespace testing_support
