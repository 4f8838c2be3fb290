#pragma once
// What the fish selection reads of a mission of the world's characters: the fish it asks for. The world
// has no missions yet, so a map lists none and no fish counts as a mission fish.
class INpcMissionFish {
public:
    virtual ~INpcMissionFish() = default;
    virtual int GetFishID() const = 0;
};
