#pragma once
// Base of a component that exists once in the loaded scenes and goes with its scene. Instance() finds
// it but never makes one; a second copy destroys its own object when it wakes.
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace VUKT::Ads {

template <typename T>
class SingletonNormal : public engine::Component {
public:
    // The one instance, or null when no active object of the loaded scenes has a T.
    static T* Instance();

protected:
    void Awake() override;

private:
    static T* FindInLoadedScenes();
    static T* FindInSubtree(const engine::GameObject* object);

    inline static engine::Ref<T> instance;
};

template <typename T>
T* SingletonNormal<T>::Instance() {
    if (!instance) instance = FindInLoadedScenes();
    return instance.Get();
}

template <typename T>
void SingletonNormal<T>::Awake() {
    static_assert(std::is_base_of_v<SingletonNormal<T>, T>, "T derives from SingletonNormal<T>");
    T* self = static_cast<T*>(this);
    // Instance() may have found this component before its Awake ran (inside a scene build).
    if (T* existing = instance.Get(); existing && existing != self) {
        engine::Destroy(GetGameObject());
        return;
    }
    instance = self;
}

template <typename T>
T* SingletonNormal<T>::FindInLoadedScenes() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    for (engine::Scene* scene : world->Scenes().LoadedScenes()) {
        for (const engine::GameObject* root : scene->Roots()) {
            if (T* found = FindInSubtree(root)) return found;
        }
    }
    return nullptr;
}

// Depth first, skipping inactive subtrees and objects on their way out.
template <typename T>
T* SingletonNormal<T>::FindInSubtree(const engine::GameObject* object) {
    if (!object->ActiveSelf() || object->IsDestroying()) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    for (const engine::Transform* child : object->GetTransform()->Children()) {
        if (T* found = FindInSubtree(child->GetGameObject())) return found;
    }
    return nullptr;
}

}  // namespace VUKT::Ads
