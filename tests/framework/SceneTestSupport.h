#pragma once
// Stand-ins shared by the scene-service, transition and start-up loader tests.
#include <stdexcept>
#include <vector>

#include "engine/time/Time.h"
#include "framework/Scene/ITransitionService.h"
#include "monetisation/Pacing/IMonetService.h"

namespace scene_test {

// Records what is asked of the transition service, with the scaled time of each call.
class RecordingTransition : public ITransitionService {
public:
    struct Call {
        TypeLoading kind;
        float delay;
        double time;
    };

    float StartTransition(TypeLoading kind, engine::Action, engine::Action, float startDelay) override {
        if (throwOnStart) throw std::runtime_error("transition failed");
        starts.push_back({kind, startDelay, engine::Time::Now()});
        return 0.5f + startDelay;
    }
    float StopTransition(TypeLoading kind, engine::Action, engine::Action, float startDelay) override {
        stops.push_back({kind, startDelay, engine::Time::Now()});
        return startDelay + 0.5f;
    }
    bool IsLoadingDone() override { return false; }

    std::vector<Call> starts;
    std::vector<Call> stops;
    bool throwOnStart = false;
};

// Records the scaled time of each StartService.
class RecordingMonetService : public IMonetService {
public:
    void StartService() override { startTimes.push_back(engine::Time::Now()); }
    void OnShowReward() override {}
    void OnShowInter(TypeAdsInter) override {}
    bool CheckCanShowInterTrigger() override { return false; }
    bool CheckCanShowInterAuto() override { return false; }
    void AddBreakLineCatchFish() override {}
    void CatchFishDone() override {}
    int GetNumberCatchFishDone() override { return 0; }

    std::vector<double> startTimes;
};

}  // namespace scene_test
