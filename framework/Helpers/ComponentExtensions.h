#pragma once
// Helpers over components that the engine's lookups do not cover.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // The first T on the component's ancestors, starting with its parent: its own object is not looked
    // at. Inactive ancestors count. Null when no ancestor has one.
    template <typename T>
    static T* GetComponentInParentOnly(const engine::Component* component) {
        if (!component || !component->GetTransform()) return nullptr;
        for (engine::Transform* t = component->GetTransform()->GetParent(); t; t = t->GetParent()) {
            if (T* found = t->GetGameObject()->GetComponent<T>()) return found;
        }
        return nullptr;
    }
};
