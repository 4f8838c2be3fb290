/*
 * Sends a pooled copy back through PoolService, using the template and component recorded by the
 * latest Bind.
 */
#include "framework/ObjectPooling/PoolHandle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ObjectPooling/PoolService.h"

void PoolHandle::Despawn() {
    if (isDespawned) return;
    if (!template_ || !instance) {
        engine::Log::Error("[PoolHandle] Missing prefab or instance");
        engine::Destroy(GetGameObject());
        return;
    }
    // Set before the call, so an OnDespawn that calls Despawn again returns at the first check.
    isDespawned = true;
    PoolService::Despawn(template_, instance.Get());
}

void PoolHandle::Bind(engine::TemplatePtr tmpl, engine::Component* _instance) {
    template_ = std::move(tmpl);
    instance = _instance;
    isDespawned = false;
}
