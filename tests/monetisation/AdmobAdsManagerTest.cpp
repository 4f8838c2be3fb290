/*
 * Drives the ad-network manager against a fake SDK that records every load and lets the test
 * answer it by hand. A started manager has one app open load and one interstitial load pending;
 * the test fills or fails them, then shows, closes or breaks the resulting ad and reads the
 * completions, the load history and the reported events. Back-off delays are measured by stepping
 * frames, while the hours of an ad's life are skipped by advancing the clock. In the fake, the
 * unit lists keep every request ever made, whereas the load lists hold just those still waiting
 * for an answer.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AdSdkFixture.h"
#include "engine/assets/Assets.h"
#include "monetisation/Ads/AdUnitSettings.h"
#include "support/TempDir.h"

namespace {

using engine::LogLevel;
// A power of two, so frame times add up exactly in binary and 64 frames make one second without
// drift.
constexpr float kDt = 1.0f / 64.0f;

class AdmobAdsManagerTest : public monet_test::AdSdkFixture {
protected:
    // Records every completion in `completions`.
    void RecordCompletions(AdmobAdsManager* manager) {
        manager->OnComplete = [this](bool shown) { completions.push_back(shown); };
    }
    // The ad-format parameter of each attribution record, in order.
    std::vector<std::string> ReportedFormats() const {
        // A record without the parameter makes at() throw, which fails the test rather than hiding
        // the record.
        std::vector<std::string> formats;
        for (const auto& record : attribution.records) formats.push_back(record.additional.at("ad_format"));
        return formats;
    }
    std::vector<std::string> ClickedTypes() const {
        std::vector<std::string> types;
        for (const auto& event : fakeSocial.events)
            if (event.name == "EVENT_NAME_AD_CLICK") types.push_back(event.parameters.at("Ad Type"));
        return types;
    }

    // Steps frames until `loads` holds `count` entries (at most `limit` seconds); the seconds it took.
    double SecondsUntil(const std::vector<std::string>& loads, size_t count, double limit = 100) {
        // The result is 0 when the entries are already there. If they never come, the loop gives
        // up at the limit and returns about that value, so a missing load shows up as a wrong time
        // instead of a hang.
        const double start = engine::Time::Now();
        while (loads.size() < count && engine::Time::Now() - start < limit) StepFrames(1, kDt);
        return engine::Time::Now() - start;
    }

    // One entry per completion, in order: true after an ad was shown and closed, false when a show
    // was refused. Stays empty unless RecordCompletions was called.
    std::vector<bool> completions;
};

TEST_F(AdmobAdsManagerTest, OnceTheSdkIsInitialisedTheAppOpenAdAndTheInterstitialLoadFromTheSettings) {
    AdmobAdsManager* manager = AdmobAdsManager::Instance();
    const AdUnitSettings::AdNetwork& units = AdUnitSettings::Load()->adNetwork;
    EXPECT_EQ(manager->appOpenID, units.appOpenID);
    EXPECT_EQ(manager->interNotVideoID, units.interNotVideoID);
    EXPECT_EQ(manager->bannerID, units.bannerID);
    // Without this, the three comparisons above would also pass if both sides had loaded nothing.
    EXPECT_FALSE(units.appOpenID.empty());
    // Creating the manager reads the settings, but the SDK is first started by the next frame, and
    // loads wait for its answer.
    EXPECT_EQ(adNetwork.initCalls, 0);
    StepFrames(1);
    EXPECT_EQ(adNetwork.initCalls, 1);
    EXPECT_TRUE(adNetwork.appOpenUnits.empty());

    adNetwork.AnswerInit();
    EXPECT_EQ(adNetwork.appOpenUnits, std::vector<std::string>{units.appOpenID});
    EXPECT_EQ(adNetwork.interUnits, std::vector<std::string>{units.interNotVideoID});
    EXPECT_TRUE(manager->isLoading_Inter);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Loading the app open ad."));
    EXPECT_FALSE(manager->HasAppOpenAd());
    EXPECT_FALSE(manager->HasInterNoVideo());
}

TEST_F(AdmobAdsManagerTest, AnAppOpenAdIsAvailableForFourHoursAfterItLoadsAndIsThenReplaced) {
    AdmobAdsManager* manager = StartedAdmob();
    RecordCompletions(manager);
    monet_test::FakeAdNetworkSdk::AdState& ad = adNetwork.FillAppOpen(7);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "App open ad loaded with response : fake response 7"));
    EXPECT_TRUE(manager->IsAdAvailable());

    // The life is 4 * 3600 = 14400 s from the load. At 14399 s the ad is still good; the further
    // second below ends it.
    clock.Advance(4 * 3600.0 - 1);
    StepFrames(1, kDt);
    EXPECT_TRUE(manager->IsAdAvailable());
    EXPECT_TRUE(adNetwork.appOpenLoads.empty());
    clock.Advance(1);
    EXPECT_FALSE(manager->IsAdAvailable());
    // Held and available differ: an expired ad stays held until a frame drops it, but it may no
    // longer be shown, so the show below completes with false.
    EXPECT_TRUE(manager->HasAppOpenAd());
    manager->ShowAppOpenAds();
    EXPECT_EQ(ad.shows, 0);
    EXPECT_EQ(completions, std::vector<bool>{false});

    // The next frame drops it and asks for a new one, once.
    StepFrames(1, kDt);
    EXPECT_TRUE(ad.destroyed);
    EXPECT_FALSE(manager->HasAppOpenAd());
    EXPECT_EQ(adNetwork.appOpenLoads.size(), 1u);
    // About 64 more frames pass with the request unanswered; the pending load must keep each of
    // them from asking again.
    StepSeconds(1, kDt);
    EXPECT_EQ(adNetwork.appOpenLoads.size(), 1u);
    monet_test::FakeAdNetworkSdk::AdState& fresh = adNetwork.FillAppOpen(8);
    EXPECT_TRUE(manager->IsAdAvailable());
    manager->ShowAppOpenAds();
    EXPECT_EQ(fresh.shows, 1);
}

TEST_F(AdmobAdsManagerTest, AnAppOpenAdOnScreenWhenItsLifeEndsIsReplacedByItsCloseOnly) {
    AdmobAdsManager* manager = StartedAdmob();
    monet_test::FakeAdNetworkSdk::AdState& ad = adNetwork.FillAppOpen(1);
    // Shown with one second of life left; the 5 s that follow carry it past its end while it is on
    // screen.
    clock.Advance(4 * 3600.0 - 1);
    manager->ShowAppOpenAds();
    ASSERT_EQ(ad.shows, 1);
    clock.Advance(5);
    // The per-frame expiry check runs here and must leave an ad on screen alone, or it would be
    // destroyed under the player.
    StepFrames(3, kDt);
    EXPECT_FALSE(ad.destroyed);
    EXPECT_TRUE(adNetwork.appOpenLoads.empty());
    ad.Close();
    EXPECT_TRUE(ad.destroyed);
    EXPECT_EQ(adNetwork.appOpenLoads.size(), 1u);
    // The close has already asked for the replacement, so later frames must not add a second
    // request for the expired ad.
    StepFrames(3, kDt);
    EXPECT_EQ(adNetwork.appOpenLoads.size(), 1u);
}

TEST_F(AdmobAdsManagerTest, AFailedAppOpenLoadIsLoggedAndRetriedAfterTheMediationBackOff) {
    AdmobAdsManager* manager = StartedAdmob();
    RecordCompletions(manager);
    adNetwork.FailAppOpen("no fill");
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "app open ad failed to load an ad with error : no fill"));
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
    EXPECT_EQ(manager->currentTimesLoadOpenAds, 1);
    EXPECT_TRUE(adNetwork.appOpenLoads.empty());  // not from inside the callback

    // Seven failures in a row wait 2, 4, ... 64, 64 s; the counter of failures wraps after three.
    std::vector<int> counts;
    // Counts the load made at start-up, so each ++loads below names the next request expected.
    size_t loads = 1;
    // After failure n the wait is 2 to the power n, capped at 64 s: failure 1 waits 2 s, failure 6
    // waits 64 s, and so does failure 7. The count is read before the next failure is raised, so
    // the first entry, 1, belongs to the failure above the loop; the third failure brings it back
    // to 0.
    for (float expected : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
        // Half a frame of tolerance pins the retry to one exact frame.
        EXPECT_NEAR(SecondsUntil(adNetwork.appOpenUnits, ++loads), expected, kDt / 2);
        counts.push_back(manager->currentTimesLoadOpenAds);
        adNetwork.FailAppOpen("no fill");
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
    // One failure before the loop and seven inside it. This counter sets the delay and, unlike the
    // other, does not wrap.
    EXPECT_EQ(manager->retryAttemptAppOpen, 8);

    // A success resets the series; a return to the foreground meanwhile found nothing to show.
    manager->SetActiveForeground();
    adNetwork.RaiseAppState(AppState::Foreground);
    EXPECT_EQ(completions, std::vector<bool>{false});
    // The eighth failure's retry is still due, 64 s after it, which fits in the default limit of
    // 100 s.
    SecondsUntil(adNetwork.appOpenUnits, ++loads);
    adNetwork.FillAppOpen(1);
    EXPECT_EQ(manager->retryAttemptAppOpen, 0);
    EXPECT_TRUE(manager->IsAdAvailable());
    monet_test::FakeAdNetworkSdk::AdState& held = adNetwork.ads.back();
    // A failed show drops the ad and asks for a new one at once, which gives the next line a
    // pending load to fail.
    held.FailToShow();
    adNetwork.FailAppOpen("no fill");
    // The failed show already made request loads + 1, so the retry is loads + 2. It comes after 2
    // s, not 64, because the fill reset the series.
    EXPECT_NEAR(SecondsUntil(adNetwork.appOpenUnits, loads + 2), 2, kDt / 2);
}

TEST_F(AdmobAdsManagerTest, ARetryDueWhileAnotherLoadRunsOrAnAdIsHeldAsksForNothing) {
    AdmobAdsManager* manager = StartedAdmob();
    adNetwork.FailAppOpen("no fill");
    adNetwork.FailInterstitial("no fill");
    // Loaded by hand before the retries are due.
    manager->OnLoadAppOpenAds();
    monet_test::FakeAdNetworkSdk::AdState& appOpen = adNetwork.FillAppOpen(1);
    // Left unanswered on purpose: the interstitial's retry comes due during a running load, while
    // the app open retry meets an ad already held.
    manager->OnLoadInterstitialNoVideo();
    // Well past the 2 s back-off of both first failures.
    StepSeconds(10, kDt);
    // The start-up load and the one made by hand; the retry added none.
    EXPECT_EQ(adNetwork.appOpenUnits.size(), 2u);
    EXPECT_EQ(adNetwork.interUnits.size(), 2u);
    EXPECT_FALSE(appOpen.destroyed);
    monet_test::FakeAdNetworkSdk::AdState& inter = adNetwork.FillInterstitial(2);
    EXPECT_FALSE(inter.destroyed);
}

TEST_F(AdmobAdsManagerTest,
       AClosedAppOpenAdIsReplacedAndCompletesAtTheEndOfTheFrameAFailedOneDoesNotComplete) {
    AdmobAdsManager* manager = StartedAdmob();
    RecordCompletions(manager);
    monet_test::FakeAdNetworkSdk::AdState& first = adNetwork.FillAppOpen(1);
    first.Pay(AdValue{20000, "USD", 1});
    first.Click();
    manager->ShowAppOpenAds();
    EXPECT_EQ(first.shows, 1);

    first.Close();
    EXPECT_TRUE(first.destroyed);
    EXPECT_FALSE(first.alive);
    EXPECT_EQ(adNetwork.appOpenLoads.size(), 1u);
    // The replacement is requested inside the close, but the completion waits for the end of the
    // frame. The interstitial differs and completes at once.
    EXPECT_TRUE(completions.empty());
    StepFrames(1);
    EXPECT_EQ(completions, std::vector<bool>{true});

    monet_test::FakeAdNetworkSdk::AdState& second = adNetwork.FillAppOpen(2);
    manager->ShowAppOpenAds();
    second.FailToShow();
    EXPECT_TRUE(second.destroyed);
    EXPECT_FALSE(manager->appOpenAd);
    EXPECT_EQ(adNetwork.appOpenLoads.size(), 1u);
    // Two frames give a deferred completion time to arrive; the list still holds just the first
    // ad's entry, so the failed show reported nothing.
    StepFrames(2);
    EXPECT_EQ(completions, std::vector<bool>{true});

    EXPECT_EQ(ReportedFormats(), std::vector<std::string>{"appopen"});
    EXPECT_EQ(ClickedTypes(), std::vector<std::string>{"OPEN_ADS_DEFAULT"});
}

TEST_F(AdmobAdsManagerTest, TheInterstitialReloadsAfterTheBackOffAndCompletesAtOnceWhenClosed) {
    AdmobAdsManager* manager = StartedAdmob();
    RecordCompletions(manager);
    size_t loads = 1;
    for (float expected : {2.0f, 4.0f, 8.0f}) {
        adNetwork.FailInterstitial("no fill");
        EXPECT_EQ(adNetwork.interUnits.size(), loads);  // never from inside the callback
        // The failure has to clear the loading flag, which the retry sets again.
        EXPECT_FALSE(manager->isLoading_Inter);
        EXPECT_NEAR(SecondsUntil(adNetwork.interUnits, ++loads), expected, kDt / 2);
    }
    // The start-up load plus three retries.
    EXPECT_EQ(adNetwork.interUnits.size(), 4u);
    EXPECT_TRUE(manager->isLoading_Inter);

    monet_test::FakeAdNetworkSdk::AdState& ad = adNetwork.FillInterstitial(1);
    EXPECT_FALSE(manager->isLoading_Inter);
    EXPECT_EQ(manager->retryAttemptInter, 0);
    EXPECT_TRUE(manager->HasInterNoVideo());
    ad.Pay(AdValue{10000, "USD", 1});
    ad.Click();
    manager->ShowInterNoVideo();
    EXPECT_EQ(ad.shows, 1);
    ad.Close();
    EXPECT_TRUE(ad.destroyed);
    // No frame is stepped between the close and this check, so the completion ran inside the
    // close.
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(adNetwork.interUnits.size(), 5u);
    EXPECT_TRUE(manager->isLoading_Inter);

    monet_test::FakeAdNetworkSdk::AdState& next = adNetwork.FillInterstitial(2);
    manager->ShowInterNoVideo();
    next.FailToShow();
    EXPECT_TRUE(next.destroyed);
    EXPECT_EQ(adNetwork.interUnits.size(), 6u);
    // Still the single entry of the first ad: a show that fails reloads but does not complete.
    EXPECT_EQ(completions, std::vector<bool>{true});

    EXPECT_EQ(ReportedFormats(), std::vector<std::string>{"interstitial"});
    EXPECT_EQ(ClickedTypes(), std::vector<std::string>{"OPEN_ADS_INTERTITIAL"});
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(AdmobAdsManagerTest, AnSdkThatFailsInsideTheLoadCallIsRetriedOnLaterFramesNotRecursively) {
    // Set before the manager starts, so that its very first loads already fail inside the call
    // that makes them.
    adNetwork.failLoadsAtOnce = true;
    AdmobAdsManager* manager = StartedAdmob();
    // A retry from inside the failure callback would fail again in the same call and recurse
    // without end; one request each shows that the retry was put off.
    EXPECT_EQ(adNetwork.interUnits.size(), 1u);
    EXPECT_EQ(adNetwork.appOpenUnits.size(), 1u);
    // Three back-offs, 2 + 4 + 8 = 14 s, and a frame to spare. That gives four requests each; the
    // fourth failure waits 16 s and is not reached.
    StepSeconds(2 + 4 + 8 + kDt, kDt);
    EXPECT_EQ(adNetwork.interUnits.size(), 4u);
    EXPECT_EQ(adNetwork.appOpenUnits.size(), 4u);
    EXPECT_EQ(manager->retryAttemptInter, 4);
}

TEST_F(AdmobAdsManagerTest, WithNoInterstitialHeldTheOpenGameAdIsTheAppOpenAd) {
    AdmobAdsManager* manager = StartedAdmob();
    RecordCompletions(manager);
    // The interstitial load is still pending here, so the fallback is the one ad there is to show.
    monet_test::FakeAdNetworkSdk::AdState& appOpen = adNetwork.FillAppOpen(1);
    manager->ShowInterNoVideo();
    EXPECT_EQ(appOpen.shows, 1);

    // An interstitial that cannot show counts as none.
    monet_test::FakeAdNetworkSdk::AdState& inter = adNetwork.FillInterstitial(2);
    inter.canShow = false;
    manager->ShowInterNoVideo();
    EXPECT_EQ(inter.shows, 0);
    // The first show was never closed, so the same ad is still held and counts a second show.
    EXPECT_EQ(appOpen.shows, 2);
    EXPECT_TRUE(completions.empty());
}

TEST_F(AdmobAdsManagerTest, WithAdsRemovedNothingShowsButLoadingGoesOn) {
    // Set before the start, so the loads below prove that removing ads does not stop loading.
    DataGame::IsRemoveAds = true;
    AdmobAdsManager* manager = StartedAdmob();
    RecordCompletions(manager);
    monet_test::FakeAdNetworkSdk::AdState& appOpen = adNetwork.FillAppOpen(1);
    monet_test::FakeAdNetworkSdk::AdState& inter = adNetwork.FillInterstitial(2);

    manager->ShowInterNoVideo();
    EXPECT_TRUE(completions.empty());  // refused without a completion
    manager->ShowAppOpenAds();
    EXPECT_EQ(completions, std::vector<bool>{false});
    // Without this activation the return to the foreground would be ignored and add no second
    // false.
    manager->SetActiveForeground();
    adNetwork.RaiseAppState(AppState::Foreground);
    EXPECT_EQ(completions, (std::vector<bool>{false, false}));
    EXPECT_EQ(appOpen.shows + inter.shows, 0);
    // Refusing to show does not use up the ads; both stay held.
    EXPECT_TRUE(manager->HasAppOpenAd());
    EXPECT_TRUE(manager->HasInterNoVideo());
}

TEST_F(AdmobAdsManagerTest, ReturnsToTheForegroundShowTheAppOpenAdOnceActivatedAndNotRightAfterAMediationAd) {
    MaxAdsManager* max = StartedMax();
    AdmobAdsManager* manager = StartedAdmob();
    monet_test::FakeAdNetworkSdk::AdState& ad = adNetwork.FillAppOpen(1);

    adNetwork.RaiseAppState(AppState::Foreground);
    EXPECT_EQ(ad.shows, 0);  // not activated yet
    manager->SetActiveForeground();
    adNetwork.RaiseAppState(AppState::Background);
    EXPECT_EQ(ad.shows, 0);
    adNetwork.RaiseAppState(AppState::Foreground);
    EXPECT_EQ(ad.shows, 1);

    // A mediation interstitial closes: for 5 s of game time a return shows nothing.
    mediation.interstitialReady = true;
    max->ShowInterstitialAds(nullptr);
    // The quiet period runs from this close: 4.5 s later a return is still inside the 5 s, and
    // 0.75 s more makes 5.25 s, which is past it.
    mediation.Interstitial.Hidden.Raise(MaxKeys::interstitialID, Info());
    StepSeconds(4.5, kDt);
    adNetwork.RaiseAppState(AppState::Foreground);
    EXPECT_EQ(ad.shows, 1);
    StepSeconds(0.75, kDt);
    adNetwork.RaiseAppState(AppState::Foreground);
    // The ad was not closed after its first show, so the second one counts on the same object.
    EXPECT_EQ(ad.shows, 2);
}

TEST_F(AdmobAdsManagerTest, ASecondCopyDestroysItselfWithoutListeningOrLoading) {
    AdmobAdsManager* manager = StartedAdmob();
    manager->SetActiveForeground();
    monet_test::FakeAdNetworkSdk::AdState& ad = adNetwork.FillAppOpen(1);
    // Added directly, because Instance() would just hand back the existing manager.
    engine::GameObject::Create("Copy")->AddComponent<AdmobAdsManager>();
    StepFrames(2);
    EXPECT_EQ(AdmobAdsManager::Instance(), manager);
    EXPECT_EQ(adNetwork.initCalls, 1);
    // One subscription is left, the first manager's, so a return to the foreground is handled
    // once.
    EXPECT_EQ(adNetwork.AppStateChanged.Count(), 1u);
    adNetwork.RaiseAppState(AppState::Foreground);
    EXPECT_EQ(ad.shows, 1);
}

TEST_F(AdmobAdsManagerTest, LoadBannerKeepsOneViewWithOnePaidListenerUntilItIsDestroyed) {
    AdmobAdsManager* manager = StartedAdmob();
    // The safe width decides both the banner's width and the max_w extra it requests.
    adNetwork.safeWidth = 393;
    for (int i = 0; i < 3; ++i) manager->LoadBanner();
    ASSERT_EQ(adNetwork.banners.size(), 1u);
    const monet_test::FakeAdNetworkSdk::BannerState& banner = adNetwork.banners[0];
    EXPECT_EQ(banner.unit, manager->bannerID);
    EXPECT_EQ(banner.size.width, 393);
    EXPECT_EQ(banner.size.height, 50);
    EXPECT_EQ(banner.position, AdPosition::Bottom);
    // The repeated calls must not only reuse the view but also send no further request.
    ASSERT_EQ(banner.requests.size(), 1u);
    EXPECT_EQ(banner.requests[0].extras,
              (std::map<std::string, std::string>{
                  {"min_w", "300"}, {"min_h", "50"}, {"max_w", "393"}, {"max_h", "50"}}));
    // If each call added a listener, one payment would be reported three times.
    EXPECT_EQ(banner.view->OnAdPaid.Count(), 1u);
    banner.view->OnAdPaid.Raise(AdValue{5000, "USD", 1});
    EXPECT_EQ(ReportedFormats(), std::vector<std::string>{"banner"});

    manager->DestroyBannerView();
    EXPECT_TRUE(adNetwork.banners[0].destroyed);
    EXPECT_FALSE(adNetwork.banners[0].alive);
    manager->ShowBanner();
    // The list keeps destroyed banners too, so 2 means that showing after the destroy built a new
    // view.
    EXPECT_EQ(adNetwork.banners.size(), 2u);
}

// One broken settings set-up: manifest is written as the address table, file as the settings it
// may point to, and error is a part of the message expected in the log.
struct BadSettingsCase {
    const char* name;
    const char* manifest;
    const char* file;
    const char* error;
};
// GoogleTest picks this up to print the parameter by its name instead of as raw bytes.
void PrintTo(const BadSettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class BadAdUnitSettingsTest : public AdmobAdsManagerTest,
                              public ::testing::WithParamInterface<BadSettingsCase> {
protected:
    // The content root is global and would leak into later tests. This body runs before temp is
    // destroyed, so the assets stop pointing at the folder while it still exists.
    ~BadAdUnitSettingsTest() override { engine::Assets::Reset(); }
    testing_support::TempDir temp;
};

TEST_P(BadAdUnitSettingsTest, UnreadableSettingsAreLoggedAndTheManagersGoOnWithNoUnits) {
    const BadSettingsCase c = GetParam();
    temp.Write("addresses.json", c.manifest);
    temp.Write("ad_units.json", c.file);
    // Must come before the managers are created, as that is when they read their settings.
    engine::Assets::SetContentRoot(temp.Path());

    MaxAdsManager* max = StartedMax();
    AdmobAdsManager* admob = StartedAdmob();
    EXPECT_TRUE(log().Contains(LogLevel::Error, c.error));
    EXPECT_TRUE(MaxKeys::interstitialID.empty());
    EXPECT_TRUE(admob->appOpenID.empty());
    EXPECT_TRUE(max->sdkKey.empty());
    // Loads are still asked for; they just cannot fill.
    EXPECT_EQ(mediation.Count("load inter "), 1);
    EXPECT_EQ(adNetwork.appOpenUnits, std::vector<std::string>{""});
}

// The cases break one stage each: no entry in the address table, text that is not JSON, a number
// where a unit name belongs, and an array where a section must be an object. With no name
// generator given, GoogleTest numbers the cases, so their names may contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAdUnitSettingsTest,
    ::testing::Values(
        BadSettingsCase{"no address", "{}", "{}", "AdUnitSettings: no asset at 'AdUnitSettings'"},
        BadSettingsCase{"malformed", R"({"AdUnitSettings": "ad_units.json"})", "{ nope", "AdUnitSettings"},
        BadSettingsCase{"wrong type", R"({"AdUnitSettings": "ad_units.json"})",
                        R"({"mediation": {"bannerID": 5}})", "Cannot read 'AdUnitSettings'"},
        BadSettingsCase{"section", R"({"AdUnitSettings": "ad_units.json"})", R"({"adNetwork": []})",
                        "a section is not an object"}));

}  // namespace
