/*
 * Starts a map's wired components in a fixed order and hands over the spawn point and joystick
 * last, so the player is initialised before InitDataMap reaches it. An unset field is passed over
 * silently and one of the wrong type is logged; neither stops the steps that follow.
 */
#include "gameplay/SceneFlow/MapManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Joystick.h"
#include "framework/Services/IInitializable.h"
#include "gameplay/SceneFlow/IMapCharacter.h"

namespace {

// The IInitializable of a wired component; null, logged, for a component that is not one.
IInitializable* InitializableOf(const engine::Ref<engine::Component>& ref, const char* field) {
    engine::Component* component = ref.Get();
    if (!component) return nullptr;
    // The field's type says only Component, so the interface is looked for on the object's real
    // type at run time.
    auto* initializable = dynamic_cast<IInitializable*>(component);
    if (!initializable)
        engine::Log::Error(std::string("MapManager: ") + field + " (" + component->GetName() +
                           ") cannot be initialised");
    return initializable;
}

}  // namespace

void MapManager::Init() {
    if (IInitializable* controller = InitializableOf(fishingController, "fishingController"))
        controller->Initialize();
    if (IInitializable* player = InitializableOf(character, "character")) player->Initialize();
    if (IInitializable* npc = InitializableOf(npcCharacter, "npcCharacter")) npc->Initialize();
    InitCharacter();
}

void MapManager::InitCharacter() {
    engine::Component* component = character.Get();
    if (!component) return;
    auto* player = dynamic_cast<IMapCharacter*>(component);
    if (!player) {
        engine::Log::Error("MapManager: character (" + component->GetName() +
                           ") cannot take the spawn point");
        return;
    }
    // A spawn point or joystick that is not set is passed on as null.
    player->InitDataMap(posSqawn.Get(), joystick.Get());
}

engine::Transform* MapManager::GetPosSqawn() const {
    return posSqawn.Get();
}

engine::Joystick* MapManager::GetJoystick() const {
    return joystick.Get();
}
