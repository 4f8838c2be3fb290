/*
 * Tests the manager that serves native ads, with a cache loader and a real-time loader for each of
 * two units. A request either takes the newest cached ad at once or opens a loader, and the
 * callback receives an owned record, or null if there is none. Settings are changed before the
 * manager is created or asked, and time is moved in two ways: frames drive the timers, while the
 * clock sets the age of ads. The cache refills itself when its last ad is taken, so the loader
 * list can hold more entries than a test requested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MonetisationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"
#include "support/TempDir.h"

namespace {

using engine::LogLevel;
using monet_test::TagOf;

// Exact in binary, so 12 steps are exactly 3 s, 80 are 20 s and 120 are 30 s. The period tests
// step to such a boundary and then one frame beyond.
constexpr float kDt = 0.25f;

class NativeAdsTest : public monet_test::MonetisationFixture {
protected:
    // Many tests look for the package's own log lines, which are written only while this switch is
    // on.
    NativeAdsTest() { Settings()->isLog = true; }

    // Creation is left to each test so that settings and time can be arranged first; waking builds
    // the loaders.
    TirvaneNativeAdsManager* Create() {
        manager =
            engine::GameObject::Create("TirvaneNativeAdsManager")->AddComponent<TirvaneNativeAdsManager>();
        return manager.Get();
    }
    // Requests an ad of `unit`, collecting every record handed over (null for none).
    void Request(int unit) {
        // Each record is moved into received, which then owns the ad, so it stays alive for the
        // checks. A null answer is stored too, making the size a count of callbacks.
        manager->RequestNativeAdsByUnit(
            unit, TirvaneNativeAdsManager::NativeAdsCallback(
                      [this](std::unique_ptr<NativeAdsInfo> info) { received.push_back(std::move(info)); }));
    }
    NativeAdsLoader_Cache& Cache(int unit) { return *manager->lstNativeAdsLoader_Cache.at(unit); }
    // An ad put in the unit's cache, loaded `ageMinutes` ago.
    void Stock(int unit, int tag, double ageMinutes = 0) {
        // The clock is turned back while the ad is added and then restored, since the record takes
        // its load time from it. For 31 minutes it goes back 1,860 s and forward by the same
        // amount.
        clock.Advance(-ageMinutes * 60);
        Cache(unit).AddNativeAdsToCache(nativeAds.MakeAd(tag));
        clock.Advance(ageMinutes * 60);
    }
    // Lists the tags in cache order, oldest addition first, so the last one is the next to be
    // handed out.
    std::vector<int> CachedTags(int unit) {
        std::vector<int> tags;
        for (const auto& info : Cache(unit).lstNativeAdInfo) tags.push_back(TagOf(info->nativeAd.get()));
        return tags;
    }

    // Refers to the manager without owning it; the game object it sits on decides how long it
    // lives.
    engine::Ref<TirvaneNativeAdsManager> manager;
    std::vector<std::unique_ptr<NativeAdsInfo>> received;
};

TEST_F(NativeAdsTest, WakingMakesTwoLoadersPerUnitAndKeepsTheManager) {
    TirvaneNativeAdsManager* natives = Create();
    EXPECT_EQ(TirvaneNativeAdsManager::Instance(), natives);
    EXPECT_EQ(natives->GetGameObject()->GetScene(), world().Scenes().KeptScene());
    ASSERT_EQ(natives->lstNativeAdsLoader_Cache.size(), 2u);
    ASSERT_EQ(natives->lstNativeAdsLoader_RealTime.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(natives->lstNativeAdsLoader_Cache[i]->id, i);
        EXPECT_EQ(natives->lstNativeAdsLoader_RealTime[i]->id, i);
        EXPECT_FLOAT_EQ(natives->lstNativeAdsLoader_RealTime[i]->slowUpdate_RequestTimeOut.maxTime, 3.0f);
        // A negative count means that the time-out is not running; a fresh loader must not fire
        // before anything has been requested.
        EXPECT_LT(natives->lstNativeAdsLoader_RealTime[i]->slowUpdate_RequestTimeOut.curTime, 0.0f);
    }

    // While one manager runs, another marks its own object for destruction on waking and builds no
    // loaders, so units are never requested twice over.
    auto* second = engine::GameObject::Create("Second")->AddComponent<TirvaneNativeAdsManager>();
    EXPECT_TRUE(second->GetGameObject()->IsDestroying());
    EXPECT_TRUE(second->lstNativeAdsLoader_Cache.empty());
    EXPECT_EQ(TirvaneNativeAdsManager::Instance(), natives);
}

// The cache's first request comes one empty-check period of real time after waking, paused game or not;
// a failure only clears the request, and the next period asks again.
TEST_F(NativeAdsTest, TheCacheAsksForAnAdEveryEmptyCheckPeriodOfRealTime) {
    Create();
    engine::Time::SetTimeScale(0);
    // After 80 steps the period is exactly used up but not yet exceeded; the 81st, at 20.25 s,
    // triggers both units.
    StepFrames(80, kDt);  // 20 s
    EXPECT_TRUE(nativeAds.loaders.empty());
    StepFrames(1, kDt);
    ASSERT_EQ(nativeAds.loaders.size(), 2u);
    EXPECT_EQ(nativeAds.loaders[0].unit, "native-ad-unit-0");
    EXPECT_EQ(nativeAds.loaders[1].unit, "native-ad-unit-1");
    EXPECT_EQ(nativeAds.loaders[0].loads, 1);
    EXPECT_TRUE(Cache(0).requesting);
    EXPECT_EQ(log().Count("Load Ads Cache"), 2);

    // One unit fails and the other is filled, so the next period shows the difference between
    // them.
    nativeAds.Fail(0);
    nativeAds.Fill(7, 1);
    EXPECT_FALSE(Cache(0).requesting);
    EXPECT_TRUE(log().Contains("Native Ads Cache: Failed"));
    EXPECT_TRUE(log().Contains("Native Ads Cache: Loaded"));
    EXPECT_EQ(CachedTags(1), std::vector<int>{7});
    // The first ad gets number 0 and the cache's counter moves on to 1, so numbers follow the
    // order of arrival.
    EXPECT_EQ(Cache(1).lstNativeAdInfo[0]->nativeAdsID, 0);
    EXPECT_EQ(Cache(1).nativeAdsID, 1);

    StepFrames(81, kDt);
    ASSERT_EQ(nativeAds.loaders.size(), 3u);  // unit 1 has its ad
    EXPECT_EQ(nativeAds.loaders[2].unit, "native-ad-unit-0");
}

TEST_F(NativeAdsTest, ACacheRequestInFlightIsNotRepeated) {
    Create();
    Cache(0).RequestAdsAddToCache();
    // The flag set by the first call turns this one away: it logs a line but opens no second
    // loader.
    Cache(0).RequestAdsAddToCache();
    EXPECT_EQ(nativeAds.loaders.size(), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Requesting"));
}

TEST_F(NativeAdsTest, CacheModeHandsOutTheNewestAdAtOnce) {
    Create();
    Stock(0, 1);
    Stock(0, 2);
    Request(0);
    ASSERT_EQ(received.size(), 1u);
    // The latest addition is served first; the log line shows its number, 1, and the one ad that
    // remains.
    EXPECT_EQ(TagOf(received[0]->nativeAd.get()), 2);
    EXPECT_EQ(CachedTags(0), std::vector<int>{1});
    EXPECT_TRUE(log().Contains("Get: + 0 id=1 _ Count=1"));
    EXPECT_TRUE(nativeAds.loaders.empty());  // one left: no cache request
}

TEST_F(NativeAdsTest, CacheModeWithAnEmptyCacheLoadsOneThroughTheCacheWithoutATimeOut) {
    Create();
    Request(0);
    // An empty cache does not answer null straight away; the caller waits for the loader.
    EXPECT_TRUE(received.empty());
    ASSERT_EQ(nativeAds.loaders.size(), 1u);
    EXPECT_TRUE(log().Contains("Load Ads Realtime"));
    EXPECT_LT(manager->lstNativeAdsLoader_RealTime[0]->slowUpdate_RequestTimeOut.curTime, 0.0f);

    // These ten seconds also stay short of the 20 s empty check, so loader 0 is still the only one
    // when it is filled.
    StepFrames(40, kDt);  // well past any time-out
    EXPECT_TRUE(received.empty());
    nativeAds.Fill(5, 0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(TagOf(received[0]->nativeAd.get()), 5);
    EXPECT_EQ(received[0]->nativeAdsID, 0);  // it passed through the cache
    EXPECT_TRUE(log().Contains("Get: + 0 id=0 _ Count=0"));
    // The cache is empty again, so it asks at once.
    ASSERT_EQ(nativeAds.loaders.size(), 2u);
    EXPECT_TRUE(Cache(0).requesting);
    EXPECT_TRUE(log().Contains("Native Ads RealTime: Loaded"));
}

TEST_F(NativeAdsTest, CacheModeFailureHandsOverNothing) {
    Create();
    Request(1);
    nativeAds.Fail();
    // A failure still answers the caller, once and with null, so callbacks must check the record
    // before using it.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], nullptr);
    EXPECT_TRUE(log().Contains("Callback:Failed"));
    // The flag has to be cleared on failure too, or this unit would refuse later requests.
    EXPECT_FALSE(manager->lstNativeAdsLoader_RealTime[1]->requesting);
}

TEST_F(NativeAdsTest, ASecondRequestInFlightTakesOverTheResult) {
    Create();
    std::vector<int> first, second;
    auto collect = [](std::vector<int>& into) {
        return TirvaneNativeAdsManager::NativeAdsCallback([&into](std::unique_ptr<NativeAdsInfo> info) {
            // Stores -1 for null, which keeps a callback without an ad apart from no callback at
            // all.
            into.push_back(info ? TagOf(info->nativeAd.get()) : -1);
        });
    };
    manager->RequestNativeAdsByUnit(0, collect(first));
    // Replaces the waiting callback without opening a loader. The first caller is dropped and
    // hears nothing, not even null.
    manager->RequestNativeAdsByUnit(0, collect(second));
    EXPECT_EQ(nativeAds.loaders.size(), 1u);
    EXPECT_EQ(log().Count("Requesting"), 1);
    nativeAds.Fill(3, 0);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int>{3});
}

// Real-time mode: the caller hears at the time-out (the newest cached ad, or none) and again when the
// late ad arrives.
TEST_F(NativeAdsTest, RealTimeModeAnswersAtTheTimeOutAndAgainWithALateAd) {
    Settings()->activeRequestRealTime = true;
    for (bool stocked : {false, true}) {
        SCOPED_TRACE(stocked);
        received.clear();
        Create();
        if (stocked) Stock(0, 1);
        // The loader list keeps growing over both passes, so this size is also the index of the
        // request made next.
        const size_t before = nativeAds.loaders.size();
        Request(0);
        ASSERT_EQ(nativeAds.loaders.size(), before + 1);
        EXPECT_TRUE(received.empty());
        // Twelve steps bring the 3 s countdown to exactly zero, and only a value below zero counts
        // as timed out.
        StepFrames(12, kDt);  // 3 s of game time: not yet below zero
        EXPECT_TRUE(received.empty());
        StepFrames(1, kDt);
        ASSERT_EQ(received.size(), 1u);
        if (stocked)
            EXPECT_EQ(TagOf(received[0]->nativeAd.get()), 1);
        else
            EXPECT_EQ(received[0], nullptr);
        // The time-out answers the caller but leaves the request open; that is why a late ad can
        // still be delivered.
        EXPECT_TRUE(manager->lstNativeAdsLoader_RealTime[0]->requesting);

        // In the stocked pass the time-out took the cache's last ad and so opened a second loader
        // at before + 1.
        nativeAds.Fill(9, before);  // the real-time request, not the cache's refill
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(TagOf(received[1]->nativeAd.get()), 9);
        // The manager has to be gone before the next pass, as a new one would otherwise give way
        // to it and have no loaders.
        engine::Destroy(manager->GetGameObject());
        StepFrames(1, kDt);
    }
}

TEST_F(NativeAdsTest, RealTimeModeTimeOutRunsOnGameTime) {
    Settings()->activeRequestRealTime = true;
    Create();
    Request(0);
    // With the scale at zero, ten seconds of frames add no game time, so the caller is not
    // answered.
    engine::Time::SetTimeScale(0);
    StepFrames(40, kDt);
    EXPECT_TRUE(received.empty());
}

TEST_F(NativeAdsTest, ATimeOutOfMinusOneSwitchesTheTimeOutOff) {
    Settings()->activeRequestRealTime = true;
    // Switching the time-out off does not switch off the request: 10 s pass in silence, and the ad
    // is still handed over on arrival.
    Settings()->requestTimeOut = -1;
    Create();
    Request(0);
    StepFrames(40, kDt);
    EXPECT_TRUE(received.empty());
    nativeAds.Fill(4, 0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(TagOf(received[0]->nativeAd.get()), 4);
}

TEST_F(NativeAdsTest, AGivenBackAdReturnsToTheCacheUnlessItIsSpent) {
    struct Case {
        const char* name;
        bool impression;
        int displayed;
        bool cached;
    };
    // An ad is kept while it has had fewer than two displays and no impression. The last row shows
    // that an impression spends it even after one display.
    const Case cases[] = {
        {"displayed once", false, 1, true},
        {"never displayed", false, 0, true},
        {"displayed twice", false, 2, false},
        {"with an impression", true, 1, false},
    };
    Create();
    int tag = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cache(0).lstNativeAdInfo.clear();
        // Emptied after the cache, so that nothing recorded while clearing the cache counts for
        // this case.
        nativeAds.destroyed.clear();
        // Five minutes of age make a load time renewed on return differ from the original one.
        Stock(0, ++tag, 5);
        const engine::DateTime loadedAt = Cache(0).lstNativeAdInfo[0]->dateTime;
        Request(0);
        // Moves the record out and leaves a null entry in received, so the manager gets sole
        // ownership below.
        std::unique_ptr<NativeAdsInfo> info = std::move(received.back());
        info->countTimesFillToUI = c.displayed;
        info->recordImpression = c.impression;
        manager->CheckAddToCacheOrDestroyOldNativeAds(0, std::move(info));
        if (c.cached) {
            ASSERT_EQ(CachedTags(0), std::vector<int>{tag});
            // Keeping the load time means that an ad cannot escape the out-of-date check by
            // passing through a view.
            EXPECT_EQ(Cache(0).lstNativeAdInfo[0]->dateTime, loadedAt);
            EXPECT_EQ(Cache(0).lstNativeAdInfo[0]->countTimesFillToUI, c.displayed);
            EXPECT_TRUE(nativeAds.destroyed.empty());
        } else {
            EXPECT_TRUE(CachedTags(0).empty());
            EXPECT_EQ(nativeAds.destroyed, std::vector<int>{tag});
        }
        EXPECT_EQ(log().Contains(c.cached ? "Add To Cache" : "Destroy Old Native Ads"), true);
        log().Clear();
    }
    // A null record is accepted, so a view without an ad can give back what it holds without
    // testing it.
    manager->CheckAddToCacheOrDestroyOldNativeAds(0, nullptr);  // nothing to give back
}

// An ad's age is read by its components: 31 minutes is out of date, 70 minutes (1 h 10 min) is not.
TEST_F(NativeAdsTest, TheOutOfDateCheckReadsTheAgesComponents) {
    struct Case {
        double minutes;
        bool kept;
    };
    // 91 minutes is 1 h 31 min and fails on its minutes; 120 is 2 h 0 min and fails on its hours.
    // The last is 1 day 5 min, where only the day gives it away.
    const Case cases[] = {{30, true},  {31, false},  {70, true},
                          {91, false}, {120, false}, {60 * 24 + 5, false}};
    Create();
    int tag = 0;
    for (const Case& c : cases) Stock(0, ++tag, c.minutes);
    // As old as the rejected 31-minute ad, but marked as showing, which protects it from removal.
    Stock(0, 50, 31);
    Cache(0).lstNativeAdInfo.back()->showing = true;

    Cache(0).CheckAndRemoveCacheOutOfDate();
    EXPECT_EQ(CachedTags(0), (std::vector<int>{1, 3, 50}));
    // The order shows that the list is walked from its end, so removing an entry does not shift
    // those still to be checked.
    EXPECT_EQ(nativeAds.destroyed, (std::vector<int>{6, 5, 4, 2}));
}

TEST_F(NativeAdsTest, TheOutOfDateCheckRunsEveryThirtySecondsOfRealTime) {
    Create();
    Stock(0, 1, 25);
    Stock(1, 2, 25);
    Stock(1, 3, 10);
    engine::Time::SetTimeScale(0);
    // Age and check period are separate: the clock alone makes the first two ads too old, and
    // nothing is removed until the frames bring the check round.
    clock.Advance(6 * 60.0);  // now 31 and 16 minutes old
    StepFrames(120, kDt);     // 30 s: not yet
    EXPECT_EQ(CachedTags(0), std::vector<int>{1});
    // The 121st step passes 30 s. One check covers both units and spares the younger ad in unit 1.
    StepFrames(1, kDt);
    EXPECT_TRUE(CachedTags(0).empty());
    EXPECT_EQ(CachedTags(1), std::vector<int>{3});
}

TEST_F(NativeAdsTest, AnUnknownUnitFallsBackToUnitZero) {
    Create();
    // The units are 0 and 1, so 5, -1 and 2 are all out of range; each lookup logs an error and
    // uses entry 0 instead of failing.
    EXPECT_EQ(manager->GetNativeAdsLoader_Cache(5), manager->lstNativeAdsLoader_Cache[0].get());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Cant find AdsLoader Cache: 5"));
    EXPECT_EQ(manager->GetNativeAdsLoader_Realtime(-1), manager->lstNativeAdsLoader_RealTime[0].get());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Cant find AdsLoader RealTime: -1"));
    EXPECT_EQ(manager->GetNativeAdsIDByID(2), "native-ad-unit-0");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "out of position Native Ads: 2"));

    log().Clear();
    Settings()->isLog = false;
    // The switch silences this message but leaves the fallback itself unchanged.
    EXPECT_EQ(manager->GetNativeAdsIDByID(2), "native-ad-unit-0");
    EXPECT_FALSE(log().Contains("out of position"));
    manager->GetNativeAdsLoader_Cache(9);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Cant find AdsLoader Cache: 9"));  // whatever isLog says
}

TEST_F(NativeAdsTest, TheLogSwitchSilencesThePackagesOwnLines) {
    Settings()->isLog = false;
    Create();
    Request(0);
    // Covers the failure path too, whose callback line must be as quiet as the one for loading.
    nativeAds.Fail();
    EXPECT_FALSE(log().Contains("Load Ads Realtime"));
    EXPECT_FALSE(log().Contains("Callback:"));
}

TEST_F(NativeAdsTest, TestModeRequestsTheTrimmedTestUnit) {
    Settings()->isTest = true;
    // Can still be set after creation, because the identifier is read and trimmed only when a
    // request is made.
    Create()->nativeAdsTestID = "  test-native-unit \n";
    Request(1);
    // A different unit and the other kind of loader, to show that both replace the unit's own
    // identifier in test mode.
    Cache(0).RequestAdsAddToCache();
    ASSERT_EQ(nativeAds.loaders.size(), 2u);
    EXPECT_EQ(nativeAds.loaders[0].unit, "test-native-unit");
    EXPECT_EQ(nativeAds.loaders[1].unit, "test-native-unit");
}

TEST_F(NativeAdsTest, AClickRunsTheClickHooksAndStopsTheDelayedCalls) {
    Create();
    std::vector<std::string> calls;
    manager->OnClickBanner = [&calls] { calls.push_back("banner"); };
    manager->OnClickNativeNormal = [&calls] { calls.push_back("native"); };
    // Due after 1 s, so it is still pending when the click comes.
    manager->DelayCallback(1, engine::Action([&calls] { calls.push_back("delayed"); }));
    Request(1);
    nativeAds.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"banner", "native"}));
    // Ten seconds is far beyond the 1 s delay, so a call that had survived the click would have
    // run by now.
    StepFrames(40, kDt);
    EXPECT_EQ(calls.size(), 2u);  // the delayed call was stopped
}

TEST_F(NativeAdsTest, WithoutTheSettingsAssetThePackageServesNothing) {
    testing_support::TempDir temp;
    // A content folder whose address list is an empty object, so the settings asset cannot be
    // found.
    const std::filesystem::path& root = temp.Path();
    { std::ofstream(root / "addresses.json") << "{}"; }
    // Must come before Create, since the settings are looked up on waking; Reset afterwards drops
    // this root again.
    engine::Assets::SetContentRoot(root);
    Create();
    engine::Assets::Reset();
    EXPECT_TRUE(log().Contains(
        LogLevel::Error, "Cant find Assets TirvaneNativeAdsSetting in Resources/TirvaneNativeAdsSetting"));
    EXPECT_TRUE(manager->lstNativeAdsLoader_Cache.empty());
    Request(1);
    // Without loaders the request is answered with null inside the call, so the caller is not left
    // waiting.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], nullptr);
    // Built by hand, as there is no cache to take it from. It was never displayed or paid and
    // would normally be kept, but with no cache to return to it is destroyed.
    auto info = std::make_unique<NativeAdsInfo>(0, nativeAds.MakeAd(8), clock.LocalNow(), false, 0, false);
    manager->CheckAddToCacheOrDestroyOldNativeAds(1, std::move(info));
    EXPECT_EQ(nativeAds.destroyed, std::vector<int>{8});
    // 50 s takes the manager past both the 20 s and the 30 s period, which must pass without any
    // loaders to work on.
    StepFrames(200, kDt);
    std::filesystem::remove_all(root);
}

// The build's own stand-in never fills: the cache keeps asking, quietly.
TEST_F(NativeAdsTest, WithTheStandInRequestsFailQuietly) {
    INativeAdSdk::SetCurrent(nullptr);
    Settings()->isLog = false;
    Create();
    Request(0);
    // Long enough for two empty-check periods, the second coming 40.5 s in, so a request after a
    // failed one is covered as well.
    StepSeconds(45, kDt);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], nullptr);
    // Cleared after each failure; if it stayed set, the cache would stop asking after its first
    // attempt.
    EXPECT_FALSE(Cache(0).requesting);
    EXPECT_TRUE(Cache(0).lstNativeAdInfo.empty());
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

}  // namespace
