#pragma once
// The one entry point through which the game asks for ads, kept across scenes. Interstitials and rewarded
// ads go to the mediation SDK, the open-game and app-open ads to the ad-network SDK, the banner to the SDK
// the remote flags pick. It refuses interstitials with the ads removed, while the pacing service says no,
// and during the one global cool-down: camp_time_inter seconds of game time after start, after every
// interstitial passed to the SDK and after every rewarded ad closed.
//
// Every request is also recorded, as the caller made it, so that the screens' tests can see what was asked
// for (and pay a reward) without an SDK.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/task/CancelToken.h"
#include "framework/Singleton/SingletonDontDestroy.h"
#include "monetisation/Ads/TypeAdsInter.h"

class IMonetService;

class AdsManager : public VUKT::Ads::SingletonDontDestroy<AdsManager> {
public:
    static constexpr const char* LastPopupDateKey = "LastPopupDate";
    static constexpr const char* kTestRewardToast = "Toast/TestReward";  // shown when isTest pays

    // Design time.
    bool isTest = false;  // a rewarded request pays at once, without an ad, and says so in a toast

    // State.
    bool allowShowInter = false;            // false while the cool-down runs
    IMonetService* monetService = nullptr;  // the pacing service, fetched at first use
    float countTimeCapping = 0;             // game seconds passed while allowShowInter was false

    // Requests seen, in order, whatever became of them.
    struct RewardRequest {
        std::string placement;
        engine::Action onComplete;  // the caller's reward
        engine::Action onFail;      // the caller's way on when no ad pays
    };
    std::vector<TypeAdsInter> interRequests;
    std::vector<RewardRequest> rewardRequests;
    int bannerRequests = 0;  // ShowBanner calls
    int bannerHides = 0;     // HideBanner calls

    // Whether an interstitial is ready to show now (the pacing's take-a-break waits for one).
    bool IsInterReady();
    // Runs onComplete when the interstitial closes, or at once when the request is refused, and not at all
    // when it is passed on but no interstitial is ready.
    void ShowInter(TypeAdsInter typeAdsInter, engine::Action onComplete);
    // Runs onComplete, which pays the reward, when the rewarded ad closes; nothing when none is ready.
    // onFail, when given, runs instead when no ad is shown: at once when none is ready, or when the ad
    // fails to display.
    void ShowReward(engine::Action onComplete, const std::string& strEvent, engine::Action onFail = nullptr);
    void ShowBanner();
    // Takes both SDKs' banners down, whatever the flags.
    void HideBanner();
    // The ad shown once by the first loader when it sees an open-game ad ready.
    void ShowAdsOpenGame();
    void ShowAppOpen();
    // The failure callback of every rewarded request.
    void OnAdsNotReady() {}
    // (Re)starts the cool-down: interstitials refused for camp_time_inter seconds of game time.
    void RoutineAllowShow();

    // Nothing in the game calls these.
    float GetCountTimeCapping() const { return countTimeCapping; }
    bool CheckCappingTotalInter() const { return allowShowInter; }
    // Stores today's local date under LastPopupDateKey when it differs; shows nothing.
    void ShowDailyPopup();

protected:
    void Start() override;
    void Update() override;

private:
    IMonetService* MonetService();
    void CompleteNow(const engine::Action& onComplete);

    engine::CancelToken coolDown = engine::CancelToken::None();
};
