#pragma once
#include <vector>

#include "data/Fish/DataFishConfig.h"
#include "data/Fish/TypeFish.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

// Fish content: records by id and by tier, and fish objects made from their templates.
class IDataFish {
public:
    virtual ~IDataFish() = default;

    // Completes with true once the fish database is loaded (at once when it already is), false when the
    // load failed (logged; a later call tries again).
    virtual engine::Task<bool> LoadDatabaseIfNeeded() = 0;
    // The record, or null (an unknown id; or no database, logged).
    virtual const DataFishConfig* GetFishConfig(int idFish) = 0;
    // A new list of the tier's records sorted by UnitPrice, equal prices in authored order. Empty, with a
    // logged error, without a database; throws std::out_of_range for a tier without a list.
    virtual std::vector<const DataFishConfig*> GetFishConfigList(TypeFish typeFish) = 0;
    // A new fish object made from the record's TemplateFish, owned by the caller. Fails (logged) for an
    // unknown id or template reference.
    virtual engine::AsyncOperation<engine::Ref<engine::GameObject>> LoadFish(int idFish) = 0;
    // The number of fish records over all tiers.
    virtual int GetCountFish() = 0;
};
