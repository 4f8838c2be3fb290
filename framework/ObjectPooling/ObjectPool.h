#pragma once
// The idle copies of one template, for components of type T. Idle copies wait inactive under poolRoot.
//
// The pool outlives scenes (PoolService keeps it for the process) while its root and copies belong to
// a scene, usually the one of the first spawn. So every use checks its handles: a dead idle copy is
// dropped, and a dead root is replaced the way construction chose it (see EnsureRoot).
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "framework/ObjectPooling/IObjectPool.h"
#include "framework/ObjectPooling/IPoolable.h"
#include "framework/ObjectPooling/PoolHandle.h"

template <typename T>
class ObjectPool : public IObjectPool {
    static_assert(std::is_base_of_v<engine::Component, T>, "pooled types are components");

public:
    // `root` (or, when null, a new object "[Pool] <template name>") holds the idle copies;
    // `preload` copies are made at once.
    ObjectPool(engine::TemplatePtr tmpl, int preload, engine::Transform* root);

    // An active copy, under `parent` at local position zero when one is given; null when the
    // template's root has no T.
    T* Spawn(engine::Transform* parent);
    void Despawn(engine::Component* instance) override;

private:
    void EnsureRoot(engine::Transform* root);
    T* PopIdle();
    T* MakeCopy();

    engine::TemplatePtr template_;     // the template copies are made from (`template` is a keyword)
    std::vector<engine::Ref<T>> pool;  // idle copies, a stack
    engine::Ref<engine::Transform> poolRoot;
};

template <typename T>
ObjectPool<T>::ObjectPool(engine::TemplatePtr tmpl, int preload, engine::Transform* root)
    : template_(std::move(tmpl)) {
    EnsureRoot(root);
    for (int i = 0; i < preload; ++i) {
        if (T* copy = MakeCopy()) pool.push_back(copy);
    }
}

template <typename T>
T* ObjectPool<T>::Spawn(engine::Transform* parent) {
    T* copy = PopIdle();
    if (!copy) {
        EnsureRoot(parent);
        copy = MakeCopy();
        if (!copy) return nullptr;
    }
    engine::GameObject* object = copy->GetGameObject();
    PoolHandle* handle = object->GetComponent<PoolHandle>();
    if (!handle) handle = object->AddComponent<PoolHandle>();
    if (parent) {
        copy->GetTransform()->SetParent(parent, false);
        copy->GetTransform()->SetLocalPosition({});
    }
    handle->Bind(template_, copy);
    object->SetActive(true);
    if (auto* poolable = dynamic_cast<IPoolable*>(copy)) poolable->OnSpawn();
    return copy;
}

template <typename T>
void ObjectPool<T>::Despawn(engine::Component* instance) {
    if (!instance) return;
    T* copy = dynamic_cast<T*>(instance);
    if (!copy) {
        engine::Log::Error("[Pool] Wrong instance type: " + instance->GetName());
        engine::Destroy(instance->GetGameObject());
        return;
    }
    if (auto* poolable = dynamic_cast<IPoolable*>(copy)) poolable->OnDespawn();
    // A copy can outlive the root (spawned under an object kept across loads); it then waits under a new one.
    EnsureRoot(nullptr);
    copy->GetTransform()->SetParent(poolRoot.Get(), true);
    copy->GetGameObject()->SetActive(false);
    pool.push_back(copy);
}

// A root that died (or is being destroyed) went with its scene, and its idle copies with it. The new
// root is chosen as at construction: the caller's parent, else a fresh "[Pool]" object in the scene new
// objects go to. Either way it lives in the caller's scene, so the pool renews itself once per scene
// instead of keeping an object alive across loads that nobody asked to keep.
template <typename T>
void ObjectPool<T>::EnsureRoot(engine::Transform* root) {
    engine::Transform* current = poolRoot.Get();
    if (current && !current->GetGameObject()->IsDestroying()) return;
    if (!root) root = engine::GameObject::Create("[Pool] " + template_->Name())->GetTransform();
    poolRoot = root;
}

template <typename T>
T* ObjectPool<T>::PopIdle() {
    while (!pool.empty()) {
        T* copy = pool.back().Get();
        pool.pop_back();
        // Destroyed with its scene or by a stray Destroy; one destroyed this frame is still readable but
        // would die at the end of it.
        if (copy && !copy->IsDestroying() && !copy->GetGameObject()->IsDestroying()) return copy;
    }
    return nullptr;
}

template <typename T>
T* ObjectPool<T>::MakeCopy() {
    engine::GameObject* object = template_->Instantiate(poolRoot.Get());
    if (!object) return nullptr;
    object->SetActive(false);
    T* copy = object->GetComponent<T>();
    if (!copy) {
        engine::Log::Error("[Pool] Template '" + template_->Name() + "' has no " + engine::TypeName<T>());
        engine::Destroy(object);
    }
    return copy;
}
