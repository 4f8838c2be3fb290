/*
 * Counts frame time down and fires once below zero; at exactly zero it waits another frame.
 */
#include "monetisation/NativeAds/NativeAdsSlowUpdate.h"

#include "engine/time/Time.h"

NativeAdsSlowUpdate::NativeAdsSlowUpdate(float _curTime, float _maxTime, engine::Action _onComplete,
                                         bool _unscaledTime)
    : curTime(_curTime), maxTime(_maxTime), onComplete(std::move(_onComplete)), unscaledTime(_unscaledTime) {}

void NativeAdsSlowUpdate::Update() {
    if (curTime < 0) return;
    curTime -= unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    isBusy = true;
    if (curTime < 0) {
        isBusy = false;
        // Running a copy lets the callback replace onComplete or re-arm the countdown while it
        // executes.
        engine::Action callback = onComplete;
        callback();
    }
}
