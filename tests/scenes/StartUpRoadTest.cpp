// The game's own scenes from launch: the loading scene registers every service and lets the lobby in,
// then the scene service takes the player into the main game and back to the lobby behind the curtains.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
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
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Scene/TransitionManager.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "framework/Vibrate/IVibrateService.h"
#include "gameplay/Character/CharBase.h"
#include "gameplay/Character/CharFishing.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiFishVeiw.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/Mission/NPCMission.h"
#include "gameplay/Rope/Rope.h"
#include "gameplay/Rope/UiRopeVeiw.h"
#include "gameplay/SceneFlow/LevelManager.h"
#include "gameplay/SceneFlow/LobbyUI.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "monetisation/IAP/RemoveAdsButton.h"
#include "monetisation/Pacing/IMonetService.h"
#include "scenes/GameScenes.h"
#include "scenes/ServicesBootstrap.h"
#include "support/GameScenesFixture.h"
#include "support/TempDir.h"
#include "ui/DailyReward/DailyManager.h"
#include "ui/DailyReward/DailyRewardButton.h"
#include "ui/Hud/CoinUIFlyManager.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/UserInfoUI.h"
#include "ui/Hud/UserShopButtonGroupUI.h"

namespace {

// The frame length in seconds that the tests hand to StepSeconds and StepFrames. 1/60 is about
// 0.0167, so one simulated second takes about 60 frames.
constexpr float kDt = 1.0f / 60.0f;

// The fixture shared by the plain start-up tests and, through inheritance, by the failure tests.
// Its helpers look up the log, the active scene and the registered services afresh at each call,
// so they follow a scene change between two calls and nothing has to be refreshed after stepping.
class StartUpRoadTest : public testing_support::GameScenesFixture {
protected:
    // Joins the logged lines, one per row, as the message of a failed check. GoogleTest evaluates
    // what is streamed into an assertion only when it fails, so a passing test does not pay for
    // this.
    std::string LogText() {
        std::string text;
        for (const engine::LogLine& line : log().Lines()) text += line.text + "\n";
        return text;
    }
    // Gives an empty name when no scene is active, so a comparison with a scene name fails
    // normally instead of dereferencing null.
    std::string ActiveScene() {
        engine::Scene* scene = world().Scenes().GetActiveScene();
        return scene ? scene->Name() : "";
    }
    // The cast reaches members that the tests read from the concrete class, such as ImageLeft. The
    // result is null when no transition service is registered or when the registered one is of
    // another class.
    TransitionManager* Transition() {
        return dynamic_cast<TransitionManager*>(ServiceLocator::TryGet<ITransitionService>());
    }
    // Needs a registered transition service, so call it after Boot. The open position is -kOpenX,
    // and the value rises from there as the curtain closes.
    float LeftCurtainX() { return Transition()->ImageLeft->GetTransform()->LocalPosition().x; }

    // Boots from the loading scene until start-up has finished: the loader goes 5 s after letting the lobby
    // in.
    void Boot() {
        // Boot returns void because the ASSERT macros leave the function they stand in with a
        // plain return.
        world().Scenes().LoadScene("Loading");
        // The 12 seconds have to cover the registration, the lobby's load and the 5 seconds the
        // loader still lives afterwards. Shortening them could make the checks for a finished
        // start-up run too early.
        StepSeconds(12.0, kDt);
        ASSERT_TRUE(log().Contains(engine::LogLevel::Info, "ServicesBootstrap: All services registered."))
            << LogText();
        ASSERT_EQ(ActiveScene(), "Lobby");
    }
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
    // Checked with ASSERT because the lines below dereference the transition.
    ASSERT_NE(Transition(), nullptr);
    EXPECT_TRUE(Transition()->IsLoadingDone());
    // The done flag and the curtain's position are checked separately, so a flag set while the
    // curtain still covers part of the screen would not pass.
    EXPECT_FLOAT_EQ(LeftCurtainX(), -TransitionManager::kOpenX);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(StartUpRoadTest, IntoTheMainGameAndBackToTheLobbyBehindTheCurtains) {
    Boot();
    auto* scenes = ServiceLocator::TryGet<ISceneService>();
    ASSERT_NE(scenes, nullptr);
    // Set before the load is requested, so the main game starts with map 0 already chosen.
    ServiceLocator::Get<IDataGame>()->SetCurrentMap(0);

    engine::Task<std::shared_ptr<engine::SceneLoadOperation>> toGame =
        scenes->LoadSceneAsync(TypeScene::MainGame, TypeLoading::LobbyToInGame);
    // The test body is not a coroutine and cannot await the load. It hands the task over by move
    // and lets the stepped frames below carry the load on; toGame is not used again.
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
    // Stops halfway through the curtain movement. At this moment the transition is not done, the
    // left curtain has left -kOpenX and the main game is still the active scene, which shows that
    // the old scene is not swapped out in plain view.
    StepSeconds(TransitionManager::kDuration / 2, kDt);
    EXPECT_FALSE(Transition()->IsLoadingDone());
    EXPECT_GT(LeftCurtainX(), -TransitionManager::kOpenX);
    EXPECT_EQ(ActiveScene(), "MainGame");

    // Leaves time for the rest of the closing, the lobby's load and the reopening.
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
    // Must be built before the loading scene is loaded, since it replaces the content root that
    // start-up reads from. The real addresses.json is left unlinked because writing through a link
    // would change the real file; a private copy is written in its place.
    explicit BrokenDatabaseContent(const std::string& address) {
        namespace fs = std::filesystem;
        // Read before SetContentRoot below, while the root still names the real content.
        const fs::path real = engine::Assets::ContentRoot();
        for (const fs::directory_entry& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "addresses.json")
                fs::create_symlink(entry.path(), temp.Path() / entry.path().filename());
        std::ifstream in(real / "addresses.json");
        nlohmann::json addresses = nlohmann::json::parse(in);
        // The subscript below would silently add a missing key, and the broken file would then
        // stand for an address nobody loads. This check reports an address that has been renamed.
        EXPECT_TRUE(addresses.contains(address)) << address;
        addresses[address] = "broken.json";
        temp.Write("addresses.json", addresses.dump());
        // The file exists but is cut off after its opening brace, so the load fails on its content
        // and not on a missing file.
        temp.Write("broken.json", "{ not json");
        // Comes last, when the links and both written files are in place.
        engine::Assets::SetContentRoot(temp.Path());
    }
    // A destructor's body runs before the members are destroyed, so the assets stop using the
    // temporary directory while temp is still alive.
    ~BrokenDatabaseContent() { engine::Assets::Reset(); }

private:
    testing_support::TempDir temp;
};

// A content asset that start-up needs, the start-up error it leads to and the error of its load.
struct BrokenAsset {
    // A borrowed pointer: the text must outlive the parameter. The cases below pass the constants
    // of the data classes.
    const char* address;
    // The reason without the log prefix: the screen text and StartUpError must equal it, while the
    // log line has "ServicesBootstrap: " in front.
    std::string message;
    std::string loadError;
};

// Builds both expected texts for a database. The popup table does not use it because its two
// messages are worded differently. The std::string around each first literal is needed, as two
// character pointers cannot be added.
BrokenAsset BrokenDatabase(const char* address) {
    return {address,
            std::string("Start-up stopped: the content database \"") + address + "\" cannot be loaded",
            std::string("Cannot load the database \"") + address + "\""};
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class StartUpFailureTest : public StartUpRoadTest, public ::testing::WithParamInterface<BrokenAsset> {};

TEST_P(StartUpFailureTest, AnAssetThatCannotLoadEndsStartUpAtItsStepAndTheLoadingScreenSaysWhy) {
    const BrokenAsset& asset = GetParam();
    // Lives until the end of the test body, so the broken content stays in force through all the
    // stepping.
    BrokenDatabaseContent content(asset.address);
    world().Scenes().LoadScene("Loading");
    // The same time Boot allows. Boot itself cannot be used here, because it asserts that start-up
    // succeeded.
    StepSeconds(12.0, kDt);

    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, asset.loadError)) << LogText();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "ServicesBootstrap: " + asset.message)) << LogText();
    EXPECT_EQ(ServicesBootstrap::StartUpError(), asset.message);
    // Nothing after the step: no later service, no lobby, no completion line.
    EXPECT_FALSE(log().Contains("All services registered"));
    // These four must be missing in every case of the suite. A service that is already registered
    // when one of the later steps fails does not belong in this list.
    EXPECT_EQ(ServiceLocator::TryGet<IDataMap>(), nullptr);
    EXPECT_EQ(ServiceLocator::TryGet<IDataUser>(), nullptr);
    EXPECT_EQ(ServiceLocator::TryGet<IDataGame>(), nullptr);
    EXPECT_EQ(ServiceLocator::TryGet<ISceneService>(), nullptr);
    EXPECT_EQ(ActiveScene(), "Loading");
    // The loading screen stays up and shows the error.
    engine::GameObject* shown = engine::GameObject::Find("StartUpError");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_EQ(shown->GetComponent<engine::Text>()->text, asset.message);
}

// One case for each asset; a new one needs an address whose letters and digits differ from the
// others, since the test name is made from them.
INSTANTIATE_TEST_SUITE_P(Assets, StartUpFailureTest,
                         ::testing::Values(BrokenDatabase(DataCharacter::ADDRESS_CHARACTER_DB),
                                           BrokenDatabase(DataFish::ADDRESS_FISH_DB),
                                           BrokenDatabase(DataMap::ADDRESS_MAP_DB),
                                           BrokenAsset{DataPopup::kAddress,
                                                       std::string("Start-up stopped: the popup table \"") +
                                                           DataPopup::kAddress + "\" cannot be read",
                                                       "the popup table cannot be read"}),
                         [](const ::testing::TestParamInfo<BrokenAsset>& p) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the other characters are dropped: "a/b-1.json"
                             // would become "ab1json".
                             std::string name;
                             // The cast to unsigned char matters because isalnum is undefined for
                             // negative values, which a plain char can hold.
                             for (const char* c = p.param.address; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(StartUpRoadTest, ALanguageChosenWithTheDeveloperKeysDuringStartUpStays) {
    // Installed before any key is injected, and for this test's own world.
    engine::Input::Install(world());
    // Starts from the other language, so that Vietnamese can only come from the key press below.
    engine::Localization::SetCurrentLanguage("English");
    world().Scenes().LoadScene("Loading");
    // One second in, start-up is still under way, which is the situation the test is about. Boot
    // would run past it.
    StepSeconds(1.0, kDt);
    engine::Input::InjectKey("V", true);
    // A frame passes between press and release so that the press can be seen, and another after
    // the release.
    StepFrames(1, kDt);
    engine::Input::InjectKey("V", false);
    StepFrames(1, kDt);
    ASSERT_EQ(engine::Localization::CurrentLanguage(), "Vietnamese");
    // With the second and the two frames above this makes slightly more than the 12 seconds of
    // Boot, so a late step that sets the language would have run before the last check.
    StepSeconds(11.0, kDt);
    ASSERT_TRUE(log().Contains(engine::LogLevel::Info, "ServicesBootstrap: All services registered."));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Vietnamese");
    // The input is shared static state, so it is put back for the tests that follow.
    engine::Input::Reset();
}

TEST_F(StartUpRoadTest, WithoutAChoiceStartUpSetsTheSystemLanguage) {
    // On a system that is not Vietnamese this differs from the expected result, so the test passes
    // only if start-up really changes the language.
    engine::Localization::SetCurrentLanguage("Vietnamese");
    Boot();
    // Any system language other than Vietnamese counts as English: "French" gives "English".
    EXPECT_EQ(engine::Localization::CurrentLanguage(),
              engine::Localization::SystemLanguage() == "Vietnamese" ? "Vietnamese" : "English");
}

// Gives null when the object is not found, so callers can assert on one pointer instead of
// checking the object and the component in turn.
template <typename T>
T* FindComponent(const std::string& object) {
    engine::GameObject* found = engine::GameObject::Find(object);
    return found ? found->GetComponent<T>() : nullptr;
}

// Compares by identity: another object with the same name does not count.
bool Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object) {
    for (const auto& ref : list)
        if (ref.Get() == object) return true;
    return false;
}

// The lobby's builder places the counters, the shop buttons, the remove-ads and settings buttons, and
// lists each of them among the objects hidden when the car leaves.
TEST_F(StartUpRoadTest, TheLobbyShowsTheCountersAndHidesThemWhenTheCarLeaves) {
    Boot();
    auto* lobbyUI = FindComponent<LobbyUI>("LobbyCanvas");
    ASSERT_NE(lobbyUI, nullptr);
    for (const char* name : {"CurrencyUI", "UserInfoUI", "UserShopButtonGroupUI", "RemoveAdsButton",
                             "SettingButton", "PlayButton"}) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->ActiveInHierarchy()) << name;
        EXPECT_TRUE(Contains(lobbyUI->diableObjects, object)) << name;
    }
    EXPECT_NE(FindComponent<RemoveAdsButton>("RemoveAdsButton"), nullptr);
    // No frame is stepped between this and the checks, so the lobby has to hide the objects within
    // the event call itself.
    EventBus::Raise(GameEvent::OnSelectedMap());
    // ActiveSelf requires that each object was switched off itself; one hidden only through its
    // parent would fail. The setting and play buttons are in the lobby's list too but are not
    // checked again here.
    for (const char* name : {"CurrencyUI", "UserInfoUI", "UserShopButtonGroupUI", "RemoveAdsButton"})
        EXPECT_FALSE(engine::GameObject::Find(name)->ActiveSelf()) << name;
}

// The main game's builders hand the HUD's fight panels to the map's fishing controller, bind the line
// panel to the player's rope, list the counters' canvas groups as the panels hidden while fishing, aim the
// coin fly at the counter's coin, and stand a mission giver on the map in the controller's list.
TEST_F(StartUpRoadTest, TheMainGameHudIsWiredToTheMap) {
    Boot();
    ServiceLocator::Get<IDataGame>()->SetCurrentMap(0);
    engine::Forget(ServiceLocator::Get<ISceneService>()->LoadSceneAsync(TypeScene::MainGame,
                                                                        TypeLoading::LobbyToInGame));
    StepSeconds(3.0, kDt);
    ASSERT_EQ(ActiveScene(), "MainGame");
    auto* hud = FindComponent<GameplayManager>("GameplayManager");
    ASSERT_NE(hud, nullptr);
    MapManager* map = FindComponent<LevelManager>("LevelManager")->GetMapManager();
    ASSERT_NE(map, nullptr);
    auto* controller = dynamic_cast<FishingController*>(map->fishingController.Get());
    ASSERT_NE(controller, nullptr);

    // Without these two checks the comparisons below would also pass if both sides were null.
    ASSERT_NE(hud->uiFishVeiw.Get(), nullptr);
    ASSERT_NE(hud->uiDamageVeiw.Get(), nullptr);
    EXPECT_EQ(controller->GetUiFishVeiw(), hud->uiFishVeiw.Get());
    EXPECT_EQ(controller->GetUiDamageVeiw(), hud->uiDamageVeiw.Get());
    EXPECT_NE(hud->warningPrefab, nullptr);

    // The rope reports to the HUD's panel.
    auto* character = dynamic_cast<CharBase*>(map->character.Get());
    ASSERT_NE(character, nullptr);
    Rope* rope = character->charFishing->rope.Get();
    ASSERT_NE(rope, nullptr);
    ASSERT_NE(hud->uiRopeVeiw.Get(), nullptr);
    EXPECT_EQ(rope->uiRopeVeiw.Get(), hud->uiRopeVeiw.Get());
    // The first value is the one the panel shows: 2.5 out of 5.0 becomes "2.5m". The quarter
    // second below gives the panel time to update its text.
    rope->OnChangeRopeLength.Invoke(2.5f, 5.0f);
    StepSeconds(0.25, kDt);
    EXPECT_EQ(hud->uiRopeVeiw->textLength->text, "2.5m");

    // The panels hidden while fishing: the counters, the shop buttons and the daily reward.
    std::vector<const engine::GameObject*> hidden;
    for (const auto& group : hud->onFishingDiableObjects) {
        ASSERT_NE(group.Get(), nullptr);
        hidden.push_back(group->GetGameObject());
    }
    auto* currency = FindComponent<CurrencyUI>("CurrencyUI");
    ASSERT_NE(currency, nullptr);
    // The order is free but the set is exact: a missing, additional or doubled panel fails the
    // check.
    EXPECT_THAT(hidden, testing::UnorderedElementsAre(engine::GameObject::Find("UserInfoUI"),
                                                      currency->GetGameObject(),
                                                      engine::GameObject::Find("UserShopButtonGroupUI"),
                                                      engine::GameObject::Find("DailyReward")));
    auto* dailyButton = FindComponent<DailyRewardButton>("DailyRewardButton");
    ASSERT_NE(dailyButton, nullptr);
    // The button is hidden by its group's alpha, so its object can still be found by name above.
    EXPECT_EQ(dailyButton->buttonGroup->alpha, 0.0f);  // no fish caught yet
    // The daily button made the daily manager, which checks the day from now on, kept across scenes.
    engine::GameObject* daily = engine::GameObject::Find("DailyManager_Singleton");
    ASSERT_NE(daily, nullptr);
    EXPECT_NE(daily->GetComponent<DailyManager>(), nullptr);

    CoinUIFlyManager* fly = CoinUIFlyManager::Instance();
    ASSERT_NE(fly, nullptr);
    ASSERT_NE(fly->moneyIcon.Get(), nullptr);
    // The icon must be a direct child of this scene's counter, not merely some coin image.
    EXPECT_EQ(fly->moneyIcon->GetParent(), currency->GetTransform());

    // Calling front on an empty list is undefined, so the test stops here if no mission giver was
    // placed.
    ASSERT_FALSE(controller->npcMissions.empty());
    auto* giver = dynamic_cast<NPCMission*>(controller->npcMissions.front().Get());
    ASSERT_NE(giver, nullptr);
    ASSERT_NE(giver->data, nullptr);
    EXPECT_EQ(giver->FishID(), 0);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "")) << LogText();
}

}  // namespace
