/*
 * Drives MaxAdsManager frame by frame against the fixture's recording mediation object, whose
 * events the tests raise by hand. Calls to the SDK and the tests' own callbacks land in one list,
 * mediation.calls, so their order can be checked as well as their number. After StartedMax, a test
 * typically makes a format ready, asks for an ad and raises Hidden, DisplayFailed or LoadFailed.
 * Rules shared by interstitial and rewarded ads run through one parameterised suite, and the
 * social SDK's start has its own table of cases. The last suites put a ShowMrect slot on a canvas
 * and compare the position it sends with worked-out values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AdSdkFixture.h"
#include "engine/assets/NextFrameQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Helpers/PauseReason.h"
#include "monetisation/Ads/ShowMrect.h"

namespace {

using engine::LogLevel;
// A 64th of a second is exact in binary, so summed frames carry no rounding: 2 s is precisely 128
// frames, and a tolerance of half a frame can tell one frame from its neighbour.
constexpr float kDt = 1.0f / 64.0f;

// Runs a callback in LateUpdate, after the frame's Update and routines but before its end.
class LateProbe : public engine::Component {
public:
    // An empty function is skipped, so a test detaches the probe by assigning nullptr while the
    // component lives on.
    std::function<void()> onLate;

protected:
    void LateUpdate() override {
        if (onLate) onLate();
    }
};

class MaxAdsManagerTest : public monet_test::AdSdkFixture {
protected:
    // Steps frames until `call` has been made `times` times in all; the seconds that took.
    double SecondsUntil(const std::string& call, int times, double limit = 100) {
        // The count is tested before each step, so a total that is already reached gives 0. At the
        // limit the loop gives up and returns about 100, which fails the caller's comparison
        // instead of hanging the run.
        const double start = engine::Time::Now();
        while (mediation.Count(call) < times && engine::Time::Now() - start < limit) StepFrames(1, kDt);
        return engine::Time::Now() - start;
    }
    // Writes the tag into the same list as the SDK calls. That is what lets a test say that a
    // completion ran after a load and not merely that both happened.
    engine::Action Record(const std::string& what) {
        return [this, what] { mediation.calls.push_back(what); };
    }
    // Entries as the mediation object words them for a load. Counting and list comparison go by
    // text, so the wording has to match exactly.
    std::string Inter() const { return "load inter " + MaxKeys::interstitialID; }
    std::string Rewarded() const { return "load rewarded " + MaxKeys::rewardedID; }
};

// Start sends just the init call; the event handlers, the first loads and the creation of the
// banner and the rectangle wait for SdkInitialized. The second half destroys the manager and
// expects none of its handlers to survive.
TEST_F(MaxAdsManagerTest, TheSdkIsInitialisedOnStartAndEveryFormatIsSetUpOnceItIs) {
    MaxAdsManager* manager = MaxAdsManager::Instance();
    EXPECT_TRUE(mediation.calls.empty());
    StepFrames(1);
    EXPECT_EQ(mediation.calls, std::vector<std::string>{"init"});
    EXPECT_EQ(mediation.Interstitial.Loaded.Count(), 0u);

    mediation.SdkInitialized.Raise();
    const std::string banner = MaxKeys::bannerID, mrec = MaxKeys::mRecID;
    // The whole list is compared, so order counts: both loads come first, the banner's parameter
    // goes ahead of its creation, and the colour follows it.
    EXPECT_EQ(mediation.calls, (std::vector<std::string>{"init", Inter(), Rewarded(),
                                                         "banner " + banner + " adaptive_banner=false",
                                                         "create banner " + banner, "banner colour " + banner,
                                                         "create mrec " + mrec + " 0.000000,0.000000"}));
    EXPECT_EQ(mediation.bannerColor, engine::Color::Black());
    // One subscription per event; the revenue handler on every format.
    for (const MaxFullscreenEvents* events :
         {static_cast<const MaxFullscreenEvents*>(&mediation.Interstitial),
          static_cast<const MaxFullscreenEvents*>(&mediation.Rewarded)}) {
        EXPECT_EQ(events->Loaded.Count(), 1u);
        EXPECT_EQ(events->LoadFailed.Count(), 1u);
        EXPECT_EQ(events->Displayed.Count(), 1u);
        EXPECT_EQ(events->DisplayFailed.Count(), 1u);
        EXPECT_EQ(events->Clicked.Count(), 1u);
        EXPECT_EQ(events->Hidden.Count(), 1u);
        EXPECT_EQ(events->RevenuePaid.Count(), 1u);
    }
    EXPECT_EQ(mediation.Rewarded.ReceivedReward.Count(), 1u);
    for (const MaxAdViewEvents* events : {&mediation.Banner, &mediation.MRec}) {
        // Six events with one handler each add up to 6.
        EXPECT_EQ(events->Loaded.Count() + events->LoadFailed.Count() + events->Clicked.Count() +
                      events->Expanded.Count() + events->Collapsed.Count() + events->RevenuePaid.Count(),
                  6u);
    }

    // Banner and medium rectangle stay hidden until asked.
    manager->ShowBanner();
    manager->HideBanner();
    manager->ShowMRec();
    manager->UpdateRectPosition(12.5f, 40);
    manager->HideMRec();
    // Five requests were made since the set-up, so the last five entries are theirs, in the order
    // of the calls above.
    EXPECT_EQ(std::vector<std::string>(mediation.calls.end() - 5, mediation.calls.end()),
              (std::vector<std::string>{"show banner " + banner, "hide banner " + banner, "show mrec " + mrec,
                                        "mrec position " + mrec, "hide mrec " + mrec}));
    EXPECT_EQ(mediation.mrecPosition, (engine::Vector2{12.5f, 40}));

    // Starting app-open ads adds their handlers too, so the teardown below has those to remove as
    // well.
    manager->InitializeOpenAds("open");
    engine::Destroy(manager->GetGameObject());
    StepFrames(1);
    // A handler left behind would call into a destroyed manager at the next event. The counts are
    // unsigned, so a single total of 0 proves that each of them is 0.
    size_t left = mediation.SdkInitialized.Count() + mediation.AppOpen.Hidden.Count() +
                  mediation.AppOpen.RevenuePaid.Count() + mediation.Rewarded.ReceivedReward.Count();
    for (const MaxFullscreenEvents* events :
         {static_cast<const MaxFullscreenEvents*>(&mediation.Interstitial),
          static_cast<const MaxFullscreenEvents*>(&mediation.Rewarded)})
        left += events->Loaded.Count() + events->LoadFailed.Count() + events->Displayed.Count() +
                events->DisplayFailed.Count() + events->Clicked.Count() + events->Hidden.Count() +
                events->RevenuePaid.Count();
    for (const MaxAdViewEvents* events : {&mediation.Banner, &mediation.MRec})
        left += events->Loaded.Count() + events->LoadFailed.Count() + events->Clicked.Count() +
                events->Expanded.Count() + events->Collapsed.Count() + events->RevenuePaid.Count();
    EXPECT_EQ(left, 0u);
}

// Instance() makes the first manager and the copy is added before any frame has run, so both go
// through the same frames. One init entry, one SdkInitialized handler and one social start show
// that the copy did none of this work.
TEST_F(MaxAdsManagerTest, ASecondCopyDestroysItselfWithoutStartingTheSdks) {
    // An SDK that is already initialised is not started again, which would leave nothing to count
    // here.
    fakeSocial.SetInitialized(false);
    MaxAdsManager* manager = MaxAdsManager::Instance();
    engine::GameObject::Create("Copy")->AddComponent<MaxAdsManager>();
    StepFrames(2);
    EXPECT_EQ(MaxAdsManager::Instance(), manager);
    EXPECT_EQ(mediation.calls, std::vector<std::string>{"init"});
    EXPECT_EQ(mediation.SdkInitialized.Count(), 1u);
    EXPECT_EQ(fakeSocial.inits, 1);
}

struct FormatCase {
    const char* name;
    bool rewarded;
};
// googletest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase. A failing case is then reported by its name.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

// Maps the case's flag onto the matching events, unit id, retry counter, request and ready flag,
// so that one test body holds both formats to the same rules.
class MaxFormatTest : public MaxAdsManagerTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    MaxFullscreenEvents& Events() {
        return GetParam().rewarded ? static_cast<MaxFullscreenEvents&>(mediation.Rewarded)
                                   : mediation.Interstitial;
    }
    std::string Unit() const { return GetParam().rewarded ? MaxKeys::rewardedID : MaxKeys::interstitialID; }
    std::string Load() const { return GetParam().rewarded ? Rewarded() : Inter(); }
    int& Retries(MaxAdsManager* m) const {
        return GetParam().rewarded ? m->retryAttemptRewarded : m->retryAttemptInterstitial;
    }
    // The rewarded failure callback gets a tag of its own, such as "complete failed", so a run of
    // it is not counted as the completion. Interstitial requests take no failure callback.
    void Show(MaxAdsManager* m, const std::string& tag) {
        if (GetParam().rewarded)
            m->ShowRewardedAds(Record(tag), Record(tag + " failed"));
        else
            m->ShowInterstitialAds(Record(tag));
    }
    void SetReady(bool ready) {
        (GetParam().rewarded ? mediation.rewardedReady : mediation.interstitialReady) = ready;
    }
};

// The delay doubles with each failure in a row: 2, 4, 8, 16, 32, then 64 s. The seventh failure
// waits 64 s again and not 128.
TEST_P(MaxFormatTest, LoadFailuresBackOffExponentiallyUpTo64SecondsAndALoadResetsTheSeries) {
    MaxAdsManager* manager = StartedMax();
    int loads = mediation.Count(Load());
    for (double expected : {2, 4, 8, 16, 32, 64, 64}) {
        Events().LoadFailed.Raise(Unit(), MaxErrorInfo{204, "No fill"});
        // loads is raised before the wait and so names the total to reach. The longest wait, 64 s,
        // stays below the helper's limit of 100 s.
        EXPECT_NEAR(SecondsUntil(Load(), ++loads), expected, kDt / 2) << "after failure " << Retries(manager);
    }
    // The counter goes on to 7 although the delay stopped growing at the sixth failure: the cap
    // applies to the wait and not to the count.
    EXPECT_EQ(Retries(manager), 7);

    Events().Loaded.Raise(Unit(), Info());
    EXPECT_EQ(Retries(manager), 0);
    // The series begins anew after a successful load, so this failure waits 2 s and not another 64
    // s.
    Events().LoadFailed.Raise(Unit(), MaxErrorInfo{204, "No fill"});
    EXPECT_NEAR(SecondsUntil(Load(), ++loads), 2, kDt / 2);
    // A load that finds no ad is routine and must not be logged as an error.
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

// The ready flags are left as the fixture sets them, with no ad to show. Such a request must not
// raise adsIsShowing, because no close would come to lower it again.
TEST_P(MaxFormatTest, ARequestWithNoAdReadyShowsNothingAndRunsNothing) {
    MaxAdsManager* manager = StartedMax();
    Show(manager, "complete");
    // Six seconds leave room for a late callback to turn up before the counts are read.
    StepSeconds(6);
    EXPECT_FALSE(manager->adsIsShowing);
    EXPECT_EQ(mediation.Count("show inter " + MaxKeys::interstitialID), 0);
    EXPECT_EQ(mediation.Count("show rewarded " + MaxKeys::rewardedID), 0);
    EXPECT_EQ(mediation.Count("complete"), 0);
}

// Fixes the order within the close frame: the hidden event asks for the next load, LateUpdate
// passes, and the completion runs at the frame's end. Code in a completion can therefore rely on
// the frame's updates being over.
TEST_P(MaxFormatTest, TheCompletionRunsAtTheEndOfTheCloseFrameRightAfterTheNextLoad) {
    MaxAdsManager* manager = StartedMax();
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<LateProbe>();
    SetReady(true);
    Show(manager, "complete");
    EXPECT_TRUE(manager->adsIsShowing);
    ASSERT_EQ(mediation.calls.back(), (GetParam().rewarded ? "show rewarded " + MaxKeys::rewardedID
                                                           : "show inter " + MaxKeys::interstitialID));

    // The hidden event arrives early in a frame.
    engine::NextFrameQueue::Post([this] { Events().Hidden.Raise(Unit(), Info()); });
    // -1 stands for a probe that has not run. Reading 0 afterwards shows both that LateUpdate was
    // reached and that the completion had not run by then.
    int completedByLateUpdate = -1;
    probe->onLate = [&] { completedByLateUpdate = mediation.Count("complete"); };
    StepFrames(1, kDt);
    EXPECT_EQ(completedByLateUpdate, 0);
    ASSERT_GE(mediation.calls.size(), 2u);
    EXPECT_EQ(mediation.calls[mediation.calls.size() - 2], Load());
    EXPECT_EQ(mediation.calls.back(), "complete");
    // A close leaves neither callback stored, so nothing from this request can leak into a later
    // one.
    EXPECT_FALSE(manager->onComplete);
    EXPECT_FALSE(manager->onFail);

    // adsIsShowing goes 5 s of game time after the close.
    probe->onLate = nullptr;
    // One frame has gone by since the close. Another 318 frames, 5 s less two, still find the flag
    // up; the two after that take it past frame 320, which is 5 s.
    StepSeconds(5 - 2 * kDt, kDt);
    EXPECT_TRUE(manager->adsIsShowing);
    StepFrames(2, kDt);
    EXPECT_FALSE(manager->adsIsShowing);

    // The completion ran once: a second close runs nothing.
    Events().Hidden.Raise(Unit(), Info());
    StepFrames(1, kDt);
    EXPECT_EQ(mediation.Count("complete"), 1);
}

// A completion may ask for the next ad itself. The manager has to take the stored callback out
// before running it: clearing it afterwards would wipe the one that the nested request has just
// stored.
TEST_P(MaxFormatTest, ARequestMadeByTheCompletionKeepsItsOwnCallbacks) {
    MaxAdsManager* manager = StartedMax();
    SetReady(true);
    if (GetParam().rewarded)
        manager->ShowRewardedAds([&] { Show(manager, "second"); }, nullptr);
    else
        manager->ShowInterstitialAds([&] { Show(manager, "second"); });
    // The first close runs the outer completion, which stores "second"; the second close must then
    // find it and run it.
    Events().Hidden.Raise(Unit(), Info());
    StepFrames(1, kDt);
    Events().Hidden.Raise(Unit(), Info());
    StepFrames(1, kDt);
    EXPECT_EQ(mediation.Count("second"), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, MaxFormatTest,
                         ::testing::Values(FormatCase{"interstitial", false}, FormatCase{"rewarded", true}));

TEST_F(MaxAdsManagerTest, TheBackOffWaitsOnGameTime) {
    StartedMax();
    mediation.Interstitial.LoadFailed.Raise(MaxKeys::interstitialID, MaxErrorInfo{});
    // Taken after the failure, so waiting for loads + 1 means waiting for the retry.
    const int loads = mediation.Count(Inter());
    engine::Time::SetTimeScale(0);
    // Ten seconds of frames are five times the first delay, yet none of it counts at time scale 0.
    // The full 2 s are still to come once time runs again.
    StepSeconds(10, kDt);
    EXPECT_EQ(mediation.Count(Inter()), loads);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(SecondsUntil(Inter(), loads + 1), 2, kDt / 2);
}

// A display failure and a close both reload, but otherwise differ: the failure drops adsIsShowing
// at once instead of 5 s later, and it does not run the completion.
TEST_F(MaxAdsManagerTest, AnInterstitialThatFailsToDisplayReloadsAndClearsTheShowingFlagAtOnce) {
    MaxAdsManager* manager = StartedMax();
    mediation.interstitialReady = true;
    manager->ShowInterstitialAds(Record("complete"));
    ASSERT_TRUE(manager->adsIsShowing);
    const int loads = mediation.Count(Inter());
    mediation.Interstitial.DisplayFailed.Raise(MaxKeys::interstitialID, MaxErrorInfo{}, Info());
    EXPECT_EQ(mediation.Count(Inter()), loads + 1);
    // Nothing is on screen, so nothing blocks the next ad or the foreground rule.
    EXPECT_FALSE(manager->adsIsShowing);
    // Ten more seconds show that no delayed step raises the flag again or runs the completion
    // after all.
    StepSeconds(10, kDt);
    EXPECT_FALSE(manager->adsIsShowing);
    EXPECT_EQ(mediation.Count("complete"), 0);

    // The next ad sets it again and releases it 5 s after its close; the stored interstitial completion
    // was replaced.
    mediation.rewardedReady = true;
    manager->ShowRewardedAds(Record("reward"), nullptr);
    EXPECT_TRUE(manager->adsIsShowing);
    mediation.Rewarded.Hidden.Raise(MaxKeys::rewardedID, Info());
    // Hidden was raised between frames here, so 319 frames, 5 s less one, still hold the flag. Two
    // more take it past 320.
    StepSeconds(5 - kDt, kDt);
    EXPECT_TRUE(manager->adsIsShowing);
    StepFrames(2, kDt);
    EXPECT_FALSE(manager->adsIsShowing);
    EXPECT_EQ(mediation.Count("reward"), 1);
    EXPECT_EQ(mediation.Count("complete"), 0);
}

// Follows the two stored callbacks through a failure, a request of the other format, a close and a
// new rewarded request. A display failure runs onFail but clears nothing, while a close runs
// onComplete.
TEST_F(MaxAdsManagerTest, ARewardedAdThatFailsToDisplayRunsOnFailAndKeepsBothCallbacksUntilReplaced) {
    MaxAdsManager* manager = StartedMax();
    mediation.rewardedReady = true;
    manager->ShowRewardedAds(Record("c1"), Record("f1"));
    const int loads = mediation.Count(Rewarded());
    mediation.Rewarded.DisplayFailed.Raise(MaxKeys::rewardedID, MaxErrorInfo{}, Info());
    EXPECT_EQ(mediation.Count("f1"), 1);
    EXPECT_EQ(mediation.Count(Rewarded()), loads + 1);
    // onFail runs before the reload.
    EXPECT_EQ(mediation.calls[mediation.calls.size() - 2], "f1");
    EXPECT_TRUE(manager->onComplete);
    EXPECT_TRUE(manager->onFail);
    EXPECT_FALSE(manager->adsIsShowing);

    // An interstitial request replaces onComplete alone.
    manager->ShowInterstitialAds(Record("c2"));
    mediation.Rewarded.DisplayFailed.Raise(MaxKeys::rewardedID, MaxErrorInfo{}, Info());
    EXPECT_EQ(mediation.Count("f1"), 2);
    // The close runs whatever completion is stored, whichever format stored it: here the rewarded
    // ad's close runs c2.
    mediation.Rewarded.Hidden.Raise(MaxKeys::rewardedID, Info());
    StepFrames(1, kDt);
    EXPECT_EQ(mediation.Count("c2"), 1);
    EXPECT_EQ(mediation.Count("c1"), 0);

    // A rewarded request replaces both.
    manager->ShowRewardedAds(Record("c3"), Record("f3"));
    // f3 runs and f1 stays at its two runs, so the new failure callback took the place of the old
    // one and was not added to it.
    mediation.Rewarded.DisplayFailed.Raise(MaxKeys::rewardedID, MaxErrorInfo{}, Info());
    EXPECT_EQ(mediation.Count("f3"), 1);
    EXPECT_EQ(mediation.Count("f1"), 2);
}

TEST_F(MaxAdsManagerTest, EveryPaidImpressionOfEveryFormatGoesToTheRevenueReport) {
    StartedMax();
    const std::vector<const MaxAdEvent*> events = {
        &mediation.Interstitial.RevenuePaid, &mediation.Rewarded.RevenuePaid, &mediation.Banner.RevenuePaid,
        &mediation.MRec.RevenuePaid};
    for (const MaxAdEvent* event : events) event->Raise("unit", Info());
    // Four formats raise one event each, and each impression reaches both analytics and
    // attribution.
    EXPECT_EQ(analytics.events.size(), 4u);
    EXPECT_EQ(attribution.records.size(), 4u);
    for (const auto& e : analytics.events) EXPECT_EQ(e.name, "ad_impression");
    // Served by the ad network: that SDK reports it.
    mediation.Banner.RevenuePaid.Raise("unit", Info(MaxAdInfo::kAdNetworkName));
    // A fifth entry would count the same impression twice, once here and once by the network's
    // SDK.
    EXPECT_EQ(analytics.events.size(), 4u);
}

// inits and activations are the expected numbers of calls and autoLog is the flag's expected state
// at the end. A case without a line skips the log check.
struct SocialCase {
    const char* name;
    bool initialisedBefore;
    bool initSucceeds;
    int inits;
    int activations;
    bool autoLog;
    const char* line;
};
void PrintTo(const SocialCase& c, std::ostream* os) {
    *os << c.name;
}

class MaxSocialTest : public MaxAdsManagerTest, public ::testing::WithParamInterface<SocialCase> {};

// A start that succeeds leads to one activation and turns automatic event logging off. A start
// that fails leads to no activation and leaves the flag on. An SDK that was running already is
// activated without a start, also with the flag left on.
TEST_P(MaxSocialTest, TheSocialSdkIsStartedOrActivated) {
    const SocialCase c = GetParam();
    fakeSocial.SetInitialized(c.initialisedBefore);
    StartedMax();
    // The SDK answers a start later, through a callback. In the "already" case no start is
    // pending, so there is nothing to answer.
    if (fakeSocial.pendingInit) fakeSocial.AnswerInit(c.initSucceeds);
    EXPECT_EQ(fakeSocial.inits, c.inits);
    EXPECT_EQ(fakeSocial.activations, c.activations);
    EXPECT_EQ(fakeSocial.autoLogAppEvents, c.autoLog);
    if (*c.line) {
        EXPECT_TRUE(log().Contains(c.line));
    }
    // A failed start has its own log line, but not at error level: the game goes on without the
    // social SDK.
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

INSTANTIATE_TEST_SUITE_P(Cases, MaxSocialTest,
                         ::testing::Values(SocialCase{"already", true, true, 0, 1, true, ""},
                                           SocialCase{"starts", false, true, 1, 1, false,
                                                      "MaxAdsManager: social SDK initialised"},
                                           SocialCase{"fails", false, false, 1, 0, true,
                                                      "MaxAdsManager: failed to initialise the social SDK"}));

TEST_F(MaxAdsManagerTest, TheSocialSdkCoveringTheGamePausesIt) {
    fakeSocial.SetInitialized(false);
    StartedMax();
    // The visibility callback is handed over with the start, hence the uninitialised SDK above.
    // ASSERT ends the test before an empty callback could be called.
    ASSERT_TRUE(fakeSocial.visibility);
    fakeSocial.visibility(false);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    fakeSocial.visibility(true);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // Coming back over a game that was paused for another reason keeps it paused.
    engine::Time::HoldPause(PauseReason::Hud, true);
    fakeSocial.visibility(false);
    fakeSocial.visibility(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::Time::HoldPause(PauseReason::Hud, false);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The medium-rectangle slot on a canvas.
class ShowMrectTest : public MaxAdsManagerTest {
protected:
    // MaxAdsManager is started before there is a canvas, so a slot that is enabled later finds a
    // rectangle already created to show and place.
    ShowMrectTest() {
        StartedMax();
        canvas = engine::UiBuilder::CreateCanvas("Canvas");
        scaler = canvas->GetGameObject()->GetComponent<engine::CanvasScaler>();
    }
    // A slot built inactive, then enabled with the calls recorded afresh.
    ShowMrect* Enable(engine::Vector2 anchored = {}) {
        engine::GameObject* root = ShowMrect::CreateTemplate()->Instantiate(canvas->GetTransform());
        // The slot does its work on being enabled, so it is off while its position is set.
        // Otherwise it would send the place it had before.
        root->SetActive(false);
        auto* show = root->GetComponent<ShowMrect>();
        show->visualAdsPlace->SetAnchoredPosition(anchored);
        // Entries from the start-up and from building the slot go, so the list holds what enabling
        // alone caused.
        mediation.calls.clear();
        root->SetActive(true);
        return show;
    }

    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
};

// Screen and canvas inputs with the place expected for them. Anchored positions count from the
// screen's centre with y upwards; the SDK's count from the top left with y downwards, in logical
// pixels divided by density. That is why an anchored y of -300 adds 300 in the expected values.
struct PlaceCase {
    const char* name;
    int pixelsW, pixelsH;
    engine::Vector2 reference;
    float density;
    engine::Vector2 anchored;
    // For "device": (540 + 150 - 47.27) / 3.5 = 183.64 across and (960 + 300) / 3.5 = 360 down,
    // where 47.27 is 130 / 2.75.
    engine::Vector2 expected;
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowMrectPlaceTest : public ShowMrectTest, public ::testing::WithParamInterface<PlaceCase> {};

// Traced for "tall": a 540 by 1170 window is 1080 by 2340 logical pixels, and the canvas scale is
// the square root of 2340 / 1920, about 1.104. Across, (150 - 47.27) * 1.104 = 113.41, and (540 +
// 113.41) / 2.75 = 237.60. Down, 300 * 1.104 = 331.19, and (1170 + 331.19) / 2.75 = 545.89.
TEST_P(ShowMrectPlaceTest, TheMediumRectangleGoesOverTheSlot) {
    const PlaceCase c = GetParam();
    // Size, reference resolution and density all have to be in place before Enable, because the
    // position is worked out and sent at that moment.
    engine::Screen::SetOutputSize(c.pixelsW, c.pixelsH);
    scaler->referenceResolution = c.reference;
    mediation.density = c.density;
    ShowMrect* show = Enable(c.anchored);

    const std::string mrec = MaxKeys::mRecID;
    // The rectangle is shown first and placed second, with no further call.
    EXPECT_EQ(mediation.calls, (std::vector<std::string>{"show mrec " + mrec, "mrec position " + mrec}));
    ASSERT_TRUE(mediation.mrecPosition);
    EXPECT_NEAR(mediation.mrecPosition->x, c.expected.x, 1e-3f);
    EXPECT_NEAR(mediation.mrecPosition->y, c.expected.y, 1e-3f);
    // With the SDK's rectangle in use, both of the slot's own objects are switched off.
    EXPECT_FALSE(show->adsNative->ActiveSelf());
    EXPECT_FALSE(show->loadingAds->ActiveSelf());
}

// The editor's density with the slot at (0, 0): x = (W/2 - 130/2.75)/2.75, y = (H/2)/2.75, whatever the
// reference resolution.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowMrectPlaceTest,
    ::testing::Values(
        PlaceCase{
            "editor", 1080, 1920, {1080, 1920}, 2.75f, {0, 0}, {(540 - 130 / 2.75f) / 2.75f, 960 / 2.75f}},
        PlaceCase{"editor other reference",
                  1080,
                  1920,
                  {720, 1280},
                  2.75f,
                  {0, 0},
                  {(540 - 130 / 2.75f) / 2.75f, 960 / 2.75f}},
        // The SDK's screen is the logical one, 1080 wide, whatever the window's pixels; the shift left stays
        // the editor's 130 / 2.75 canvas units at another density, where the slots' marks stand.
        PlaceCase{"device",
                  1440,
                  2560,
                  {1080, 1920},
                  3.5f,
                  {150, -300},
                  {(540 + 150 - 130 / 2.75f) / 3.5f, (960 + 300) / 3.5f}},
        // On a taller screen the offset from the centre and the shift keep the canvas's scale across and
        // down (the canvas blends width and height: the square root of 2340 / 1920).
        PlaceCase{"tall",
                  540,
                  1170,
                  {1080, 1920},
                  2.75f,
                  {150, -300},
                  {(540 + (150 - 130 / 2.75f) * std::sqrt(2340 / 1920.0f)) / 2.75f,
                   (1170 + 300 * std::sqrt(2340 / 1920.0f)) / 2.75f}},
        // On a square screen the stand-in's density shrinks with the screen's height; the shift shrinks
        // with the canvas, not with the density (the square root of 1080 / 1920).
        PlaceCase{"square",
                  540,
                  540,
                  {1080, 1920},
                  2.75f * 0.5625f,
                  {150, -300},
                  {(540 + (150 - 130 / 2.75f) * 0.75f) / (2.75f * 0.5625f),
                   (540 + 300 * 0.75f) / (2.75f * 0.5625f)}}));

TEST_F(ShowMrectTest, WithTheNativeFlagTheSlotShowsTheNativeObjectAndStillHidesTheRectangleOnDisable) {
    // false picks the native object: the slot then sends nothing to the SDK on being enabled.
    RemoteConfig::enable_mrec_or_native = false;
    ShowMrect* show = Enable();
    EXPECT_TRUE(mediation.calls.empty());
    EXPECT_TRUE(show->adsNative->ActiveSelf());
    EXPECT_TRUE(show->loadingAds->ActiveSelf());
    // The hide is sent although this slot showed no rectangle, so disabling a slot has one outcome
    // whatever the flag says.
    show->GetGameObject()->SetActive(false);
    EXPECT_EQ(mediation.calls, std::vector<std::string>{"hide mrec " + MaxKeys::mRecID});
}

TEST_F(ShowMrectTest, DisablingTheSlotHidesTheRectangleAndIgnoresRemovedAds) {
    // The slot does not look at this flag: with ads removed it still asks for the rectangle. A
    // caller that wants no ad has to keep the slot disabled.
    DataGame::IsRemoveAds = true;
    ShowMrect* show = Enable();
    EXPECT_EQ(mediation.Count("show mrec " + MaxKeys::mRecID), 1);
    show->GetGameObject()->SetActive(false);
    EXPECT_EQ(mediation.calls.back(), "hide mrec " + MaxKeys::mRecID);
    // The test gave the slot no scaler; it has found the one on the canvas it was placed under.
    EXPECT_EQ(show->scaler.Get(), scaler);
}

}  // namespace
