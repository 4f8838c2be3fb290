#pragma once
#include "monetisation/Ads/TypeAdsInter.h"

// Decides when the game may interrupt the player with ads and popups.
class IMonetService {
public:
    virtual ~IMonetService() = default;

    // Starts the pacing; the first loader calls it once the lobby has activated.
    virtual void StartService() = 0;
    // A rewarded ad is about to show.
    virtual void OnShowReward() = 0;
    // An interstitial passed its gates and is about to show.
    virtual void OnShowInter(TypeAdsInter typeAdsInter) = 0;
    virtual bool CheckCanShowInterTrigger() = 0;
    virtual bool CheckCanShowInterAuto() = 0;
    // The line broke.
    virtual void AddBreakLineCatchFish() = 0;
    virtual void CatchFishDone() = 0;
    virtual int GetNumberCatchFishDone() = 0;
};
