#pragma once
// What the fishing controller, the character and the skills see of a hooked fish.
#include "data/Fish/DataFishConfig.h"
#include "gameplay/Fish/TypeDamage.h"

namespace engine {
class Transform;
}  // namespace engine

class IFishInteract {
public:
    virtual ~IFishInteract() = default;

    // The player holds the fishing button.
    virtual void SetPulling(bool pulling) = 0;
    // The fight is called off: the fish's panel hides and the fish's object is destroyed.
    virtual void StopFishing() = 0;
    virtual void Damage(int damage, TypeDamage typeDamage) = 0;
    // A skill's extra pull; a second one replaces the first.
    virtual void AddForceSkill(int force) = 0;
    // Ends any skill pull, whatever the argument.
    virtual void SubForceSkill(int force) = 0;
    virtual const DataFishConfig& GetDataFishConfig() const = 0;
    // Where the line attaches and damage numbers appear.
    virtual engine::Transform* GetPosHeadFish() const = 0;
};
