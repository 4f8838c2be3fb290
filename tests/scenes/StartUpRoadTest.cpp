// The game's own scenes from launch: the loading scene registers every service and lets the lobby in,
// then the scene service takes the player into the main game and back to the lobby behind the curtains.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/Services/DataCharacter.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataGame.h"
#include "data/Services/DataMap.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataCoin.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "data/Services/IDataRod.h"
#include "data/Services/IDataUser.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TempDir.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/store/MemoryStore.h"
#include "engine/task/Task.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Scene/TransitionManager.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Services/ServicesBootstrap.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "framework/Vibrate/IVibrateService.h"
#include "gameplay/SceneFlow/LevelManager.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "monetisation/Pacing/IMonetService.h"
#include "scenes/GameScenes.h"
#include "support/WorldFixture.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class StartUpRoadTest : public testing_support::WorldFixture {
protected:
    StartUpRoadTest() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&clock);
        DataGame::IsRemoveAds = false;
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        RegisterGameScenes(world().Scenes());
    }
    ~StartUpRoadTest() override {
        world_.reset();
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::Templates::Clear();
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
        DataGame::IsRemoveAds = false;
    }

    std::string LogText() {
        std::string text;
        for (const engine::LogLine& line : log().Lines()) text += line.text + "\n";
        return text;
    }
    std::string ActiveScene() {
        engine::Scene* scene = world().Scenes().GetActiveScene();
        return scene ? scene->Name() : "";
    }
    TransitionManager* Transition() {
        return dynamic_cast<TransitionManager*>(ServiceLocator::TryGet<ITransitionService>());
    }
    float LeftCurtainX() { return Transition()->ImageLeft->GetTransform()->LocalPosition().x; }

    // Boots from the loading scene until start-up has finished: the loader goes 5 s after letting the lobby
    // in.
    void Boot() {
        world().Scenes().LoadScene("Loading");
        StepSeconds(12.0, kDt);
        ASSERT_TRUE(log().Contains(engine::LogLevel::Info, "ServicesBootstrap: All services registered."))
            << LogText();
        ASSERT_EQ(ActiveScene(), "Lobby");
    }

    engine::MemoryStore store;
    engine::ManualWallClock clock;
};

TEST_F(StartUpRoadTest, LoadingRegistersEveryServiceAndLetsTheLobbyIn) {
    Boot();
    EXPECT_NE(ServiceLocator::TryGet<IDataCoin>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IDataCharacter>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IDataRod>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IDataFish>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IDataMap>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IDataUser>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IVibrateService>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IDataGame>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<ITransitionService>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<ISceneService>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IToastService>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IPopupSerive>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<ISoundService>(), nullptr);
    EXPECT_NE(ServiceLocator::TryGet<IMonetService>(), nullptr);
    // The loader destroys itself after the lobby is in; the curtains are open.
    EXPECT_EQ(engine::GameObject::Find("LoadingInitialGame"), nullptr);
    ASSERT_NE(Transition(), nullptr);
    EXPECT_TRUE(Transition()->IsLoadingDone());
    EXPECT_FLOAT_EQ(LeftCurtainX(), -TransitionManager::kOpenX);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(StartUpRoadTest, IntoTheMainGameAndBackToTheLobbyBehindTheCurtains) {
    Boot();
    auto* scenes = ServiceLocator::TryGet<ISceneService>();
    ASSERT_NE(scenes, nullptr);
    ServiceLocator::Get<IDataGame>()->SetCurrentMap(0);

    engine::Task<std::shared_ptr<engine::SceneLoadOperation>> toGame =
        scenes->LoadSceneAsync(TypeScene::MainGame, TypeLoading::LobbyToInGame);
    engine::Forget(std::move(toGame));
    StepSeconds(3.0, kDt);
    ASSERT_EQ(ActiveScene(), "MainGame");
    engine::GameObject* level = engine::GameObject::Find("LevelManager");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->GetComponent<LevelManager>()->GetMapManager(), nullptr);
    EXPECT_TRUE(Transition()->IsLoadingDone());

    // The dialog object's interaction: the curtains close over the main game, the lobby loads behind
    // them, and the lobby's start opens them again.
    engine::Task<std::shared_ptr<engine::SceneLoadOperation>> toLobby =
        scenes->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InGameToLobby);
    engine::Forget(std::move(toLobby));
    StepSeconds(TransitionManager::kDuration / 2, kDt);
    EXPECT_FALSE(Transition()->IsLoadingDone());
    EXPECT_GT(LeftCurtainX(), -TransitionManager::kOpenX);
    EXPECT_EQ(ActiveScene(), "MainGame");

    StepSeconds(3.0, kDt);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_NE(engine::GameObject::Find("LobbyCanvas"), nullptr);
    EXPECT_TRUE(Transition()->IsLoadingDone());
    EXPECT_FLOAT_EQ(LeftCurtainX(), -TransitionManager::kOpenX);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// The game's content with one database address pointed at a broken file; the rest are links to the real
// content.
class BrokenDatabaseContent {
public:
    explicit BrokenDatabaseContent(const std::string& address) {
        namespace fs = std::filesystem;
        const fs::path real = engine::Assets::ContentRoot();
        for (const fs::directory_entry& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "addresses.json")
                fs::create_symlink(entry.path(), temp.Path() / entry.path().filename());
        std::ifstream in(real / "addresses.json");
        nlohmann::json addresses = nlohmann::json::parse(in);
        EXPECT_TRUE(addresses.contains(address)) << address;
        addresses[address] = "broken.json";
        temp.Write("addresses.json", addresses.dump());
        temp.Write("broken.json", "{ not json");
        engine::Assets::SetContentRoot(temp.Path());
    }
    ~BrokenDatabaseContent() { engine::Assets::Reset(); }

private:
    engine_tests::TempDir temp;
};

class StartUpFailureTest : public StartUpRoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartUpFailureTest, ADatabaseThatCannotLoadEndsStartUpAtItsStepAndTheLoadingScreenSaysWhy) {
    const std::string address = GetParam();
    BrokenDatabaseContent content(address);
    world().Scenes().LoadScene("Loading");
    StepSeconds(12.0, kDt);

    const std::string message = "Start-up stopped: the content database \"" + address + "\" cannot be loaded";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Cannot load the database \"" + address + "\""));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "ServicesBootstrap: " + message)) << LogText();
    EXPECT_EQ(ServicesBootstrap::StartUpError(), message);
    // Nothing after the step: no later service, no lobby, no completion line.
    EXPECT_FALSE(log().Contains("All services registered"));
    EXPECT_EQ(ServiceLocator::TryGet<IDataMap>(), nullptr);
    EXPECT_EQ(ServiceLocator::TryGet<IDataUser>(), nullptr);
    EXPECT_EQ(ServiceLocator::TryGet<IDataGame>(), nullptr);
    EXPECT_EQ(ServiceLocator::TryGet<ISceneService>(), nullptr);
    EXPECT_EQ(ActiveScene(), "Loading");
    // The loading screen stays up and shows the error.
    engine::GameObject* shown = engine::GameObject::Find("StartUpError");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_EQ(shown->GetComponent<engine::Text>()->text, message);
}

INSTANTIATE_TEST_SUITE_P(Databases, StartUpFailureTest,
                         ::testing::Values(DataCharacter::ADDRESS_CHARACTER_DB, DataFish::ADDRESS_FISH_DB,
                                           DataMap::ADDRESS_MAP_DB));

TEST_F(StartUpRoadTest, ALanguageChosenWithTheDeveloperKeysDuringStartUpStays) {
    engine::Input::Install(world());
    engine::Localization::SetCurrentLanguage("English");
    world().Scenes().LoadScene("Loading");
    StepSeconds(1.0, kDt);
    engine::Input::InjectKey("V", true);
    StepFrames(1, kDt);
    engine::Input::InjectKey("V", false);
    StepFrames(1, kDt);
    ASSERT_EQ(engine::Localization::CurrentLanguage(), "Vietnamese");
    StepSeconds(11.0, kDt);
    ASSERT_TRUE(log().Contains(engine::LogLevel::Info, "ServicesBootstrap: All services registered."));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Vietnamese");
    engine::Input::Reset();
}

TEST_F(StartUpRoadTest, WithoutAChoiceStartUpSetsTheSystemLanguage) {
    engine::Localization::SetCurrentLanguage("Vietnamese");
    Boot();
    EXPECT_EQ(engine::Localization::CurrentLanguage(),
              engine::Localization::SystemLanguage() == "Vietnamese" ? "Vietnamese" : "English");
}

}  // namespace
