#pragma once
// Hands out and takes back the puzzle's block views. Copies wait hidden in the process-wide pool of the
// block template and are shown again on every hand-out, so their enable hook resets them each time.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/ObjectPooling/PoolService.h"
#include "puzzle/Block/BlockView.h"

class PoolManager : public engine::Component {
public:
    // Design time: the pooled template (the block view).
    engine::TemplatePtr leanGameObjectPool;
    int preload = 0;  // copies made up front, kept under this object

    void Init() {}

    // A copy under `parent` at local position zero; its T, or null without a template.
    template <typename T>
    T* GetPool(engine::Transform* parent) {
        if (!leanGameObjectPool) return nullptr;
        BlockView* view = PoolService::Spawn<BlockView>(leanGameObjectPool, parent);
        if (!view) return nullptr;
        return view->GetGameObject()->template GetComponent<T>();
    }
    // Gives the copy back at once.
    template <typename T>
    void TakeToPool(T* objTake) {
        if (!objTake || !leanGameObjectPool) return;
        PoolService::Despawn(leanGameObjectPool,
                             objTake->GetGameObject()->template GetComponent<BlockView>());
    }

protected:
    // Makes the pool keep its idle copies under this object (or renews them here after a scene load).
    void Awake() override;
};
