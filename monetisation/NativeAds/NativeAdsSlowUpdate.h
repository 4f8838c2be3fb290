#pragma once
// A countdown advanced by its owner's frame update. Armed by ResetTime; when it passes below zero it goes
// idle and runs onComplete once, which may arm it again to make it periodic.
#include "engine/core/Delegate.h"

class NativeAdsSlowUpdate {
public:
    float curTime = -1;  // time left; negative: idle
    float maxTime = 0;   // the period
    bool isBusy = false;
    engine::Action onComplete;
    bool unscaledTime = false;  // real time, or game time (stops while the time scale is 0)

    NativeAdsSlowUpdate() = default;
    NativeAdsSlowUpdate(float curTime, float maxTime, engine::Action onComplete, bool unscaledTime);

    void Update();
    void ResetTime() { curTime = maxTime; }
    void Cancel() {
        curTime = -1;
        isBusy = false;
    }
};
