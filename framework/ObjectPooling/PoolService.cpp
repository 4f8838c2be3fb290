/*
 * Routes a returned copy to the pool stored under its template's instance id, ignoring null
 * arguments.
 */
#include "framework/ObjectPooling/PoolService.h"

#include "engine/core/GameObject.h"

void PoolService::Despawn(const engine::TemplatePtr& tmpl, engine::Component* instance) {
    if (!tmpl || !instance) return;
    auto found = pools.find(tmpl->GetInstanceID());
    if (found != pools.end())
        found->second->Despawn(instance);
    else
        engine::Destroy(instance->GetGameObject());
}
