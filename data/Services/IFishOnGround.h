#pragma once

// What the game-state service needs of a caught fish lying on the ground. The fish component (an
// engine::Object) implements it, and calls IDataGame::RemoveFishOnGround when it is destroyed.
class IFishOnGround {
public:
    virtual ~IFishOnGround() = default;
    // The fish record's idFish.
    virtual int FishID() const = 0;
    // Destroys the fish's object.
    virtual void OnDestroyAfterFullOnGround() = 0;
};
