#pragma once
// The ad-pacing service: a component of the first scene, kept across scene loads, registered as
// IMonetService when it starts.
//
// Stand-in: it keeps no timers and counts nothing; no interstitial is ever allowed.
#include "engine/core/Component.h"
#include "monetisation/Pacing/IMonetService.h"

class MonetService : public engine::Component, public IMonetService {
public:
    void StartService() override;
    void OnShowReward() override {}
    void OnShowInter(TypeAdsInter) override {}
    bool CheckCanShowInterTrigger() override { return false; }
    bool CheckCanShowInterAuto() override { return false; }
    void AddBreakLineCatchFish() override {}
    void CatchFishDone() override {}
    int GetNumberCatchFishDone() override { return 0; }

    bool IsStarted() const { return isStarted; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool isStarted = false;
};
