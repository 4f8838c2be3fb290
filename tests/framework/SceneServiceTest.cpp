/*
 * Runs a SceneService in a world stepped one frame at a time and checks how a load request moves
 * from the covering transition, through the wait, to the engine load and the interstitial request.
 * The fixture registers two scenes whose builders append to `built`, then the transition and ads
 * services, and only then initialises the service. Tests keep the task from LoadSceneAsync, step
 * frames, and read the outcome from that task, the recording transition and the AdsManager request
 * list. A finished task means that the engine load has started or the request has ended, while the
 * operation it holds reports when the scene itself is in.
 */
#include "framework/Scene/SceneService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/SceneAds.h"
#include "support/WorldFixture.h"

namespace {

using engine::SceneLoadOperation;
using Operation = std::shared_ptr<SceneLoadOperation>;
using scene_test::RecordingTransition;

// Matches the 0.5 that RecordingTransition returns for a zero delay: 0.5 * 64 = 32. Since 1/64 is
// exact in binary, summed frame times reach 0.5 on frame 32 without rounding, so tests can check
// frame 31 and frame 32 separately.
constexpr int kCoverFrames = 32;  // 0.5 s of 1/64 s frames

// A component whose routines stand in for a caller that goes away while its request waits.
class Caller : public engine::Component {};

class SceneServiceTest : public testing_support::WorldFixture {
protected:
    // The order matters: the registry is emptied first so nothing registered earlier is found, and
    // the transition has to be registered before Initialize, which throws without it. The
    // transition goes in as a raw pointer to a fixture member, while the ads service is handed
    // over as a shared pointer.
    SceneServiceTest() {
        ServiceLocator::ClearAll();
        for (const char* name : {"Lobby", "MainGame"})
            world().Scenes().RegisterScene(name, [this, name](engine::Scene&) { built.push_back(name); });
        ServiceLocator::Register<ITransitionService>(&transition);
        ServiceLocator::Register<ISceneAds>(std::make_shared<SceneAds>());
        service = engine::GameObject::Create("SceneService")->AddComponent<SceneService>();
        service->Initialize();
    }
    // The world goes first, while the registry, `transition` and `built` still exist for anything
    // that runs during its teardown. The registry is then cleared before the members are
    // destroyed, so it never holds a pointer to a dead `transition`.
    ~SceneServiceTest() override {
        world_.reset();
        ServiceLocator::ClearAll();
    }

    // Returns a reference to the live list, so each call also sees the requests added since the
    // previous one.
    const std::vector<TypeAdsInter>& Inters() { return AdsManager::Instance()->interRequests; }

    RecordingTransition transition;
    // Not owned by the fixture: the component belongs to its game object, so it must not be used
    // after the world is reset.
    SceneService* service = nullptr;
    std::vector<std::string> built;  // scenes in the order they were activated
};

// Initialising a second service must leave the first one registered. The first service's object is
// also expected in the kept scene, where loading another scene does not remove it.
TEST_F(SceneServiceTest, InitializeRegistersOnlyWhenNoSceneServiceIsThereAndKeepsTheObject) {
    EXPECT_EQ(ServiceLocator::TryGet<ISceneService>(), service);
    EXPECT_EQ(service->GetGameObject()->GetScene(), world().Scenes().KeptScene());

    auto* second = engine::GameObject::Create("Second")->AddComponent<SceneService>();
    second->Initialize();
    EXPECT_EQ(ServiceLocator::TryGet<ISceneService>(), service);
}

TEST_F(SceneServiceTest, InitializeNeedsTheTransitionServiceFirst) {
    ServiceLocator::ClearAll();
    auto* early = engine::GameObject::Create("Early")->AddComponent<SceneService>();
    // FAIL records the failure and returns from the test, so reaching it cannot be mistaken for
    // the expected exception. The message check pins down which service was missing.
    try {
        early->Initialize();
        FAIL() << "expected logic_error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Service not registered: ITransitionService");
    }
}

// With this kind the task is already done when the call returns, yet the scene is not in: the
// operation completes during the next frame. IsLoading stays false because there is no covering
// wait to guard.
TEST_F(SceneServiceTest, InitialLoadingStartsTheLoadAtOnceWithNoTransitionAndNoInterstitial) {
    auto task = service->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InitialLoading);
    ASSERT_TRUE(task.IsDone());
    Operation op = task.Result();
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->SceneName(), "Lobby");
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(service->IsLoading());
    EXPECT_TRUE(transition.starts.empty());
    EXPECT_TRUE(Inters().empty());

    StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(built, std::vector<std::string>{"Lobby"});
    // 64 frames make one second, twice the covering wait, so an interstitial or transition that
    // merely came late would be caught here.
    StepFrames(64);
    EXPECT_TRUE(Inters().empty());
    EXPECT_TRUE(transition.starts.empty());
}

// Runs the same checks for each pair of target scene and loading kind that has a covering
// transition.
class CoveredLoadTest : public SceneServiceTest,
                        public ::testing::WithParamInterface<std::pair<TypeScene, TypeLoading>> {};

// Frames 1 to 31 only wait, frame 32 starts the engine load and asks for the ad, and frame 33
// activates the scene. The service's current scene and kind are set as soon as the request is
// accepted, long before the scene exists.
TEST_P(CoveredLoadTest, CoversThenLoadsThenOffersOneTriggeredInterstitial) {
    const auto [scene, kind] = GetParam();
    auto task = service->LoadSceneAsync(scene, kind);
    EXPECT_TRUE(service->IsLoading());
    EXPECT_EQ(service->CurrentScene(), scene);
    EXPECT_EQ(service->CurrentTypeLoading(), kind);
    ASSERT_EQ(transition.starts.size(), 1u);
    EXPECT_EQ(transition.starts[0].kind, kind);
    EXPECT_EQ(transition.starts[0].delay, 0.0f);

    // The whole covering wait: no engine load and no ad yet.
    StepFrames(kCoverFrames - 1);
    EXPECT_FALSE(task.IsDone());
    EXPECT_TRUE(service->IsLoading());
    EXPECT_FALSE(world().Scenes().HasPendingLoads());
    EXPECT_TRUE(Inters().empty());

    StepFrames(1);
    ASSERT_TRUE(task.IsDone());
    Operation op = task.Result();
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->SceneName(), SceneNameOf(scene));
    EXPECT_FALSE(op->IsDone());  // the scene loads behind the cover, after the ad was asked for
    EXPECT_FALSE(service->IsLoading());
    // Comparing the whole list checks the number of requests as well as their type.
    EXPECT_EQ(Inters(), std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
    EXPECT_EQ(transition.starts.size(), 1u);
    EXPECT_TRUE(transition.stops.empty());

    StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(built, std::vector<std::string>{SceneNameOf(scene)});
}

// InitialLoading is left out because it starts no transition and has no wait.
INSTANTIATE_TEST_SUITE_P(Kinds, CoveredLoadTest,
                         ::testing::Values(std::pair{TypeScene::MainGame, TypeLoading::LobbyToInGame},
                                           std::pair{TypeScene::Lobby, TypeLoading::InGameToLobby}));

// A dropped request finishes at once with a null operation and changes neither the current scene
// nor the kind, so callers have to check the result for null.
TEST_F(SceneServiceTest, ARequestDuringTheCoveringWaitIsDroppedAndOneAfterTheLoadStartedGoesAhead) {
    auto first = service->LoadSceneAsync(TypeScene::MainGame, TypeLoading::LobbyToInGame);
    StepFrames(10);

    auto dropped = service->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InGameToLobby);
    ASSERT_TRUE(dropped.IsDone());
    EXPECT_EQ(dropped.Result(), nullptr);
    EXPECT_EQ(transition.starts.size(), 1u);
    EXPECT_EQ(service->CurrentScene(), TypeScene::MainGame);
    EXPECT_EQ(service->CurrentTypeLoading(), TypeLoading::LobbyToInGame);
    EXPECT_TRUE(service->IsLoading());

    // The 10 frames already stepped still count: 22 more complete the first wait, which shows that
    // the dropped request did not restart it.
    StepFrames(kCoverFrames - 10);
    ASSERT_TRUE(first.IsDone());
    Operation held = first.Result();
    ASSERT_NE(held, nullptr);
    // Holding back activation keeps the first engine load unfinished. The next request is accepted
    // all the same, because the service refuses requests only during the covering wait, not until
    // the scene is in.
    held->allowSceneActivation = false;  // the main game is still loading
    EXPECT_EQ(Inters().size(), 1u);

    auto next = service->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InGameToLobby);
    EXPECT_TRUE(service->IsLoading());
    ASSERT_EQ(transition.starts.size(), 2u);
    EXPECT_EQ(transition.starts[1].kind, TypeLoading::InGameToLobby);
    StepFrames(kCoverFrames);
    ASSERT_TRUE(next.IsDone());
    EXPECT_NE(next.Result(), nullptr);
    EXPECT_EQ(Inters().size(), 2u);
}

// The wait runs on scaled time. 640 frames would be ten seconds, yet none of them count at scale
// zero, so the full 32 frames are still needed once the scale is back to 1.
TEST_F(SceneServiceTest, TheCoveringWaitStandsStillWhileTheTimeScaleIsZero) {
    auto task = service->LoadSceneAsync(TypeScene::MainGame, TypeLoading::LobbyToInGame);
    engine::Time::SetTimeScale(0);
    StepFrames(640);
    EXPECT_FALSE(task.IsDone());
    EXPECT_TRUE(service->IsLoading());
    EXPECT_FALSE(world().Scenes().HasPendingLoads());

    engine::Time::SetTimeScale(1);
    StepFrames(kCoverFrames);
    ASSERT_TRUE(task.IsDone());
    EXPECT_NE(task.Result(), nullptr);
}

// No scene is registered for this value, so the request ends with a null operation and a logged
// error instead of an exception. Its transition had already started, which is why the next request
// brings the count to 2.
TEST_F(SceneServiceTest, AnUnknownSceneEndsTheRequestAndLaterRequestsAreAccepted) {
    auto task = service->LoadSceneAsync(static_cast<TypeScene>(7), TypeLoading::LobbyToInGame);
    StepFrames(kCoverFrames);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_FALSE(service->IsLoading());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "cannot be loaded"));

    auto next = service->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InGameToLobby);
    EXPECT_EQ(transition.starts.size(), 2u);
    StepFrames(kCoverFrames);
    ASSERT_TRUE(next.IsDone());
    EXPECT_NE(next.Result(), nullptr);
}

// The exception does not leave LoadSceneAsync itself: the task stores it and Result rethrows it.
// The recorder throws before it stores the call, so the successful retry is the first entry in
// `starts`.
TEST_F(SceneServiceTest, AFailingTransitionDoesNotLeaveTheServiceLoading) {
    transition.throwOnStart = true;
    auto task = service->LoadSceneAsync(TypeScene::MainGame, TypeLoading::LobbyToInGame);
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_FALSE(service->IsLoading());
    EXPECT_TRUE(Inters().empty());

    transition.throwOnStart = false;
    auto next = service->LoadSceneAsync(TypeScene::MainGame, TypeLoading::LobbyToInGame);
    EXPECT_EQ(transition.starts.size(), 1u);
    StepFrames(kCoverFrames);
    ASSERT_TRUE(next.IsDone());
    EXPECT_NE(next.Result(), nullptr);
}

TEST_F(SceneServiceTest, ARequestWhoseCallerGoesAwayDuringTheWaitDoesNotLeaveTheServiceLoading) {
    engine::GameObject* callerObject = engine::GameObject::Create("Caller");
    auto* caller = callerObject->AddComponent<Caller>();
    bool resumed = false;
    // The routine is bound to the caller component, so destroying that object abandons it in the
    // middle of its await. The request it was waiting for must end with it and release the loading
    // state.
    engine::StartRoutine(caller, [this, &resumed]() -> engine::Task<> {
        co_await service->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InGameToLobby);
        resumed = true;
    });
    EXPECT_TRUE(service->IsLoading());
    StepFrames(8);
    engine::Destroy(callerObject);
    // Only 10 of the 32 frames have passed by now, so a false IsLoading comes from the abandoned
    // request and not from a wait that ran out.
    StepFrames(2);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(service->IsLoading());
    EXPECT_FALSE(world().Scenes().HasPendingLoads());
    EXPECT_TRUE(Inters().empty());

    auto next = service->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InGameToLobby);
    StepFrames(kCoverFrames);
    ASSERT_TRUE(next.IsDone());
    EXPECT_NE(next.Result(), nullptr);
}

// The reload takes no arguments and reuses the scene and kind of the last accepted request,
// transition included. The extra frame after each wait lets the load finish, so `built` gets one
// entry per load.
TEST_F(SceneServiceTest, ReloadLoadsTheLastSceneAgainWithTheLastKind) {
    auto first = service->LoadSceneAsync(TypeScene::MainGame, TypeLoading::LobbyToInGame);
    StepFrames(kCoverFrames + 1);
    ASSERT_TRUE(first.IsDone());

    auto again = service->ReloadSceneAsync();
    ASSERT_EQ(transition.starts.size(), 2u);
    EXPECT_EQ(transition.starts[1].kind, TypeLoading::LobbyToInGame);
    StepFrames(kCoverFrames + 1);
    ASSERT_TRUE(again.IsDone());
    Operation op = again.Result();
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->SceneName(), "MainGame");
    EXPECT_EQ(built, (std::vector<std::string>{"MainGame", "MainGame"}));
}

// The unload is still pending when the call returns and completes in the next frame. Unloading a
// scene that is not loaded reports its error through the task, so it shows up only when Result is
// read.
TEST_F(SceneServiceTest, UnloadRemovesALoadedSceneAtTheEndOfTheFrameAndFailsForOneThatIsNot) {
    auto load = service->LoadSceneAsync(TypeScene::MainGame, TypeLoading::InitialLoading, true);
    StepFrames(1);
    ASSERT_NE(world().Scenes().GetSceneByName("MainGame"), nullptr);

    auto unload = service->UnloadSceneAsync(TypeScene::MainGame);
    EXPECT_FALSE(unload.IsDone());
    StepFrames(1);
    ASSERT_TRUE(unload.IsDone());
    EXPECT_NO_THROW(unload.Result());
    EXPECT_EQ(world().Scenes().GetSceneByName("MainGame"), nullptr);

    auto missing = service->UnloadSceneAsync(TypeScene::MainGame);
    StepFrames(1);
    ASSERT_TRUE(missing.IsDone());
    EXPECT_THROW(missing.Result(), std::runtime_error);
}

}  // namespace
