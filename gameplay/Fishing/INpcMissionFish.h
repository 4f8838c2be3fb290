#pragma once
// What the fish selection reads of a mission of the world's characters: the fish it asks for.
class INpcMissionFish {
public:
    virtual ~INpcMissionFish() = default;
    virtual int GetFishID() const = 0;
};
