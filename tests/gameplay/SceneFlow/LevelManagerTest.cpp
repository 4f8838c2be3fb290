#include "gameplay/SceneFlow/LevelManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFlowFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Scene/TransitionManager.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "monetisation/Ads/AdsManager.h"

namespace sceneflow_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The id and the reference of the one record the fixture adds. A test that needs a map without a
// record has to pick another id, as the failure table below does with 7.
constexpr int kMapId = 3;
constexpr const char* kMapRef = "Map/Test";

// Selects which optional parts the template wires into MapManager. The default has them all, so
// RegisterMap({}) gives a complete map; a part set to false leaves its MapManager field untouched.
struct MapParts {
    bool fishingController = true;
    bool player = true;
    bool npc = true;
};

class LevelManagerTest : public SceneFlowFixture {
protected:
    // Runs before the test body, so the record and the current map are in place when a level
    // starts. The camera carries the MainCamera tag because the level has no direct reference to
    // it, yet the popup service is expected to receive this very camera.
    LevelManagerTest() {
        DataMapConfig record;
        record.mapId = kMapId;
        record.TemplateMap = kMapRef;
        maps.maps.push_back(record);
        dataGame.SetCurrentMap(kMapId);
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->GetGameObject()->SetTag("MainCamera");
    }

    // A map whose template wires recording stand-ins for the parts it has.
    void RegisterMap(MapParts parts, const std::string& reference = kMapRef) {
        // The builder runs when the template is instantiated, long after RegisterMap has returned.
        // It therefore copies `parts` and holds a plain pointer to the fixture's journal;
        // capturing by reference would leave `parts` dangling.
        Journal* log = &journal;
        engine::Templates::Register(
            reference, std::make_shared<engine::Template>("Map", [parts, log](engine::GameObject& root) {
                auto* manager = root.AddComponent<MapManager>();
                // The names PosSqawn and Joystick are not free to change: they turn up in the
                // journal entry "Player.InitDataMap PosSqawn Joystick", which the tests compare
                // word for word.
                manager->posSqawn =
                    engine::GameObject::Create("PosSqawn", root.GetTransform())->GetTransform();
                engine::Canvas* canvas =
                    engine::UiBuilder::CreateCanvas("MapCanvas", 0, 0.5f, root.GetTransform());
                manager->joystick = engine::UiBuilder::CreateJoystick("Joystick", canvas->GetTransform(), 300,
                                                                      "ui/joystick_bg", "ui/joystick_handle");
                if (parts.fishingController) {
                    auto* controller = engine::GameObject::Create("FishingController", root.GetTransform())
                                           ->AddComponent<RecordingInitializable>();
                    controller->journal = log;
                    manager->fishingController = controller;
                }
                if (parts.player) {
                    auto* player = engine::GameObject::Create("Player", root.GetTransform())
                                       ->AddComponent<RecordingCharacter>();
                    player->journal = log;
                    manager->character = player;
                }
                // The second character uses the same recording type as the player, so a mistaken
                // InitDataMap call on it would appear in the journal as an additional entry and
                // break the exact comparisons.
                if (parts.npc) {
                    auto* npc = engine::GameObject::Create("Npc", root.GetTransform())
                                    ->AddComponent<RecordingCharacter>();
                    npc->journal = log;
                    manager->npcCharacter = npc;
                }
            }));
    }

    // Creates one recording object per name and lists them in `inits` in the given order. This
    // happens before a frame is stepped, so the list is complete when the level starts. With no
    // names the list stays empty.
    LevelManager* CreateLevel(std::vector<std::string> initNames = {}) {
        auto* level = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        for (const std::string& name : initNames) {
            auto* init = engine::GameObject::Create(name)->AddComponent<RecordingInitializable>();
            init->journal = &journal;
            level->inits.emplace_back(init->GetGameObject());
        }
        return level;
    }

    // Steps until the level has asked to uncover the screen (or `maxFrames` have passed).
    void StepUntilUncovering(size_t stops = 1, int maxFrames = 20) {
        // `stops` is a running total, not a number of new requests: stopDelays keeps the entries
        // of earlier levels, so a second level in the same test needs 2. The frame limit ends the
        // loop when no request comes, and the failure then shows in the expectations that follow.
        for (int i = 0; i < maxFrames && transition.stopDelays.size() < stops; ++i) StepFrames(1, kDt);
    }

    engine::Camera* camera = nullptr;
};

TEST_F(LevelManagerTest, StartsTheSceneInOrderAndWiresTheMap) {
    RegisterAll();
    RegisterMap({});
    LevelManager* level = CreateLevel({"HudA", "HudB"});
    StepUntilUncovering();

    // The order is the contract here. The camera and the scene's own inits come before the map is
    // loaded, the map's parts are initialised before the player gets its spawn point and joystick,
    // and the uncovering is requested only when all that is done. ElementsAre also fails on an
    // additional entry.
    EXPECT_THAT(journal, ElementsAre("RegisterCamera", "HudA.Initialize", "HudB.Initialize", "LoadMap 3",
                                     "FishingController.Initialize", "Player.Initialize", "Npc.Initialize",
                                     "Player.InitDataMap PosSqawn Joystick", "StopTransition 0.35",
                                     "PlayMusic Bgm_Main loop"));
    EXPECT_THAT(popups.cameras, ElementsAre(camera));
    ASSERT_NE(level->GetMapManager(), nullptr);
    EXPECT_EQ(level->GetMapManager()->GetGameObject()->GetName(), "Map");
    EXPECT_EQ(AdsManager::Instance()->bannerRequests, 1);
    EXPECT_TRUE(popups.shown.empty());  // no catches yet: no offer
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// The first entry of a run waits 0.35 s before uncovering and marks the run; later entries wait 0.2 s.
TEST_F(LevelManagerTest, FirstEntryOfTheRunUncoversLaterThanTheNext) {
    RegisterAll();
    RegisterMap({});
    // Precondition of the test: were the run already marked, the first level would take the later
    // delay and the comparison would say nothing.
    ASSERT_FALSE(dataGame.IsInitialLoadGamePlay());
    engine::GameObject* first = CreateLevel()->GetGameObject();
    StepUntilUncovering(1);
    EXPECT_TRUE(dataGame.IsInitialLoadGamePlay());

    engine::Destroy(first);
    CreateLevel();
    // The first level's delay is still in stopDelays, so waiting for a total of 1 would return
    // without stepping a frame. The expected list is then 0.35 followed by 0.2.
    StepUntilUncovering(2);
    EXPECT_THAT(transition.stopDelays,
                ElementsAre(LevelManager::kFirstEntryDelay, LevelManager::kLaterEntryDelay));
    // Pins the gap between the delays, 0.35 - 0.2 = 0.15, with a tolerance because these decimals
    // have no exact float form.
    EXPECT_FLOAT_EQ(LevelManager::kFirstEntryDelay - LevelManager::kLaterEntryDelay, 0.15f);
}

// Maps bring what they bring: each part present is initialised, the player's character alone takes the
// spawn point and the joystick, and a part that is not there is skipped without complaint.
TEST_F(LevelManagerTest, MapManagerInitialisesOnlyThePartsTheMapHas) {
    struct Case {
        const char* name;
        MapParts parts;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no second character",
         {true, true, false},
         {"FishingController.Initialize", "Player.Initialize", "Player.InitDataMap PosSqawn Joystick"}},
        {"player only", {false, true, false}, {"Player.Initialize", "Player.InitDataMap PosSqawn Joystick"}},
        {"nothing wired yet", {false, false, false}, {}},
    };
    RegisterAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // The cases share the reference Map/Case, so the previous case's template goes before the
        // next one is registered. The journal is emptied for the same reason: each case compares
        // it whole.
        engine::Templates::Clear();
        RegisterMap(c.parts, "Map/Case");
        engine::GameObject* map = engine::Templates::Find("Map/Case")->Instantiate();
        // Init is called by hand without stepping a frame, so the journal holds only what
        // MapManager itself triggers. For the map with nothing wired that means an empty journal,
        // not merely a missing player entry.
        map->GetComponent<MapManager>()->Init();
        EXPECT_EQ(journal, c.expected);
        engine::Destroy(map);
    }
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// The field accepts a plain Transform, so the compiler does not catch a wrong object and
// MapManager has to find out at run time. Init must return normally and name the field in the log.
TEST_F(LevelManagerTest, ACharacterFieldHoldingSomethingElseIsLoggedAndSkipped) {
    engine::GameObject* map = engine::GameObject::Create("Map");
    auto* manager = map->AddComponent<MapManager>();
    manager->character = map->GetTransform();
    manager->Init();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "MapManager: character"));
}

// A map that cannot be built must not leave the map-title cover on for good: the error is logged, the
// cover fades out and the game goes back to the lobby behind the curtains.
TEST_F(LevelManagerTest, AMapThatFailsToBuildUncoversAndReturnsToTheLobby) {
    // One row per stage at which the build can fail: looking up the record, finding the template,
    // and finding the MapManager on the built object. `logged` is the text that tells the stages
    // apart; the general "cannot start" error is expected in all three.
    struct Case {
        const char* name;
        int mapId;
        bool registerTemplate;
        const char* logged;
    };
    const Case cases[] = {
        {"no record for the current map", 7, false, "map 7 failed to load"},
        {"no template under the reference", kMapId, false, "map 3 failed to load"},
        {"the object has no MapManager", kMapId, true, "has no MapManager"},
    };
    RegisterAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        scenes.requests.clear();
        log().Clear();
        engine::Templates::Clear();
        // A template with a null builder yields an object without a MapManager. The instantiation
        // itself succeeds, which is why this case also has something to remove afterwards.
        if (c.registerTemplate)
            engine::Templates::Register(kMapRef, std::make_shared<engine::Template>("Broken", nullptr));
        dataGame.SetCurrentMap(c.mapId);
        engine::GameObject* level = CreateLevel()->GetGameObject();
        // stopDelays is not cleared between cases, so the target is the present size plus one: 1,
        // 2 and 3 in turn. The argument is worked out before the first frame is stepped.
        StepUntilUncovering(transition.stopDelays.size() + 1);
        const double uncoverStart = engine::Time::Now();
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "LevelManager: the main game cannot start"));
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.logged));
        // A failed start uncovers without the 0.35 s or 0.2 s wait. As the last journal entry it
        // also shows that nothing recorded, such as the music, followed it.
        EXPECT_EQ(journal.back(), "StopTransition 0.00");
        EXPECT_TRUE(scenes.requests.empty()) << "the lobby is asked for only once the cover is off";

        // The fade takes 0.5 s; the additional frame allows for the lobby request coming in the
        // step after the fade ends.
        StepSeconds(0.5 + kDt, kDt);
        ASSERT_EQ(scenes.requests.size(), 1u);
        EXPECT_EQ(scenes.requests[0].scene, TypeScene::Lobby);
        EXPECT_EQ(scenes.requests[0].loading, TypeLoading::InGameToLobby);
        EXPECT_FALSE(scenes.requests[0].additive);
        // The small tolerance absorbs rounding in the summed frame times, so a request made
        // exactly 0.5 s after the uncovering began still passes.
        EXPECT_GE(scenes.requests[0].time + 1e-6, uncoverStart + 0.5);
        EXPECT_THAT(journal, Not(Contains("PlayMusic Bgm_Main loop")));
        EXPECT_EQ(engine::GameObject::Find("Broken"), nullptr) << "a half-built map is removed";
        // Leaves one frame between this level's removal and the next case, so two levels are not
        // handled in the same step.
        engine::Destroy(level);
        StepFrames(1, kDt);
    }
}

// The offer is tested against the real transition: right after StopTransition the screen is still
// covered, so the check must wait for the uncovering to finish.
TEST_F(LevelManagerTest, RemoveAdsOfferOpensOnceTheCoverHasFadedOut) {
    // Services are registered one by one instead of through RegisterAll, and the recording
    // `transition` is not among them: the real manager created below plays that role.
    ServiceLocator::Register<IDataGame>(&dataGame);
    ServiceLocator::Register<IDataMap>(&maps);
    ServiceLocator::Register<IPopupSerive>(&popups);
    ServiceLocator::Register<ISoundService>(&sound);
    ServiceLocator::Register<IMonetService>(&monet);
    auto* manager = TransitionManager::CreateTemplate()->Instantiate()->GetComponent<TransitionManager>();
    manager->Initialize();
    manager->StartTransition(TypeLoading::LobbyToInGame, nullptr, nullptr, 0);
    // Gives the cover time to close before the level exists, so the level starts behind a covered
    // screen as it would after leaving the lobby.
    StepSeconds(0.5, kDt);
    // Two catches is the lowest number that allows the offer; with fewer the popup would not open
    // and the timing would go untested.
    monet.catches = 2;
    popups.watched = manager;
    RegisterMap({});

    CreateLevel();
    StepFrames(3, kDt);  // started, map built, uncovering under way
    EXPECT_FALSE(manager->IsLoadingDone());
    EXPECT_TRUE(popups.shown.empty());
    // The wait before uncovering plus the fade: 0.35 + 0.5 = 0.85 s, on top of the three frames
    // already stepped.
    StepSeconds(LevelManager::kFirstEntryDelay + 0.5, kDt);
    EXPECT_TRUE(manager->IsLoadingDone());
    EXPECT_THAT(popups.shown, ElementsAre(TypePopup::PopupRemoveAd));
    EXPECT_THAT(popups.uncoveredAtShow, ElementsAre(true));
}

}  // namespace
}  // namespace sceneflow_test
