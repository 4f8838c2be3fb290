#pragma once
// What a caught fish needs of the catch popup once the popup service has shown it: to be filled for the
// fish. The catch popup's component implements it.
class IRewardFishPopup {
public:
    virtual ~IRewardFishPopup() = default;
    virtual void GetReward(int IdFish) = 0;
};
