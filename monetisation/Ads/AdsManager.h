#pragma once
// The one entry point through which the game asks for ads, kept across scenes.
//
// Stand-in: no ad SDK is linked in this build, so no ad is ever ready. An interstitial request runs its
// completion at once (as the facade does when it refuses one), a rewarded request does nothing, and the
// open-game ad only logs which format it would ask for.
//
// Requests are recorded for the screens' tests; a rewarded request keeps its completion, never run here.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/Singleton/SingletonDontDestroy.h"
#include "monetisation/Ads/TypeAdsInter.h"

class AdsManager : public VUKT::Ads::SingletonDontDestroy<AdsManager> {
public:
    // Interstitial requests seen, in order (nothing serves them yet).
    std::vector<TypeAdsInter> interRequests;
    int bannerRequests = 0;  // ShowBanner calls seen (no banner shows)
    int bannerHides = 0;     // HideBanner calls seen
    struct RewardRequest {
        std::string placement;
        engine::Action onComplete;
    };
    // Rewarded requests seen, in order (none is served).
    std::vector<RewardRequest> rewardRequests;

    // Runs onComplete when the interstitial closes, or at once when the request is refused.
    void ShowInter(TypeAdsInter typeAdsInter, engine::Action onComplete);
    // Runs onComplete, which pays the reward, when the rewarded ad closes; nothing when none is ready.
    void ShowReward(engine::Action onComplete, const std::string& strEvent);
    // Turns the bottom banner on.
    void ShowBanner();
    // Takes both SDKs' banners down at once.
    void HideBanner();
    // The ad shown once by the first loader when it sees an open-game ad ready.
    void ShowAdsOpenGame();
};
