#pragma once
// What the main-game HUD asks of the camera director. The HUD holds the director as a plain component
// reference and looks for this interface on it; without one the camera calls do nothing and the lock
// after a cast lasts no time.
#include "framework/EventBus/TypeShakeScreen.h"

class IGameplayCamera {
public:
    virtual ~IGameplayCamera() = default;
    virtual void SwitchDefaultToFishingCamera() = 0;
    virtual void ChangeToDefaultCamera() = 0;
    virtual void ShakeCurrentCamera(TypeShakeScreen typeShakeScreen) = 0;
    // zoomInDuration + zoomOutDuration + CamDuration: how long a press cannot end the wait after a cast.
    virtual float CastLockDuration() const = 0;
};
