#pragma once
// Alpha and input switches for a subtree. Values multiply (alpha) or combine (and) with enclosing groups
// unless ignoreParentGroups.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the groups on an object and its ancestors.
    static Effect EffectOn(const GameObject* object);
};

}  // namespace engine
