/*
 * Steps the scene transitions frame by frame: two curtain images that slide in from the sides, and
 * a map panel that fades in. A start covers the screen and a stop uncovers it; the kind kept from
 * the start, not the one given to the stop, picks what moves. The fixture installs the store,
 * texts and data services, then builds and initializes the manager. Tests read positions, alpha
 * and callback counts on both sides of the frame where a change is due. The last test covers the
 * loading spinner, which needs no transition.
 */
#include "framework/Scene/TransitionManager.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "data/Services/DataGame.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Sprites.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Scene/Loading.h"
#include "framework/Services/ServiceLocator.h"
#include "support/FakeDataMap.h"
#include "support/WorldFixture.h"

namespace {

constexpr int kSlideFrames = 32;  // 0.5 s of 1/64 s frames
// Distance of an open curtain from the centre: the left one rests at -kOpen and the right one at
// kOpen, and both stand at 0 when closed.
constexpr float kOpen = TransitionManager::kOpenX;

class TransitionManagerTest : public testing_support::WorldFixture {
protected:
    TransitionManagerTest() {
        // Starts from an empty locator, so a service registered by an earlier test can't be found
        // here.
        ServiceLocator::ClearAll();
        engine::KeyValueStore::SetCurrent(&store);
        engine::Localization::Reset();
        engine::Localization::LoadJson(nlohmann::json::parse(R"({
            "languages": ["English", "Vietnamese"],
            "terms": { "Map/Data/3/Name": ["Coral Bay", "Vịnh San Hô"] } })"));
        // Map 3 is the only record, so another id, such as the 9 used further down, takes the
        // no-record path.
        DataMapConfig bay;
        bay.mapId = 3;
        bay.icon = "Icons/Maps/Map_3";
        maps.maps.push_back(bay);
        ServiceLocator::Register<IDataGame>(&dataGame);
        ServiceLocator::Register<IDataMap>(&maps);

        engine::GameObject* root = TransitionManager::CreateTemplate()->Instantiate();
        manager = root->GetComponent<TransitionManager>();
        manager->Initialize();
    }
    // The world goes first, while the store, dataGame and maps still exist. Members are destroyed
    // before the base class, so a world left to the base would outlive them. The global pointers
    // are then cleared because they would point into a dead fixture.
    ~TransitionManagerTest() override {
        world_.reset();
        ServiceLocator::ClearAll();
        engine::Localization::Reset();
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // Goes through ImageLeft at each call, so it can't be used once a test has destroyed that
    // image.
    float LeftX() { return manager->ImageLeft->GetTransform()->LocalPosition().x; }
    float RightX() { return manager->ImageRight->GetTransform()->LocalPosition().x; }
    engine::CanvasGroup* Panel() { return manager->CanvasGroupMap.Get(); }

    engine::MemoryStore store;
    DataGame dataGame;
    testing_support::FakeDataMap maps;
    TransitionManager* manager = nullptr;
    int done = 0;  // calls of the actionDone given
    engine::Action countDone = [this] { ++done; };
};

TEST_F(TransitionManagerTest, StartsOpenWithThePanelHiddenAndTheScreenNotYetUncovered) {
    EXPECT_EQ(ServiceLocator::TryGet<ITransitionService>(), manager);
    EXPECT_EQ(manager->GetGameObject()->GetScene(), world().Scenes().KeptScene());
    EXPECT_EQ(LeftX(), -kOpen);
    EXPECT_EQ(RightX(), kOpen);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Panel()->alpha, 0.0f);
    auto* canvas = manager->GetGameObject()->GetComponentInChildren<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, TransitionManager::kSortingOrder);
    // Open curtains alone don't count as done. The flag turns true when a stop has finished
    // uncovering the screen, and waiting 64 frames (1 s) doesn't change it.
    EXPECT_FALSE(manager->IsLoadingDone());
    StepFrames(64);
    EXPECT_FALSE(manager->IsLoadingDone());
}

// The time is known at the call, before any frame runs: a delay of 0.25 gives 0.75. Kind 7 moves
// nothing, yet returns the same sum.
TEST_F(TransitionManagerTest, StartReturnsHalfASecondPlusItsDelayForEveryKind) {
    for (int kind : {0, 1, 2, 7}) {
        for (float delay : {0.0f, 0.25f, 0.35f}) {
            EXPECT_EQ(manager->StartTransition(static_cast<TypeLoading>(kind), nullptr, nullptr, delay),
                      0.5f + delay)
                << "kind " << kind << " delay " << delay;
        }
    }
}

TEST_F(TransitionManagerTest, AnUnknownKindMovesNothing) {
    int started = 0;
    manager->StartTransition(
        static_cast<TypeLoading>(7), [&] { ++started; }, countDone);
    // Twice the slide time passes, so a completion that was merely late would show up. The start
    // callback still runs for an unknown kind, but the completion does not, so callers can't rely
    // on it.
    StepFrames(kSlideFrames * 2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(LeftX(), -kOpen);
    EXPECT_FALSE(Panel()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->StopTransition(static_cast<TypeLoading>(7), nullptr, nullptr, 0.2f), 0.2f + 0.5f);
}

TEST_F(TransitionManagerTest, InGameToLobbyClosesTheCurtainsAndOpensThemAgainOnStop) {
    int started = 0;
    manager->StartTransition(
        TypeLoading::InGameToLobby, [&] { ++started; }, countDone);
    EXPECT_EQ(started, 1);
    StepFrames(kSlideFrames / 2);
    // Half-way in time, three quarters of the way on the default ease.
    EXPECT_NEAR(LeftX(), -kOpen * 0.25f, 1.0f);
    EXPECT_NEAR(RightX(), kOpen * 0.25f, 1.0f);
    // 16 + 15 = 31 frames, one short of the slide, so the completion must not have come. The next
    // frame lands on exactly 0 and calls it.
    StepFrames(kSlideFrames / 2 - 1);
    EXPECT_EQ(done, 0);
    StepFrames(1);
    EXPECT_EQ(LeftX(), 0.0f);
    EXPECT_EQ(RightX(), 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(manager->IsLoadingDone());

    int stopped = 0, uncovered = 0;
    EXPECT_EQ(manager->StopTransition(
                  TypeLoading::InGameToLobby, [&] { ++stopped; }, [&] { ++uncovered; }),
              0.5f);
    EXPECT_EQ(stopped, 1);
    StepFrames(kSlideFrames - 1);
    EXPECT_FALSE(manager->IsLoadingDone());
    EXPECT_EQ(uncovered, 0);
    StepFrames(1);
    EXPECT_EQ(LeftX(), -kOpen);
    EXPECT_EQ(RightX(), kOpen);
    EXPECT_TRUE(manager->IsLoadingDone());
    EXPECT_EQ(uncovered, 1);
    // The stop reports through its own callback; the start's completion is not called a second
    // time.
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionManagerTest, TheStartDelayHoldsTheSlideBack) {
    manager->StartTransition(TypeLoading::InGameToLobby, nullptr, countDone, 0.25f);
    // 0.25 s is 16 frames, so the curtains have yet to move. The slide then takes its full 32,
    // ending on frame 48.
    StepFrames(16);
    EXPECT_EQ(LeftX(), -kOpen);
    StepFrames(kSlideFrames - 1);
    EXPECT_EQ(done, 0);
    StepFrames(1);
    EXPECT_EQ(LeftX(), 0.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionManagerTest, LobbyToInGameFadesTheMapTitleInAndAStopOfAnyKindFadesItOut) {
    // Map and language are set before the start, because the title and picture are filled in
    // during the StartTransition call itself.
    dataGame.SetCurrentMap(3);
    engine::Localization::SetCurrentLanguage("Vietnamese");
    manager->StartTransition(TypeLoading::LobbyToInGame, nullptr, countDone);
    EXPECT_EQ(manager->textTitleMap->text, "Vịnh San Hô");
    EXPECT_EQ(manager->imageMap->sprite, engine::Sprites::Get("Icons/Maps/Map_3"));  // the map's own picture
    EXPECT_TRUE(Panel()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Panel()->alpha, 0.0f);
    StepFrames(kSlideFrames - 1);
    EXPECT_GT(Panel()->alpha, 0.9f);
    EXPECT_EQ(done, 0);
    StepFrames(1);
    EXPECT_EQ(Panel()->alpha, 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(LeftX(), -kOpen);  // the curtains stay open

    // The stored kind decides, not the one passed.
    int uncovered = 0;
    EXPECT_EQ(manager->StopTransition(
                  TypeLoading::InGameToLobby, nullptr, [&] { ++uncovered; }, 0.2f),
              0.7f);
    StepFrames(12);  // 0.2 s is 12.8 frames
    EXPECT_EQ(Panel()->alpha, 1.0f);
    // The whole stop lasts 0.7 s, or 44.8 frames. Frame 44 (12 + 32) is therefore still fading,
    // and frame 45 ends the fade, hides the panel and calls the completion.
    StepFrames(kSlideFrames);
    EXPECT_TRUE(Panel()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(manager->IsLoadingDone());
    StepFrames(1);
    EXPECT_EQ(Panel()->alpha, 0.0f);
    EXPECT_FALSE(Panel()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(manager->IsLoadingDone());
    EXPECT_EQ(uncovered, 1);
    EXPECT_EQ(LeftX(), -kOpen);
}

TEST_F(TransitionManagerTest, AMapWithNoRecordLeavesTheTitleEmptyAndTheFadeGoesOn) {
    dataGame.SetCurrentMap(9);
    manager->StartTransition(TypeLoading::LobbyToInGame, nullptr, countDone);
    EXPECT_EQ(manager->textTitleMap->text, "");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no map record for the current map 9"));
    StepFrames(kSlideFrames);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionManagerTest, AStopWhileTheStartUpCurtainsCloseReturnsZeroAndOpensThemOnceClosed) {
    manager->StartTransition(TypeLoading::InitialLoading, nullptr, countDone);
    StepFrames(10);
    int stopDone = 0;
    // Zero means no opening has begun: the stop is only remembered, and the closing slide runs on.
    EXPECT_EQ(manager->StopTransition(TypeLoading::InitialLoading, nullptr, [&] { ++stopDone; }), 0.0f);

    // The curtains close fully first.
    StepFrames(kSlideFrames - 10);
    EXPECT_EQ(LeftX(), 0.0f);
    EXPECT_EQ(RightX(), 0.0f);
    // Without the early stop the completion would have come on this frame, the 32nd. A pending
    // stop moves it to the end of the opening.
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(manager->IsLoadingDone());

    StepFrames(1);
    EXPECT_LT(LeftX(), 0.0f);
    // The opening takes 32 frames of its own: 1 + 30 leaves it one short, and the next frame, the
    // 64th since the start, ends it.
    StepFrames(kSlideFrames - 2);
    EXPECT_FALSE(manager->IsLoadingDone());
    EXPECT_EQ(done, 0);
    StepFrames(1);
    EXPECT_EQ(LeftX(), -kOpen);
    EXPECT_EQ(RightX(), kOpen);
    EXPECT_TRUE(manager->IsLoadingDone());
    EXPECT_EQ(done, 1);      // the start's completion, once open
    EXPECT_EQ(stopDone, 0);  // the early stop's is never called
}

TEST_F(TransitionManagerTest, AStopAfterTheStartUpCurtainsClosedOpensThemAtOnce) {
    manager->StartTransition(TypeLoading::InitialLoading, nullptr, countDone);
    StepFrames(kSlideFrames);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(LeftX(), 0.0f);
    StepFrames(64);
    EXPECT_EQ(LeftX(), 0.0f);  // nothing opens them but a stop

    int uncovered = 0;
    // The curtains are closed and no stop is pending, so this one opens them directly and its own
    // callback is used. The kind passed differs from the one started, which makes no difference.
    EXPECT_EQ(manager->StopTransition(TypeLoading::LobbyToInGame, nullptr, [&] { ++uncovered; }), 0.5f);
    StepFrames(kSlideFrames);
    EXPECT_EQ(LeftX(), -kOpen);
    EXPECT_EQ(RightX(), kOpen);
    EXPECT_TRUE(manager->IsLoadingDone());
    EXPECT_EQ(uncovered, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionManagerTest, AMissingCurtainIsLoggedAndTheTransitionStillCompletes) {
    engine::Destroy(manager->ImageLeft->GetGameObject());
    // A frame passes between the destroy and the start, so the transition begins with the left
    // curtain already gone.
    StepFrames(1);
    manager->StartTransition(TypeLoading::InGameToLobby, nullptr, countDone);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "curtain image is missing"));
    // One frame more than the slide needs, so this test doesn't pin the exact frame of completion.
    // The right curtain must still close alone.
    StepFrames(kSlideFrames + 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(RightX(), 0.0f);
    manager->StopTransition(TypeLoading::InGameToLobby, nullptr, nullptr);
    StepFrames(kSlideFrames + 1);
    EXPECT_TRUE(manager->IsLoadingDone());
}

TEST_F(TransitionManagerTest, TheSpinnerTurnsClockwiseBySpeedDegreesPerFrame) {
    auto* spinner = Pendix::Framework::Loading::CreateTemplate()->Instantiate<Pendix::Framework::Loading>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->speed, 10.0f);
    StepFrames(1);  // its first Update comes on the frame after it was made
    const float start = spinner->GetTransform()->LocalEulerZ();
    // Clockwise is a falling Z angle: 3 frames at 10 degrees take off 30.
    StepFrames(3, 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(spinner->GetTransform()->LocalEulerZ(), start - 30.0f);
    StepFrames(3, 0.25f);  // per frame, whatever the frame's length
    EXPECT_FLOAT_EQ(spinner->GetTransform()->LocalEulerZ(), start - 60.0f);
}

}  // namespace
