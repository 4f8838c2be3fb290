#pragma once
// The ad-network manager: the app-open ad, the non-video interstitial used as the open-game ad, and the
// return-to-foreground ads, kept across scenes.
//
// Stand-in: no ad network is linked in this build. An ad is ready only when appOpenAdReady or
// interNoVideoReady is set (tests do), and nothing is ever shown.
#include "engine/core/Delegate.h"
#include "framework/Singleton/SingletonDontDestroy.h"

class AdmobAdsManager : public VUKT::Ads::SingletonDontDestroy<AdmobAdsManager> {
public:
    bool ActiveForeground = false;  // returns to the foreground show the app-open ad; set once
    // Completion of a full-screen ad of this manager: true when it closed, false when it could not show.
    engine::Delegate<void(bool)> OnComplete;

    bool appOpenAdReady = false;
    bool interNoVideoReady = false;

    void SetActiveForeground() { ActiveForeground = true; }
    bool HasAppOpenAd() const { return appOpenAdReady; }
    bool HasInterNoVideo() const { return interNoVideoReady; }
};
