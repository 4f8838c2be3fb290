/*
 * Starts a LobbyManager for one frame and checks the calls it makes, the pause listener it holds
 * and when its remove-ads offer appears. The fixture provides the tagged camera, and each test
 * registers the services it wants before creating the lobby, since the start happens inside the
 * creating helper. Recorded calls land in the shared journal in the order they were made. The
 * final test uses a real TransitionManager, so that the offer is measured against an actual fade.
 */
#include "gameplay/SceneFlow/LobbyManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFlowFixture.h"
#include "engine/render/Camera.h"
#include "framework/Scene/TransitionManager.h"
#include "monetisation/Ads/AdsManager.h"

namespace sceneflow_test {
namespace {

using ::testing::ElementsAre;

class LobbyManagerTest : public SceneFlowFixture {
protected:
    LobbyManagerTest() {
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->GetGameObject()->SetTag("MainCamera");
    }
    // The step is part of the helper, so services, catches and the watched transition have to be
    // set up before this call; later changes miss the start.
    LobbyManager* CreateLobby() {
        auto* lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
        StepFrames(1, kDt);  // Start
        return lobby;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(LobbyManagerTest, StartUncoversAtOnceThenPlaysTheLobbyMusicAndListensForPause) {
    RegisterAll();
    CreateLobby();
    // Uncovering comes first and without delay, unlike in the main game, where it waits until the
    // map is ready.
    EXPECT_THAT(journal, ElementsAre("StopTransition 0.00", "PlayMusic Bgm_Lobby loop", "RegisterCamera"));
    EXPECT_THAT(popups.cameras, ElementsAre(camera));
    EXPECT_EQ(AdsManager::Instance()->bannerRequests, 1);
    EXPECT_EQ(EventBus::ListenerCount<GameEvent::OnPause>(), 1u);

    // The pause event carries its state: true stops the time scale at 0, false brings it back to
    // 1.
    EventBus::Raise(GameEvent::OnPause(true));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EventBus::Raise(GameEvent::OnPause(false));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(LobbyManagerTest, PauseListenerGoesWithTheManager) {
    RegisterAll();
    LobbyManager* lobby = CreateLobby();
    engine::Destroy(lobby->GetGameObject());
    StepFrames(1, kDt);
    EXPECT_EQ(EventBus::ListenerCount<GameEvent::OnPause>(), 0u);
    // With the listener gone the event must have no effect. A leftover one would set the time
    // scale to 0 and would be called on a destroyed manager.
    EventBus::Raise(GameEvent::OnPause(true));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Only the transition and the game data are registered. Each absent service costs a logged error
// and its own step, while uncovering and the pause listener still work, so the player is not left
// behind closed curtains.
TEST_F(LobbyManagerTest, WithoutSoundOrPopupServiceTheLobbyStillUncovers) {
    ServiceLocator::Register<ITransitionService>(&transition);
    ServiceLocator::Register<IDataGame>(&dataGame);
    CreateLobby();
    EXPECT_THAT(journal, ElementsAre("StopTransition 0.00"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "LobbyManager: no sound service"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "LobbyManager: no popup service"));
    EXPECT_EQ(EventBus::ListenerCount<GameEvent::OnPause>(), 1u);
}

// Back from the main game: the curtains open when the lobby starts, and only once they are open may the
// offer come.
TEST_F(LobbyManagerTest, RemoveAdsOfferWaitsUntilTheCurtainsAreOpen) {
    ServiceLocator::Register<IDataGame>(&dataGame);
    ServiceLocator::Register<IDataMap>(&maps);
    ServiceLocator::Register<IPopupSerive>(&popups);
    ServiceLocator::Register<ISoundService>(&sound);
    ServiceLocator::Register<IMonetService>(&monet);
    auto* manager = TransitionManager::CreateTemplate()->Instantiate()->GetComponent<TransitionManager>();
    manager->Initialize();
    manager->StartTransition(TypeLoading::InGameToLobby, nullptr, nullptr, 0);
    // Lets the curtains close fully first; the lobby then has a closed screen to open.
    StepSeconds(0.5, kDt);
    monet.catches = 3;
    popups.watched = manager;

    CreateLobby();
    EXPECT_FALSE(manager->IsLoadingDone());
    EXPECT_TRUE(popups.shown.empty());
    // Half a second is the time the curtains need to open. The offer must appear by the end of it,
    // and uncoveredAtShow confirms that it did not come earlier.
    StepSeconds(0.5, kDt);
    EXPECT_THAT(popups.shown, ElementsAre(TypePopup::PopupRemoveAd));
    EXPECT_THAT(popups.uncoveredAtShow, ElementsAre(true));
}

}  // namespace
}  // namespace sceneflow_test
