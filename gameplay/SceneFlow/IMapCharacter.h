#pragma once
// What the map manager needs of a character placed on a map, beside its IInitializable: the hand-over of
// the spawn point and the on-screen joystick. The fishing character's root component implements both.
namespace engine {
class Joystick;
class Transform;
}  // namespace engine

class IMapCharacter {
public:
    virtual ~IMapCharacter() = default;
    // Places the character at the spawn point and binds the joystick to its movement.
    virtual void InitDataMap(engine::Transform* posSqawn, engine::Joystick* joystick) = 0;
};
