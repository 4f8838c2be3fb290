#pragma once
// Base of a component that exists once and survives scene loads: Instance() makes it on first use, and
// a second copy (placed in a later scene, say) destroys its own object when it wakes.
//
// Subclasses that extend Awake call this one first. A duplicate's Awake goes on after the base has
// asked for its object to be destroyed; code there that must not run twice checks
// GetGameObject()->IsDestroying().
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace VUKT::Ads {

template <typename T>
class SingletonDontDestroy : public engine::Component {
public:
    // The one instance; made, on an object "<T>_Singleton" kept across scene loads, when there is none.
    static T* Instance();

protected:
    void Awake() override;

private:
    inline static engine::Ref<T> instance;
};

template <typename T>
T* SingletonDontDestroy<T>::Instance() {
    if (!instance) {
        engine::GameObject* object = engine::GameObject::Create(engine::TypeName<T>() + "_Singleton");
        // Awake stores the new T already, unless it is deferred (inside a scene build).
        instance = object->AddComponent<T>();
        engine::DontDestroyOnLoad(object);
    }
    return instance.Get();
}

template <typename T>
void SingletonDontDestroy<T>::Awake() {
    static_assert(std::is_base_of_v<SingletonDontDestroy<T>, T>, "T derives from SingletonDontDestroy<T>");
    T* self = static_cast<T*>(this);
    // The instance may be this very component: Instance() stores it before a deferred Awake runs.
    if (T* existing = instance.Get(); existing && existing != self) {
        engine::Destroy(GetGameObject());
        return;
    }
    instance = self;
    engine::DontDestroyOnLoad(GetGameObject());
}

}  // namespace VUKT::Ads
