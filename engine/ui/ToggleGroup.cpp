/*
 * Finds a group's members by searching the loaded scenes for toggles that name it; no list has to
 * be kept up to date, but each query costs a full walk.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    World* world = World::TryCurrent();
    if (!world) return out;
    for (Scene* scene : world->Scenes().LoadedScenes())
        for (GameObject* root : scene->Roots())
            for (Toggle* t : root->GetComponentsInChildren<Toggle>(true))
                if (t->group.Get() == this) out.push_back(t);
    return out;
}

// The others go through Toggle::Set, so their onValueChanged is raised before that of the toggle
// turning on.
void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (Toggle* t : Toggles())
        if (t != toggle && t->IsOn()) {
            // Turn off directly: the group rule would refuse while `toggle` is not yet counted.
            t->SetIsOn(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return true;
    return false;
}

}  // namespace engine
