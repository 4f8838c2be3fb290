/*
 * Drives the ads facade through interstitial, rewarded, banner, app-open and daily-popup requests
 * and checks what reaches the fake SDKs, the pacing service, the analytics and the store. The
 * fixture puts its own store and pacing in place before a test asks for the facade, and fills the
 * mediation fake with a ready interstitial and a ready rewarded ad. A test then reaches a known
 * point of the cool-down with Started() or Ready(), makes requests, and raises the SDK's close or
 * failure notices by hand. Results are read from the order of pacing calls, the counted SDK calls
 * and the completions that ran. Time moves only when a test steps frames, so the cool-down limits
 * can be checked to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdSdkFixture.h"
#include "engine/store/MemoryStore.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Pacing/IMonetService.h"
#include "monetisation/RemoteConfig/FirebaseManager.h"

namespace {

using engine::LogLevel;
// A quarter second has an exact binary value, so four frames add up to 1 s with no rounding drift
// at the cool-down's edge.
constexpr float kDt = 0.25f;

// Pacing that answers as told and records what the facade asks and tells, in order.
class FakePacing : public IMonetService {
public:
    // Both allowances start open, so a test that doesn't touch them sees interstitials held back
    // by the cool-down or the removed ads, not by the pacing.
    bool allowTrigger = true;
    bool allowAuto = true;
    std::vector<std::string> calls;

    void StartService() override {}
    void OnShowReward() override { calls.push_back("reward reset"); }
    void OnShowInter(TypeAdsInter type) override {
        calls.push_back(type == TypeAdsInter::Trigger ? "inter reset trigger" : "inter reset auto");
    }
    bool CheckCanShowInterTrigger() override {
        calls.push_back("may trigger?");
        return allowTrigger;
    }
    bool CheckCanShowInterAuto() override {
        calls.push_back("may auto?");
        return allowAuto;
    }
    void AddBreakLineCatchFish() override {}
    void CatchFishDone() override {}
    int GetNumberCatchFishDone() override { return 0; }
};

class AdsManagerTest : public monet_test::AdSdkFixture {
protected:
    // The members are already built when this body runs, so it can hand out their addresses. The
    // facade must not be created before this, since it works with whatever store and service are
    // registered.
    AdsManagerTest() {
        engine::KeyValueStore::SetCurrent(&store);
        ServiceLocator::Register<IMonetService>(&pacing);
        mediation.interstitialReady = true;
        mediation.rewardedReady = true;
    }
    ~AdsManagerTest() override {
        // The world goes first, while the store and the pacing are still registered and alive.
        // Left to the base class, it would be torn down after this class's members are gone, and
        // objects that reach for either on their way out would find a dead pointer.
        world_.reset();
        ServiceLocator::Unregister<IMonetService>();
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // The facade and the mediation manager, both started; the facade's first cool-down is running.
    AdsManager* Started() {
        // The facade comes up before the mediation manager. Its cool-down takes its length from
        // camp_time_inter during this call, so a test that wants another length sets it before.
        AdsManager* ads = AdsManager::Instance();
        StartedMax();
        return ads;
    }
    // The facade with its first cool-down over.
    AdsManager* Ready() {
        AdsManager* ads = Started();
        // Steps the length that holds now, which fits the running cool-down only if
        // camp_time_inter hasn't changed since the facade started.
        StepSeconds(RemoteConfig::camp_time_inter, kDt);
        EXPECT_TRUE(ads->allowShowInter);
        return ads;
    }
    // The action keeps a reference to the caller's counter, so the counter must outlive any
    // completion that may still run. Several requests can share one counter, which then holds
    // their total.
    engine::Action Count(int& runs) {
        return [&runs] { ++runs; };
    }
    // Takes "inter" or "rewarded": any word other than "inter" is paired with the rewarded unit's
    // ID. The text must match the fake's record exactly, for example "show inter " followed by the
    // interstitial ID.
    int Shows(const std::string& format) const {
        return mediation.Count("show " + format + " " +
                               (format == "inter" ? MaxKeys::interstitialID : MaxKeys::rewardedID));
    }
    // Plays the SDK's part, as the fake doesn't close an ad by itself. The frame after the notice
    // lets work put off to the next update finish before the test looks.
    void CloseInterstitial() {
        mediation.Interstitial.Hidden.Raise(MaxKeys::interstitialID, Info());
        StepFrames(1, kDt);
    }
    void CloseRewarded() {
        mediation.Rewarded.Hidden.Raise(MaxKeys::rewardedID, Info());
        StepFrames(1, kDt);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events) names.push_back(event.name);
        return names;
    }

    engine::MemoryStore store;
    FakePacing pacing;
};

TEST_F(AdsManagerTest, DuringTheFirstCoolDownInterstitialsCompleteAtOnceButRewardedAdsShow) {
    AdsManager* ads = Started();
    // Stops one second short of the end, so the refusals below happen at the last whole second of
    // the cool-down.
    StepSeconds(RemoteConfig::camp_time_inter - 1, kDt);
    int runs = 0;
    ads->ShowInter(TypeAdsInter::Trigger, Count(runs));
    ads->ShowInter(TypeAdsInter::Auto, Count(runs));
    // No frame has been stepped since the requests, so both completions ran inside ShowInter
    // itself.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(pacing.calls.empty());  // the pacing is not even asked
    EXPECT_EQ(Shows("inter"), 0);

    ads->ShowReward(Count(runs), "reward_coin");
    EXPECT_EQ(Shows("rewarded"), 1);
    EXPECT_EQ(pacing.calls, std::vector<std::string>{"reward reset"});

    // The cool-down ends after its full length.
    EXPECT_FALSE(ads->allowShowInter);
    StepSeconds(1, kDt);
    EXPECT_TRUE(ads->allowShowInter);
}

TEST_F(AdsManagerTest, APassedInterstitialResetsThePacingShowsAndCompletesWhenItCloses) {
    AdsManager* ads = Ready();
    int runs = 0;
    ads->ShowInter(TypeAdsInter::Trigger, Count(runs));
    // The question comes before the reset, and the reset carries the same kind as the request.
    EXPECT_EQ(pacing.calls, (std::vector<std::string>{"may trigger?", "inter reset trigger"}));
    EXPECT_EQ(Shows("inter"), 1);
    EXPECT_EQ(runs, 0);
    // The cool-down restarts at the show request, not at the close.
    EXPECT_FALSE(ads->allowShowInter);
    // The count of held-back time restarts with the cool-down, in the same call.
    EXPECT_EQ(ads->countTimeCapping, 0);

    CloseInterstitial();
    EXPECT_EQ(runs, 1);

    // A request in the new cool-down completes at once, asks nothing and resets nothing.
    pacing.calls.clear();
    ads->ShowInter(TypeAdsInter::Auto, Count(runs));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(pacing.calls.empty());
}

// The two allowances are set against each other: the kind under test is refused and the other
// allowed. Asking the wrong one would let the ad through and fail the test. The last field is the
// exact text FakePacing records.
struct RefusalCase {
    TypeAdsInter type;
    bool allowTrigger;
    bool allowAuto;
    const char* asked;
};

class AdsManagerRefusalTest : public AdsManagerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AdsManagerRefusalTest, EachKindAsksItsOwnAllowanceAndARefusalCompletesAtOnce) {
    const RefusalCase& c = GetParam();
    AdsManager* ads = Ready();
    pacing.allowTrigger = c.allowTrigger;
    pacing.allowAuto = c.allowAuto;
    int runs = 0;
    ads->ShowInter(c.type, Count(runs));
    // A single entry means that one question was put and that no reset followed the refusal.
    EXPECT_EQ(pacing.calls, std::vector<std::string>{c.asked});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Shows("inter"), 0);
    EXPECT_TRUE(ads->allowShowInter);  // no cool-down for a refusal
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdsManagerRefusalTest,
                         ::testing::Values(RefusalCase{TypeAdsInter::Trigger, false, true, "may trigger?"},
                                           RefusalCase{TypeAdsInter::Auto, true, false, "may auto?"}));

TEST_F(AdsManagerTest, APassedRequestWithNoInterstitialReadyNeverCompletesButStillResetsAndCoolsDown) {
    AdsManager* ads = Ready();
    mediation.interstitialReady = false;
    int runs = 0;
    ads->ShowInter(TypeAdsInter::Auto, Count(runs));
    // Eight frames go by, so a completion that was merely late would show up in the count.
    StepSeconds(2, kDt);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(pacing.calls, (std::vector<std::string>{"may auto?", "inter reset auto"}));
    EXPECT_EQ(Shows("inter"), 0);
    EXPECT_FALSE(ads->allowShowInter);
}

TEST_F(AdsManagerTest, ARewardedCloseRestartsTheCoolDownFromTheClose) {
    AdsManager* ads = Ready();
    // A request may come without a completion; closing its ad is then expected to do nothing more
    // than end the show.
    ads->ShowInter(TypeAdsInter::Trigger, nullptr);
    CloseInterstitial();
    StepSeconds(30, kDt);

    int paid = 0;
    ads->ShowReward(Count(paid), "unlock_rod");
    CloseRewarded();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ads->allowShowInter);

    // 45 s after the interstitial the cool-down of the close still runs...
    StepSeconds(15, kDt);
    int runs = 0;
    pacing.calls.clear();
    ads->ShowInter(TypeAdsInter::Trigger, Count(runs));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(pacing.calls.empty());
    // ...and ends camp_time_inter seconds after the close.
    StepSeconds(RemoteConfig::camp_time_inter - 15, kDt);
    EXPECT_TRUE(ads->allowShowInter);
    ads->ShowInter(TypeAdsInter::Trigger, Count(runs));
    // The first of the two is the interstitial that opened this test; the request during the
    // cool-down added none.
    EXPECT_EQ(Shows("inter"), 2);
}

TEST_F(AdsManagerTest, TheCoolDownAndItsHeldBackTimeStandStillWhileTheGameIsPaused) {
    AdsManager* ads = Started();
    StepSeconds(10, kDt);
    const float held = ads->countTimeCapping;
    EXPECT_NEAR(held, 10, 0.5f);
    engine::Time::SetTimeScale(0);
    // The frames still run, but scaled time adds nothing, so the count can be compared for exact
    // equality below.
    StepSeconds(100, kDt);
    EXPECT_FALSE(ads->allowShowInter);
    EXPECT_EQ(ads->countTimeCapping, held);
    engine::Time::SetTimeScale(1);
    // Only the 10 s before the pause count: 10 s and the rest make one full length, and the 100
    // paused seconds add nothing.
    StepSeconds(RemoteConfig::camp_time_inter - 10, kDt);
    EXPECT_TRUE(ads->allowShowInter);
    // Once over, the held-back time holds the cool-down's length and grows no more.
    const float length = ads->countTimeCapping;
    EXPECT_NEAR(length, RemoteConfig::camp_time_inter, 0.5f);
    StepSeconds(60, kDt);
    EXPECT_EQ(ads->countTimeCapping, length);
}

TEST_F(AdsManagerTest, TheCoolDownLastsTheRemoteValueCurrentWhenItStarts) {
    RemoteConfig::camp_time_inter = 10;
    AdsManager* ads = Started();
    RemoteConfig::camp_time_inter = 100;  // too late for this cool-down
    StepSeconds(10, kDt);
    EXPECT_TRUE(ads->allowShowInter);
}

TEST_F(AdsManagerTest, WithTheAdsRemovedOnlyRewardedAdsShow) {
    AdsManager* ads = Ready();
    StartedAdmob();
    // An app-open ad is loaded on purpose, so that its zero shows come from the removed ads and
    // not from an empty slot.
    adNetwork.FillAppOpen(1);
    DataGame::IsRemoveAds = true;

    int runs = 0;
    ads->ShowInter(TypeAdsInter::Trigger, Count(runs));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(pacing.calls.empty());
    EXPECT_TRUE(ads->allowShowInter);

    // Asks once with the flag each way, so that neither SDK's path can slip a banner through.
    RemoteConfig::enable_banner_admob_or_max = true;
    ads->ShowBanner();
    RemoteConfig::enable_banner_admob_or_max = false;
    ads->ShowBanner();
    EXPECT_TRUE(adNetwork.banners.empty());
    EXPECT_EQ(mediation.Count("show banner " + MaxKeys::bannerID), 0);

    ads->ShowAppOpen();
    EXPECT_EQ(adNetwork.ads[0].shows, 0);

    ads->ShowReward(Count(runs), "daily_reward");
    EXPECT_EQ(Shows("rewarded"), 1);
}

// The first flag outranks the second: when it is true no banner is shown by either SDK. When it is
// false the second flag decides, true for the ad network and false for the mediation.
struct BannerCase {
    bool bannerOrNative;
    bool admobOrMax;
    int networkBanners;
    int mediationShows;
};

class AdsManagerBannerTest : public AdsManagerTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(AdsManagerBannerTest, TheRemoteFlagsPickTheBannersSdkAtEachRequest) {
    const BannerCase& c = GetParam();
    AdsManager* ads = Started();
    StartedAdmob();
    RemoteConfig::enable_banner_or_native = c.bannerOrNative;
    RemoteConfig::enable_banner_admob_or_max = c.admobOrMax;
    ads->ShowBanner();
    EXPECT_EQ(static_cast<int>(adNetwork.banners.size()), c.networkBanners);
    EXPECT_EQ(mediation.Count("show banner " + MaxKeys::bannerID), c.mediationShows);
    // The request is counted even in the cases where no banner comes of it.
    EXPECT_EQ(ads->bannerRequests, 1);
}

INSTANTIATE_TEST_SUITE_P(Flags, AdsManagerBannerTest,
                         ::testing::Values(BannerCase{true, true, 0, 0}, BannerCase{true, false, 0, 0},
                                           BannerCase{false, true, 1, 0}, BannerCase{false, false, 0, 1}));

TEST_F(AdsManagerTest, HideBannerTakesBothSdksBannersDownWhateverTheFlags) {
    AdsManager* ads = Started();
    StartedAdmob();
    ads->ShowBanner();  // the ad-network banner, by default
    ASSERT_EQ(adNetwork.banners.size(), 1u);
    // Turned after the banner is up, so a hide that followed the flags would leave it on screen.
    // The mediation is told to hide too, though it showed none.
    RemoteConfig::enable_banner_or_native = true;
    ads->HideBanner();
    EXPECT_TRUE(adNetwork.banners[0].destroyed);
    EXPECT_EQ(mediation.Count("hide banner " + MaxKeys::bannerID), 1);
    EXPECT_EQ(ads->bannerHides, 1);
}

TEST_F(AdsManagerTest, ARewardedAdPaysOnEveryCloseThenCoolsDownAndReportsItsPlacement) {
    AdsManager* ads = Ready();
    FirebaseManager::Instance();
    int paid = 0;
    ads->ShowReward(Count(paid), "x2_sell_all_fish");
    EXPECT_EQ(pacing.calls, std::vector<std::string>{"reward reset"});
    EXPECT_EQ(Shows("rewarded"), 1);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(ads->allowShowInter);  // the cool-down waits for the close

    // Closed before its end: no reward-earned notice, the reward is paid all the same.
    CloseRewarded();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ads->allowShowInter);
    // The event name is "reward_" with the placement added, and it is sent once.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"reward_x2_sell_all_fish"});
}

TEST_F(AdsManagerTest, ARewardedAdThatIsNotReadyOrFailsToDisplayPaysNothing) {
    AdsManager* ads = Ready();
    FirebaseManager::Instance();
    int paid = 0;
    mediation.rewardedReady = false;
    ads->ShowReward(Count(paid), "reward_coin");
    EXPECT_EQ(Shows("rewarded"), 0);
    EXPECT_EQ(pacing.calls, std::vector<std::string>{"reward reset"});  // reset all the same

    mediation.rewardedReady = true;
    ads->ShowReward(Count(paid), "reward_coin");
    // No close follows this notice, and the close is what pays, so the reward stays unpaid and the
    // cool-down isn't started.
    mediation.Rewarded.DisplayFailed.Raise(MaxKeys::rewardedID, MaxErrorInfo{}, Info());
    StepSeconds(1, kDt);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(ads->allowShowInter);
    EXPECT_TRUE(EventNames().empty());
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(AdsManagerTest, UnderTheTestSwitchARewardedRequestPaysAtOnceWithNoAdNoResetAndNoEvent) {
    AdsManager* ads = Ready();
    FirebaseManager::Instance();
    ads->isTest = true;
    int paid = 0;
    ads->ShowReward(Count(paid), "claim_temp_rod");
    // Paid inside the call, without a close, though a rewarded ad is ready.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Shows("rewarded"), 0);
    EXPECT_TRUE(pacing.calls.empty());
    EXPECT_TRUE(ads->allowShowInter);
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(AdsManagerTest, EveryRequestIsRecordedAsTheCallerMadeIt) {
    AdsManager* ads = Started();
    int paid = 0;
    // The first cool-down is still running, so these two show nothing and are recorded all the
    // same.
    ads->ShowInter(TypeAdsInter::Auto, nullptr);
    ads->ShowInter(TypeAdsInter::Trigger, nullptr);
    ads->ShowReward(Count(paid), "unlock_character");
    EXPECT_EQ(ads->interRequests, (std::vector<TypeAdsInter>{TypeAdsInter::Auto, TypeAdsInter::Trigger}));
    ASSERT_EQ(ads->rewardRequests.size(), 1u);
    EXPECT_EQ(ads->rewardRequests[0].placement, "unlock_character");
    // The record holds the caller's own action. The ad hasn't been closed, so this call is the
    // first to pay.
    ads->rewardRequests[0].onComplete();
    EXPECT_EQ(paid, 1);
}

// A true flag shows the interstitial only if one is held and otherwise falls back to the app-open
// ad. A false flag picks the app-open ad even with an interstitial held.
struct OpenGameCase {
    bool interOrAppOpen;
    bool interstitialHeld;
    int interstitialShows;
    int appOpenShows;
};

class AdsManagerOpenGameTest : public AdsManagerTest, public ::testing::WithParamInterface<OpenGameCase> {};

TEST_P(AdsManagerOpenGameTest, TheOpenGameAdIsTheNetworksInterstitialOrItsAppOpenAd) {
    const OpenGameCase& c = GetParam();
    // The first cool-down is still running here, and the opening ad shows regardless of it.
    AdsManager* ads = Started();
    StartedAdmob();
    monet_test::FakeAdNetworkSdk::AdState& appOpen = adNetwork.FillAppOpen(1);
    if (c.interstitialHeld) adNetwork.FillInterstitial(2);
    RemoteConfig::enable_inter_or_appopen = c.interOrAppOpen;
    ads->ShowAdsOpenGame();
    EXPECT_EQ(appOpen.shows, c.appOpenShows);
    if (c.interstitialHeld) {
        EXPECT_EQ(adNetwork.ads[1].shows, c.interstitialShows);
    }
    EXPECT_TRUE(
        log().Contains(LogLevel::Info, std::string("AdsManager: ShowAdsOpenGame enable_inter_or_appopen=") +
                                           (c.interOrAppOpen ? "true" : "false")));
}

INSTANTIATE_TEST_SUITE_P(Flags, AdsManagerOpenGameTest,
                         ::testing::Values(OpenGameCase{true, true, 1, 0}, OpenGameCase{true, false, 0, 1},
                                           OpenGameCase{false, true, 0, 1}));

TEST_F(AdsManagerTest, ShowAppOpenShowsTheNetworksAppOpenAd) {
    AdsManager* ads = Started();
    StartedAdmob();
    monet_test::FakeAdNetworkSdk::AdState& appOpen = adNetwork.FillAppOpen(1);
    ads->ShowAppOpen();
    EXPECT_EQ(appOpen.shows, 1);
}

TEST_F(AdsManagerTest, TheDailyPopupDateIsTodaysLocalDate) {
    AdsManager* ads = Started();
    // 20:30 UTC is already the next day at +07:00.
    clock.Set(engine::DateTime::FromCivil(2026, 6, 1, 20, 30, 0));
    // 420 minutes are 7 hours, which turns 20:30 into 03:30 on the 2nd; a date taken from UTC
    // would still give the 1st.
    clock.SetLocalOffsetMinutes(420);
    ads->ShowDailyPopup();
    EXPECT_EQ(store.GetString(AdsManager::LastPopupDateKey), "20260602");
    clock.Advance(engine::TimeSpan::FromDays(1));
    ads->ShowDailyPopup();
    // The same key is overwritten by the later call, so the store holds just the latest date.
    EXPECT_EQ(store.GetString(AdsManager::LastPopupDateKey), "20260603");
}

}  // namespace
