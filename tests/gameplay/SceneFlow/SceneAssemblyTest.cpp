// The lobby and main-game scenes as the game builds them, and the map templates of the shipped content.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "SceneFlowFixture.h"
#include "data/Services/DataCharacter.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataMap.h"
#include "data/Services/DataRod.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Mission/NPCMission.h"
#include "gameplay/SceneFlow/LevelManager.h"
#include "gameplay/SceneFlow/LobbyCar.h"
#include "gameplay/SceneFlow/LobbyUI.h"
#include "gameplay/SceneFlow/MapLook.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "scenes/GameScenes.h"
#include "ui/Setting/SettingButton.h"

namespace sceneflow_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class SceneAssemblyTest : public SceneFlowFixture {
protected:
    SceneAssemblyTest() { RegisterGameScenes(world().Scenes()); }

    static float WaterSide(const DataMapConfig& map) {
        return map.directionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
    }
    // Every child of `holder` lies wholly on the side of `sign` (tiles are centred 1.28 units in at least).
    static void ExpectOnSide(engine::Transform* holder, float sign) {
        ASSERT_NE(holder, nullptr);
        ASSERT_GT(holder->ChildCount(), 0);
        for (engine::Transform* tile : holder->Children())
            EXPECT_GT(tile->Position().x * sign, 1.0f) << tile->GetGameObject()->GetName();
    }
};

TEST_F(SceneAssemblyTest, LobbyIsWiredFromPlayToTheMainGame) {
    RegisterAll();
    world().Scenes().LoadScene("Lobby");
    StepFrames(1, kDt);
    EXPECT_THAT(journal, Contains("StopTransition 0.00"));
    EXPECT_THAT(journal, Contains("PlayMusic Bgm_Lobby loop"));
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_THAT(popups.cameras, ElementsAre(engine::Camera::Main()));

    engine::GameObject* canvas = engine::GameObject::Find("LobbyCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* lobbyUI = canvas->GetComponent<LobbyUI>();
    ASSERT_NE(lobbyUI, nullptr);
    ASSERT_NE(lobbyUI->playBtn.Get(), nullptr);
    ASSERT_NE(lobbyUI->lobbyCar.Get(), nullptr);
    engine::GameObject* setting = engine::GameObject::Find("SettingButton");
    ASSERT_NE(setting, nullptr);
    ASSERT_NE(setting->GetComponent<SettingButton>(), nullptr);
    EXPECT_EQ(setting->GetComponent<SettingButton>()->settingBtn.Get(),
              setting->GetComponent<engine::Button>());

    lobbyUI->playBtn->Press();
    EXPECT_THAT(popups.shown, ElementsAre(TypePopup::PopupMap));

    EventBus::Raise(GameEvent::OnSelectedMap());
    EXPECT_FALSE(lobbyUI->playBtn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(setting->ActiveSelf());
    StepSeconds(lobbyUI->lobbyCar->durationMoveAnim + kDt, kDt);
    ASSERT_EQ(scenes.requests.size(), 1u);
    EXPECT_EQ(scenes.requests[0].scene, TypeScene::MainGame);
    EXPECT_EQ(scenes.requests[0].loading, TypeLoading::LobbyToInGame);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// Each map record of the content names a template that the main game can build: ground on one side, the
// water on the record's side, a fishing zone on the pier with its spot beyond the end, dead zones over the
// water, the spawn on the sand, a dialog object with its bubble hidden, the joystick, and room for
// characters.
TEST_F(SceneAssemblyTest, EveryContentMapBuildsInTheMainGame) {
    DataMap content;
    DataCharacter characters;  // the characters standing on every map
    DataRod rods;
    DataFish fish;
    engine::Task<bool> load = content.LoadDatabaseIfNeeded();
    engine::Task<bool> loadCharacters = characters.LoadDatabaseIfNeeded();
    engine::Task<bool> loadRods = rods.LoadDatabaseIfNeeded();
    engine::Task<bool> loadFish = fish.LoadDatabaseIfNeeded();
    for (int i = 0;
         i < 20 && !(load.IsDone() && loadCharacters.IsDone() && loadRods.IsDone() && loadFish.IsDone()); ++i)
        StepFrames(1, kDt);
    ASSERT_TRUE(load.Result());
    ASSERT_TRUE(loadCharacters.Result() && loadRods.Result() && loadFish.Result());
    const std::vector<DataMapConfig> records = content.GetTotalMap();
    ASSERT_EQ(records.size(), 6u);
    RegisterAll();
    ServiceLocator::Register<IDataMap>(&content);
    ServiceLocator::Register<IDataCharacter>(&characters);
    ServiceLocator::Register<IDataRod>(&rods);
    ServiceLocator::Register<IDataFish>(&fish);

    for (const DataMapConfig& record : records) {
        SCOPED_TRACE("map " + std::to_string(record.mapId));
        dataGame.SetCurrentMap(record.mapId);
        const size_t stops = transition.stopDelays.size();
        world().Scenes().LoadScene("MainGame");
        for (int i = 0; i < 20 && transition.stopDelays.size() == stops; ++i) StepFrames(1, kDt);
        ASSERT_EQ(transition.stopDelays.size(), stops + 1) << "the level never uncovered";

        auto* level = engine::GameObject::Find("LevelManager")->GetComponent<LevelManager>();
        ASSERT_NE(level, nullptr);
        MapManager* map = level->GetMapManager();
        ASSERT_NE(map, nullptr);
        engine::Transform* root = map->GetTransform();
        const float water = WaterSide(record);

        ExpectOnSide(root->Find("Water"), water);
        ExpectOnSide(root->Find("Ground"), -water);

        engine::Transform* zone = root->Find("FishingZone");
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->GetGameObject()->GetTag(), "FishingZone");
        ASSERT_GT(zone->ChildCount(), 0);
        for (engine::Transform* spot : zone->Children())
            EXPECT_GT(spot->Position().x * water, MapLayout::kPierEndX)
                << "a spot lies beyond the pier's end";

        for (const char* name : {"DeadZone_1", "DeadZone_2", "DeadZone_3"}) {
            engine::Transform* dead = root->Find(name);
            ASSERT_NE(dead, nullptr) << name;
            EXPECT_EQ(dead->GetGameObject()->GetTag(), "DeadZone");
            EXPECT_GT(dead->Position().x * water, 0.0f);
        }

        ASSERT_NE(map->GetPosSqawn(), nullptr);
        EXPECT_LT(map->GetPosSqawn()->Position().x * water, -1.0f);
        ASSERT_NE(map->GetJoystick(), nullptr);
        ASSERT_NE(root->Find("DialogObject/BubbleDialog"), nullptr);
        EXPECT_FALSE(root->Find("DialogObject/BubbleDialog")->GetGameObject()->ActiveSelf());
        EXPECT_NE(root->Find("Characters"), nullptr);

        // At least one mission giver of the shipped missions stands on the sand, with its trigger, listed
        // by the fishing controller; its fish (known once it has started) is one of the content's.
        StepFrames(2, kDt);
        auto* controller = dynamic_cast<FishingController*>(map->fishingController.Get());
        ASSERT_NE(controller, nullptr);
        ASSERT_FALSE(controller->npcMissions.empty());
        for (const auto& ref : controller->npcMissions) {
            auto* giver = dynamic_cast<NPCMission*>(ref.Get());
            ASSERT_NE(giver, nullptr);
            ASSERT_NE(giver->data, nullptr);
            EXPECT_NE(fish.GetFishConfig(giver->FishID()), nullptr);
            EXPECT_LT(giver->GetTransform()->Position().x * water, 0.0f);
            const auto* area = giver->GetGameObject()->GetComponent<engine::CircleCollider2D>();
            ASSERT_NE(area, nullptr);
            EXPECT_TRUE(area->isTrigger);
        }
    }
    EXPECT_EQ(transition.stopDelays.front(), LevelManager::kFirstEntryDelay);
    EXPECT_EQ(transition.stopDelays.back(), LevelManager::kLaterEntryDelay);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace sceneflow_test
