#pragma once
// The root of every map object: it wires the map's fishing controller and characters once the level
// manager has created the map. Init runs Initialize on the fishing controller, on the player's character
// and, when the map has one, on the second character, then hands the spawn point and the joystick to the
// player's character.
//
// The three wired fields name the component that plays the part, found again by interface at Init: the
// fishing controller is an IInitializable, a character an IInitializable and (the player's) an
// IMapCharacter. A map whose template sets none of them yet is wired with what it has.
#include <vector>

#include "data/Map/DataMapConfig.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Joystick;
class Transform;
}  // namespace engine

class MapManager : public engine::Component {
public:
    // Design time (set on the template).
    engine::Ref<engine::Transform> posSqawn;           // the player's spawn point
    engine::Ref<engine::Joystick> joystick;            // the on-screen joystick
    engine::Ref<engine::Component> character;          // the player's character root
    engine::Ref<engine::Component> npcCharacter;       // an optional second character root
    engine::Ref<engine::Component> fishingController;  // the map's fishing controller

    void Init();
    // The player's character takes the spawn point and the joystick.
    void InitCharacter();
    engine::Transform* GetPosSqawn() const;
    engine::Joystick* GetJoystick() const;

    // The map object of one map record: ground, the water on the record's side, a fishing zone with its
    // spots, a dead zone over the water, the spawn point, a dialog object, the joystick and a holder for
    // the characters (MapManagerTemplate.cpp).
    static engine::TemplatePtr CreateTemplate(const DataMapConfig& map);
    // Registers CreateTemplate under each record's TemplateMap that has no template yet. Returns how many
    // it registered; a record without a reference is logged and skipped.
    static int RegisterTemplates(const std::vector<DataMapConfig>& maps);
};
