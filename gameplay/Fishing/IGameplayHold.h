#pragma once
// What the fishing controller asks of the main-game HUD: whether the player holds the fishing button.
class IGameplayHold {
public:
    virtual ~IGameplayHold() = default;
    virtual bool GetIsHolding() = 0;
};
