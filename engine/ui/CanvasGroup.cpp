/*
 * Folds the enabled groups on an object and its ancestors into one effect, walking upwards.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* object) {
    Effect e;
    for (const GameObject* o = object; o;) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested only after all groups on this object are folded in: ignoreParentGroups cuts off
        // ancestors, not siblings on the same object.
        if (stop) break;
        Transform* p = o->GetTransform()->GetParent();
        o = p ? p->GetGameObject() : nullptr;
    }
    return e;
}

}  // namespace engine
