#include "monetisation/NativeAds/NativeAdsSlowUpdate.h"

#include "engine/time/Time.h"

NativeAdsSlowUpdate::NativeAdsSlowUpdate(float curTime, float maxTime, engine::Action onComplete,
                                         bool unscaledTime)
    : curTime(curTime), maxTime(maxTime), onComplete(std::move(onComplete)), unscaledTime(unscaledTime) {}

void NativeAdsSlowUpdate::Update() {
    if (curTime < 0) return;
    curTime -= unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    isBusy = true;
    if (curTime < 0) {
        isBusy = false;
        engine::Action callback = onComplete;
        callback();
    }
}
