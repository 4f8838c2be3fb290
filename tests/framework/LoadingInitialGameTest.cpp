/*
 * Runs the start-up loader against a fake ad network and recording services, and checks when the
 * bar fills, the cover starts, the lobby is built, an ad shows and the loader goes. Two paths run
 * side by side: a fill lasting timeLoading seconds, and a regular poll for an opening ad that
 * takes over once one is ready. Begin starts Initialize and sets time zero, and RunUntil steps
 * frames and notes when each change is first seen. The last two fixtures start the registered game
 * scenes and draw the title screen.
 */
#include "framework/LoadScene/LoadingInitialGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "../monetisation/FakeAdSdks.h"
#include "SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Scene/SceneService.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdmobAdsManager.h"
#include "monetisation/Ads/SceneAds.h"
#include "monetisation/Consent/AdConsent.h"
#include "monetisation/Pacing/MonetService.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"
#include "scenes/GameScenes.h"
#include "support/LookCamera.h"
#include "support/WorldFixture.h"

namespace {

constexpr float kDt = 1.0f / 64.0f;
constexpr double kTol = 1.5 * kDt;  // what one frame of rounding at each wait may add up to
constexpr const char* kOpenGameAdLine = "ShowAdsOpenGame";

class LoadingInitialGameTest : public testing_support::WorldFixture {
protected:
    LoadingInitialGameTest() {
        ServiceLocator::ClearAll();
        RemoteConfig::enable_inter_or_appopen = true;
        AdConsent::SetAnswer(true);
        IAdNetworkSdk::SetCurrent(&adNetwork);
        // This Lobby has no content: its builder only notes the time, so the list also shows how
        // often the scene was built.
        world().Scenes().RegisterScene("Lobby", [this](engine::Scene&) { lobbyBuiltAt.push_back(T()); });
        ServiceLocator::Register<ITransitionService>(&transition);
        ServiceLocator::Register<IMonetService>(&monet);
        ServiceLocator::Register<ISceneAds>(std::make_shared<SceneAds>());
        // Set up before the loader starts, because Initialize fails without a registered
        // ISceneService.
        engine::GameObject::Create("SceneService")->AddComponent<SceneService>()->Initialize();
        loader = LoadingInitialGame::CreateTemplate()->Instantiate<LoadingInitialGame>();
        bar = loader->progressBar;
        view = loader->objRender;
        admob = AdmobAdsManager::Instance();
    }
    ~LoadingInitialGameTest() override {
        // The world goes first, while the services and the fake network that its objects use still
        // exist. The static settings are put back afterwards for the next test.
        world_.reset();
        ServiceLocator::ClearAll();
        RemoteConfig::enable_inter_or_appopen = true;
        IAdNetworkSdk::SetCurrent(nullptr);
        AdConsent::Reset();
    }

    // Fills the ads asked for as soon as the manager has started and asked for them.
    void Fill() {
        // The manager asks for ads only after its start has been answered, so the answer comes
        // first. The checks for empty lists allow a call in every frame, even when nothing has
        // been asked for.
        if (adNetwork.pendingInit) adNetwork.AnswerInit();
        if (interReady && !adNetwork.interLoads.empty()) adNetwork.FillInterstitial(1);
        if (appOpenReady && !adNetwork.appOpenLoads.empty()) adNetwork.FillAppOpen(2);
    }

    // Calls Initialize as the start-up sequence does, in a frame whose delta the first pass counts.
    void Begin(int timeLoading) {
        loader->timeLoading = timeLoading;
        // Gives the clock a delta of one frame before Initialize runs its first pass. The bar
        // therefore already reads 0.06 + 0.94 * (1 / 64) / 3 = 0.065 when Begin(3) returns.
        StepFrames(1, kDt);
        t0 = engine::Time::Now();
        // Initialize runs at once up to its first wait. The task is kept as a member so that tests
        // can ask later whether it ended and with what result.
        task.emplace(loader->Initialize());
    }
    double T() const { return engine::Time::Now() - t0; }

    // Steps frame by frame until `seconds` after Begin, noting when each visible change happens.
    void RunUntil(double seconds) {
        // The small slack stops a rounding error just below `seconds` from costing an extra frame.
        while (T() + 1e-9 < seconds) {
            // Set and filled before the step, so a poll in the coming frame already finds the ad.
            if (adReadyAt && T() + 1e-9 >= *adReadyAt) interReady = true;
            Fill();
            StepFrames(1, kDt);
            // The bar goes away with the loader; -1 marks the frames after that, which keeps one
            // entry per frame.
            fills.push_back(bar ? bar->FillAmount() : -1.0f);
            if (!hiddenAt && view && !view->ActiveSelf()) hiddenAt = T();
            if (!goneAt && !loaderRef) goneAt = T();
            if (!doneAt && task->IsDone()) doneAt = T();
            // An ad counts as shown when its line appears in the log, so a rise in the count marks
            // the frame.
            const int shown = log().Count(kOpenGameAdLine);
            if (shown > static_cast<int>(adShownAt.size())) adShownAt.push_back(T());
        }
    }

    scene_test::RecordingTransition transition;
    scene_test::RecordingMonetService monet;
    LoadingInitialGame* loader = nullptr;
    // Has to be set by each test that reads goneAt. While it is empty, RunUntil takes the loader
    // for gone in its first frame.
    engine::Ref<LoadingInitialGame> loaderRef;
    // References instead of plain pointers, because the loader destroys itself during a run and
    // these then test as false.
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::GameObject> view;
    AdmobAdsManager* admob = nullptr;
    monet_test::FakeAdNetworkSdk adNetwork;
    bool interReady = false;    // the non-video interstitial loads
    bool appOpenReady = false;  // the app-open ad loads
    std::optional<engine::Task<>> task;
    double t0 = 0;

    std::optional<double> adReadyAt;  // the non-video interstitial becomes ready then
    std::vector<float> fills;         // the bar after each frame
    std::vector<double> lobbyBuiltAt;
    std::vector<double> adShownAt;
    std::optional<double> hiddenAt, goneAt, doneAt;
};

TEST_F(LoadingInitialGameTest, TheTimedPathFillsTheBarThenCoversLetsTheLobbyInAndGoes) {
    loaderRef = loader;
    Begin(3);
    EXPECT_GT(bar->FillAmount(), 0.06f);  // the frame of the request already counts
    EXPECT_LT(bar->FillAmount(), 0.07f);
    // The loader is in the kept scene, so it survives the change to the lobby.
    EXPECT_EQ(loader->GetGameObject()->GetScene(), world().Scenes().KeptScene());
    RunUntil(12);

    // After frame k the elapsed time is (k + 1) frames; the bar is exactly 1 when it reaches 3 s.
    const size_t full = 3 * 64 - 1;
    ASSERT_GT(fills.size(), full);
    // fills[k] is taken after frame k + 1 and has k + 2 frames of elapsed time, since Begin
    // counted one. So fills[0] is 0.06 + 0.94 * (2 / 64) / 3 = 0.0698, and fills[190] belongs to
    // 192 frames, which is 3 s.
    for (size_t k = 0; k < full - 1; ++k) {
        const float elapsed = static_cast<float>(k + 2) * kDt;
        ASSERT_NEAR(fills[k], 0.06f + 0.94f * elapsed / 3.0f, 1e-6f) << "frame " << k + 1;
        ASSERT_LT(fills[k], 1.0f);
    }
    EXPECT_EQ(fills[full - 1], 1.0f);

    ASSERT_EQ(transition.starts.size(), 1u);
    EXPECT_EQ(transition.starts[0].kind, TypeLoading::InitialLoading);
    EXPECT_EQ(transition.starts[0].delay, 0.0f);
    // The timed path in order: cover at 3.0 s, loader view hidden 0.6 s later, lobby and pacing
    // 0.05 s after that, and the loader destroyed a further 5 s on, at 8.65 s.
    EXPECT_NEAR(transition.starts[0].time - t0, 3.0, kTol);
    ASSERT_TRUE(hiddenAt);
    EXPECT_NEAR(*hiddenAt, 3.6, kTol);
    ASSERT_EQ(lobbyBuiltAt.size(), 1u);
    EXPECT_NEAR(lobbyBuiltAt[0], 3.65, kTol);
    ASSERT_EQ(monet.startTimes.size(), 1u);
    EXPECT_NEAR(monet.startTimes[0] - t0, 3.65, kTol);
    EXPECT_TRUE(admob->ActiveForeground);
    ASSERT_TRUE(goneAt);
    EXPECT_NEAR(*goneAt, 8.65, kTol);
    // Completes on the load routine's next pass, right after the loader went.
    ASSERT_TRUE(doneAt);
    EXPECT_GT(*doneAt, *goneAt);
    EXPECT_LE(*doneAt, *goneAt + 2 * kDt);
    // Result would rethrow an exception that ended the task.
    EXPECT_NO_THROW(task->Result());
    EXPECT_TRUE(adShownAt.empty());
    EXPECT_TRUE(transition.stops.empty());
}

TEST_F(LoadingInitialGameTest, AnAdReadyAtTheFirstPollFillsTheBarShowsTheAdAndLetsTheLobbyInBehindIt) {
    loaderRef = loader;
    adReadyAt = 0;
    // A handler left from earlier; the ad path must not leave it in place.
    admob->OnComplete = [](bool) {};
    Begin(10);
    RunUntil(12);

    ASSERT_EQ(adShownAt.size(), 1u);
    // The poll at 2 s finds the ad, and the bar then takes 2 s to fill before the ad is shown.
    EXPECT_NEAR(adShownAt[0], 4.0, kTol);
    EXPECT_FALSE(admob->OnComplete);
    ASSERT_EQ(lobbyBuiltAt.size(), 1u);
    // The lobby comes in together with the ad, not 0.65 s after the cover as on the timed path.
    EXPECT_NEAR(lobbyBuiltAt[0], 4.0, kTol);
    ASSERT_TRUE(doneAt);
    EXPECT_NEAR(*doneAt, 4.0, 3 * kDt);
    // The tween took the bar to 1 and the load routine stopped writing it once the lobby was in.
    const size_t shownFrame = static_cast<size_t>(adShownAt[0] * 64 + 0.5) - 1;
    // One second before the ad the bar is still well short of full.
    EXPECT_LT(fills[shownFrame - 64], 0.9f);
    // At 4 s of 10 the timed fill would write 0.06 + 0.94 * 0.4 = 0.436, so a bar that stays at 1
    // for these 32 frames shows that the writing has stopped.
    for (size_t k = shownFrame; k < fills.size() && k < shownFrame + 32; ++k) EXPECT_EQ(fills[k], 1.0f);

    ASSERT_EQ(transition.starts.size(), 1u);  // the timed path never ran
    EXPECT_NEAR(transition.starts[0].time - t0, 4.0, kTol);
    ASSERT_TRUE(hiddenAt);
    // From the cover on, the delays are those of the timed path: 0.6 s, 0.65 s and 5.65 s.
    EXPECT_NEAR(*hiddenAt, 4.6, kTol);
    ASSERT_EQ(monet.startTimes.size(), 1u);
    EXPECT_NEAR(monet.startTimes[0] - t0, 4.65, kTol);
    EXPECT_TRUE(admob->ActiveForeground);
    ASSERT_TRUE(goneAt);
    EXPECT_NEAR(*goneAt, 9.65, kTol);
}

// One combination of the remote flag and the ads that load; adPath says whether the loader is
// expected to show an ad.
struct ReadyCase {
    bool interOrAppOpen;
    bool interReady;
    bool appOpenReady;
    bool adPath;
};
// GoogleTest finds this by argument lookup and uses it to name the case in failure messages.
void PrintTo(const ReadyCase& c, std::ostream* os) {
    *os << "inter_or_appopen " << c.interOrAppOpen << " inter " << c.interReady << " appOpen "
        << c.appOpenReady;
}

class OpenGameAdReadyTest : public LoadingInitialGameTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(OpenGameAdReadyTest, TheRemoteFlagChoosesWhichAdCounts) {
    const ReadyCase c = GetParam();
    RemoteConfig::enable_inter_or_appopen = c.interOrAppOpen;
    interReady = c.interReady;
    appOpenReady = c.appOpenReady;
    Begin(10);
    // Late enough for an ad found at the first poll, which shows at 4 s, and too early for the
    // timed fill of 10 s. A lobby built by now can only come from the ad path.
    RunUntil(5);
    EXPECT_EQ(adShownAt.size(), c.adPath ? 1u : 0u);
    EXPECT_EQ(lobbyBuiltAt.size(), c.adPath ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Flags, OpenGameAdReadyTest,
                         ::testing::Values(ReadyCase{true, true, false, true},
                                           ReadyCase{true, false, true, false},
                                           ReadyCase{false, false, true, true},
                                           ReadyCase{false, true, false, false}));

// Ready at 3.5 s is found by the poll at 4 s and shown at 6 s. Ready at 7.9 s is found at 8 s and
// shown at 10 s, when the loader has already gone. Ready at 8.7 s would need the poll at 10 s,
// which no longer comes.
struct LateAdCase {
    double readyAt;
    std::optional<double> shownAt;  // none: the loader was gone before the next poll
};
void PrintTo(const LateAdCase& c, std::ostream* os) {
    *os << "ready at " << c.readyAt;
}

class AdAfterTheTimedPathTest : public LoadingInitialGameTest,
                                public ::testing::WithParamInterface<LateAdCase> {};

TEST_P(AdAfterTheTimedPathTest, APollBeforeTheLoaderGoesStillShowsTheAdAndStartsPacingAgain) {
    const LateAdCase c = GetParam();
    loaderRef = loader;
    adReadyAt = c.readyAt;
    Begin(3);
    RunUntil(16);

    ASSERT_EQ(lobbyBuiltAt.size(), 1u);
    EXPECT_NEAR(lobbyBuiltAt[0], 3.65, kTol);
    EXPECT_EQ(transition.starts.size(), 1u);  // the ad path does not cover again
    ASSERT_TRUE(goneAt);
    // The ad does not delay this, even when it is shown only at 10 s.
    EXPECT_NEAR(*goneAt, 8.65, kTol);
    ASSERT_TRUE(doneAt);
    EXPECT_LE(*doneAt, *goneAt + 2 * kDt);
    if (!c.shownAt) {
        EXPECT_TRUE(adShownAt.empty());
        EXPECT_EQ(monet.startTimes.size(), 1u);
        return;
    }
    ASSERT_EQ(adShownAt.size(), 1u);
    EXPECT_NEAR(adShownAt[0], *c.shownAt, kTol);
    ASSERT_EQ(monet.startTimes.size(), 2u);
    EXPECT_NEAR(monet.startTimes[0] - t0, 3.65, kTol);
    // With the lobby already in there is no second cover to wait for, so pacing starts 0.15 s
    // after the ad and not 0.65 s.
    EXPECT_NEAR(monet.startTimes[1] - t0, *c.shownAt + 0.15, kTol);
}

// Polls come every 2 s; the loader goes at 8.65 s.
INSTANTIATE_TEST_SUITE_P(ReadyTimes, AdAfterTheTimedPathTest,
                         ::testing::Values(LateAdCase{3.5, 6.0}, LateAdCase{7.9, 10.0},
                                           LateAdCase{8.7, std::nullopt}));

// `covers` is the number of transitions expected: one if the lobby is already in when the ad is
// shown, two if both paths cover.
struct EarlyAdCase {
    int timeLoading;
    size_t covers;
};
void PrintTo(const EarlyAdCase& c, std::ostream* os) {
    *os << "timeLoading " << c.timeLoading;
}

class TimedPathAfterTheAdTest : public LoadingInitialGameTest,
                                public ::testing::WithParamInterface<EarlyAdCase> {};

TEST_P(TimedPathAfterTheAdTest, ABarThatFillsBeforeTheLobbyIsInRunsTheTimedPathToo) {
    const EarlyAdCase c = GetParam();
    // Hides the fixture's T() within this test.
    const double T = c.timeLoading;
    loaderRef = loader;
    adReadyAt = 0;
    Begin(c.timeLoading);
    RunUntil(16);

    // The ad tween ends at 4 s; the timed path covers at T and lets the lobby in at T + 0.65.
    ASSERT_EQ(adShownAt.size(), 1u);
    EXPECT_NEAR(adShownAt[0], 4.0, kTol);
    ASSERT_EQ(transition.starts.size(), c.covers);
    EXPECT_NEAR(transition.starts[0].time - t0, T, kTol);
    ASSERT_EQ(monet.startTimes.size(), 2u);
    // The earlier cover decides: 3.65 s for a loading time of 3, and 4.65 s for 4.
    EXPECT_NEAR(monet.startTimes[0] - t0, std::min(T, 4.0) + 0.65, kTol);
    // For 3 the ad path skips its cover and starts pacing at 4.15 s; for 4 it covers as well and
    // starts it at 4.65 s.
    EXPECT_NEAR(monet.startTimes[1] - t0, 4.0 + (T < 4.0 ? 0.15 : 0.65), kTol);
    // Both paths ask for the lobby, yet it is built once.
    ASSERT_EQ(lobbyBuiltAt.size(), 1u);
    // The load routine waits for the timed path's 5 s.
    ASSERT_TRUE(doneAt);
    EXPECT_NEAR(*doneAt, T + 5.65, 3 * kDt);
    ASSERT_TRUE(goneAt);
    EXPECT_NEAR(*goneAt, T + 5.65, kTol);
}

// With 3 s the timed path has let the lobby in by the time the tween ends; with 4 s both cover.
INSTANTIATE_TEST_SUITE_P(TimeLoading, TimedPathAfterTheAdTest,
                         ::testing::Values(EarlyAdCase{3, 1}, EarlyAdCase{4, 2}));

TEST_F(LoadingInitialGameTest, WithNoTimedFillOnlyAnAdLetsTheLobbyIn) {
    // A loading time of zero turns the timed fill off, so the loader keeps polling and waits
    // without limit.
    Begin(0);
    RunUntil(20);
    EXPECT_EQ(bar->FillAmount(), 0.0f);
    EXPECT_TRUE(lobbyBuiltAt.empty());
    EXPECT_FALSE(doneAt);
    EXPECT_TRUE(transition.starts.empty());

    adReadyAt = 20.5;
    RunUntil(26);
    ASSERT_EQ(adShownAt.size(), 1u);
    // The poll at 22 s is the first after 20.5 s, and the fill takes 2 s more.
    EXPECT_NEAR(adShownAt[0], 24.0, kTol);
    ASSERT_EQ(lobbyBuiltAt.size(), 1u);
    ASSERT_TRUE(doneAt);
    EXPECT_NEAR(*doneAt, 24.0, 3 * kDt);
    EXPECT_EQ(bar->FillAmount(), 1.0f);
}

TEST_F(LoadingInitialGameTest, InitializeWithoutASceneServiceFailsToItsAwaiter) {
    // Undoes the registrations made by the fixture's constructor.
    ServiceLocator::ClearAll();
    Begin(3);
    // The failure happens before the first wait. Begin itself does not throw: the task stores the
    // exception, and Result raises it again.
    ASSERT_TRUE(task->IsDone());
    try {
        task->Result();
        FAIL() << "expected logic_error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Service not registered: ISceneService");
    }
}

// The assembled first scene, on the real content.
class StartUpTest : public testing_support::WorldFixture {
protected:
    StartUpTest() {
        ServiceLocator::ClearAll();
        // Keeps what the game saves in memory for this one test. The pointer is withdrawn in the
        // destructor, before `store` is destroyed.
        engine::KeyValueStore::SetCurrent(&store);
    }
    ~StartUpTest() override {
        // Destroyed first, so its objects can still reach the services and the store while they
        // go.
        world_.reset();
        ServiceLocator::ClearAll();
        engine::KeyValueStore::SetCurrent(nullptr);
    }
    engine::MemoryStore store;
};

TEST_F(StartUpTest, StartUpEndsOnlyOnceTheTimedPathHasDestroyedTheLoader) {
    RegisterGameScenes(world().Scenes());
    world().Scenes().LoadScene("Loading");
    engine::Ref<engine::GameObject> loaderObject = engine::GameObject::Find("LoadingInitialGame");
    ASSERT_TRUE(loaderObject);
    constexpr const char* kDone = "ServicesBootstrap: All services registered.";

    int frame = 0;
    // Ends when the loader is destroyed, or after 20 s of game time so that a loader that never
    // goes fails the test and does not hang it.
    for (; frame < 20 * 64 && loaderObject; ++frame) {
        StepFrames(1, kDt);
        // Also checked in the very frame in which the loader goes.
        ASSERT_FALSE(log().Contains(kDone)) << "frame " << frame;
    }
    ASSERT_FALSE(loaderObject);
    // The start-up routine waiting for the loader goes on one frame after the loader has been
    // destroyed.
    StepFrames(1, kDt);
    EXPECT_TRUE(log().Contains(kDone));

    EXPECT_NE(world().Scenes().GetSceneByName("Lobby"), nullptr);
    EXPECT_EQ(world().Scenes().GetSceneByName("Loading"), nullptr);
    // The cast gives null if some other implementation is registered under the interface.
    auto* monet = dynamic_cast<MonetService*>(ServiceLocator::Get<IMonetService>());
    ASSERT_NE(monet, nullptr);
    EXPECT_TRUE(monet->IsStarted());
}

}  // namespace

namespace {

class LoadingScreenLookTest : public testing_support::WorldFixture {};

// The title screen at the reference size and on a tall phone: the name reads whole and the bar fills.
TEST_F(LoadingScreenLookTest, TheTitleScreenReadsWholeOnReferenceAndTallScreens) {
    for (const auto& [name, width, height] : {std::tuple{"loading", 540, 960}, {"loading-tall", 444, 962}}) {
        SCOPED_TRACE(name);
        testing_support::LookCamera camera(world(), false, width, height);
        auto* loader = LoadingInitialGame::CreateTemplate()->Instantiate<LoadingInitialGame>();
        // Set by hand, because Initialize is not called here and nothing else moves the bar. Half
        // full, both the filled and the empty part are in the picture.
        loader->progressBar->SetFillAmount(0.5f);
        StepFrames(2, kDt);
        camera.Shoot(name);
        testing_support::LookCamera::ExpectTextsFit(loader->GetGameObject());
        auto* title = loader->GetTransform()->Find("LoadingCanvas/Logo/Title");
        // Checked with ASSERT because the next line dereferences it.
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetGameObject()->GetComponent<engine::Text>()->text, "FISHING");
        engine::Destroy(loader->GetGameObject());
        // Steps a frame after Destroy, before the next pass builds a loader of its own at the
        // other size.
        StepFrames(1, kDt);
    }
}

}  // namespace
