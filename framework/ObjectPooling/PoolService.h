#pragma once
// The process-wide table of pools, one per template (keyed by the template's instance id). A pool is
// made by the first spawn of its template and never removed; that first spawn's parent becomes its root.
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/Template.h"
#include "framework/ObjectPooling/IObjectPool.h"
#include "framework/ObjectPooling/ObjectPool.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

class PoolService {
public:
    PoolService() = delete;

    // An active copy of the template: the T on its root, or null (logged) when the root has no T.
    // `preload` counts only on the template's first spawn.
    template <typename T>
    static T* Spawn(const engine::TemplatePtr& tmpl, engine::Transform* parent = nullptr, int preload = 0);
    // Returns a copy to the template's pool; destroys it when the template has no pool.
    static void Despawn(const engine::TemplatePtr& tmpl, engine::Component* instance);

private:
    inline static std::unordered_map<int, std::unique_ptr<IObjectPool>> pools;
};

template <typename T>
T* PoolService::Spawn(const engine::TemplatePtr& tmpl, engine::Transform* parent, int preload) {
    if (!tmpl) throw std::invalid_argument("PoolService::Spawn: null template");
    const int key = tmpl->GetInstanceID();
    auto found = pools.find(key);
    if (found == pools.end()) {
        // Built before it is inserted: making the preloaded copies runs their Awake, which may spawn
        // from other pools and rehash the table.
        auto made = std::make_unique<ObjectPool<T>>(tmpl, preload, parent);
        found = pools.emplace(key, std::move(made)).first;
    }
    auto* pool = dynamic_cast<ObjectPool<T>*>(found->second.get());
    if (!pool)
        throw std::logic_error("PoolService::Spawn: template '" + tmpl->Name() +
                               "' is pooled as another type");
    return pool->Spawn(parent);
}
