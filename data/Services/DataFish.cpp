/*
 * Serves fish records from the database slot and starts the creation of fish objects from the
 * template a record names. Each query asks the slot anew and, when it yields no database, logs an
 * error and returns null, an empty list or 0. The records handed out are pointers into the
 * database, not copies.
 */
#include "data/Services/DataFish.h"

#include <algorithm>

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"

engine::Task<bool> DataFish::LoadDatabaseIfNeeded() {
    return _fishDatabase.LoadTask();
}

const DataFishConfig* DataFish::GetFishConfig(int idFish) {
    const FishDatabase* database = _fishDatabase.Get();
    if (!database) {
        engine::Log::Error("FishDatabase load failed!");
        return nullptr;
    }
    return database->GetById(idFish);
}

std::vector<const DataFishConfig*> DataFish::GetFishConfigList(TypeFish typeFish) {
    const FishDatabase* database = _fishDatabase.Get();
    if (!database) {
        engine::Log::Error("FishDatabase load failed!");
        return {};
    }
    const FishDatabase::FishList& list = database->GetByType(typeFish);
    std::vector<const DataFishConfig*> sorted;
    sorted.reserve(list.size());
    for (const DataFishConfig& record : list) sorted.push_back(&record);
    // Sorting pointers leaves the database's own list in authored order. The stable sort keeps
    // fish of equal price in that order too, so the result is the same on each call.
    std::stable_sort(sorted.begin(), sorted.end(), [](const DataFishConfig* a, const DataFishConfig* b) {
        return a->UnitPrice < b->UnitPrice;
    });
    return sorted;
}

engine::AsyncOperation<engine::Ref<engine::GameObject>> DataFish::LoadFish(int idFish) {
    const DataFishConfig* record = GetFishConfig(idFish);
    if (!record) {
        const std::string error = "[DataFish] No fish record with id " + std::to_string(idFish);
        engine::Log::Error(error);
        // An unknown id gives an operation that has already failed, so the caller meets this error
        // in the same place as a failed instantiation.
        auto failed =
            engine::AsyncOperation<engine::Ref<engine::GameObject>>::Start("fish " + std::to_string(idFish));
        failed.Fail(error);
        return failed;
    }
    return engine::Templates::InstantiateAsync(record->TemplateFish);
}

int DataFish::GetCountFish() {
    const FishDatabase* database = _fishDatabase.Get();
    if (!database) {
        engine::Log::Error("FishDatabase load failed!");
        return 0;
    }
    return database->GetTotalFish();
}
