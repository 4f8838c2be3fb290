// The design's scene components where the game's own scene builders put them: the native banner and the
// open-game popup in the lobby and the main game, the medium-rectangle slots of the popups, the main game's
// settings button, the maps' mutant-bite shade and the camera's focus glow, the screen-fit components and
// the spinner of the transitions. Played from "Loading" on the 9:16 reference screen; with FISHING_SHOT_DIR
// set, the screens are drawn on a headless display and saved there as PNGs, for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/Services/DataGame.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/Loading.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Camera/CameraViewController.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/Mission/NPCMission.h"
#include "gameplay/SceneFlow/LevelManager.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "gameplay/World/MapInfo.h"
#include "monetisation/Ads/MaxKeys.h"
#include "monetisation/Ads/ShowMrect.h"
#include "monetisation/NativeAds/BannerNativeAds.h"
#include "monetisation/NativeAds/PopupNative.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"
#include "monetisation/Sdk/MediationSdk.h"
#include "monetisation/Sdk/MediationSdkStandIn.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "monetisation/Sdk/TestAdScreen.h"
#include "support/GameScenesFixture.h"
#include "support/ScreenRects.h"
#include "ui/Common/ApplyCanvasCamera.h"
#include "ui/Common/CanvasResolution.h"
#include "ui/Common/EffectUiBlink.h"
#include "ui/Common/SafeAreaUi.h"
#include "ui/Setting/SettingPopup.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

template <typename T>
T* FindComponent(const std::string& object) {
    engine::GameObject* found = engine::GameObject::Find(object);
    return found ? found->GetComponent<T>() : nullptr;
}

// Every component of class T in the loaded scenes and the kept one, active or not.
template <typename T>
std::vector<T*> AllComponents() {
    std::vector<engine::Scene*> scenes = engine::World::Current().Scenes().LoadedScenes();
    if (engine::Scene* kept = engine::World::Current().Scenes().KeptScene();
        kept && std::find(scenes.begin(), scenes.end(), kept) == scenes.end())
        scenes.push_back(kept);
    std::vector<T*> found;
    for (engine::Scene* scene : scenes)
        for (engine::GameObject* root : scene->Roots())
            for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    return found;
}

class SceneWiringTest : public testing_support::GameScenesFixture {
protected:
    SceneWiringTest()
        : bannerOrNative(RemoteConfig::enable_banner_or_native),
          popupNative(RemoteConfig::enable_popup_native) {
        // Drawn only for a look: the logical screen is the 9:16 reference frame without a display too.
        if (std::getenv("FISHING_SHOT_DIR")) CreateDisplay(540, 960);
    }
    ~SceneWiringTest() override {
        RemoteConfig::enable_banner_or_native = bannerOrNative;
        RemoteConfig::enable_popup_native = popupNative;
    }

    std::string ActiveScene() {
        engine::Scene* scene = world().Scenes().GetActiveScene();
        return scene ? scene->Name() : "";
    }
    void Boot() {
        world().Scenes().LoadScene("Loading");
        StepSeconds(12.0, kDt);
        ASSERT_EQ(ActiveScene(), "Lobby");
    }
    void EnterMainGame(int mapId = 0) {
        ServiceLocator::Get<IDataGame>()->SetCurrentMap(mapId);
        engine::Forget(ServiceLocator::Get<ISceneService>()->LoadSceneAsync(TypeScene::MainGame,
                                                                            TypeLoading::LobbyToInGame));
        StepSeconds(3.0, kDt);
        ASSERT_EQ(ActiveScene(), "MainGame");
    }
    static bool ShownOnScreen(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->ActiveInHierarchy();
    }
    // An object's rect on the logical screen, through its root canvas: the lower-left and upper-right
    // corners.
    static std::optional<std::pair<engine::Vector2, engine::Vector2>> RectOnScreen(
        engine::GameObject* object) {
        engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
        engine::Canvas* root = nullptr;
        for (engine::Transform* t = object ? object->GetTransform() : nullptr; t; t = t->GetParent())
            if (auto* canvas = t->GetGameObject()->GetComponent<engine::Canvas>();
                canvas && canvas->IsRootCanvas())
                root = canvas;
        if (!rect || !root) return std::nullopt;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return std::pair{root->WorldToScreen().Apply({corners[0].x, corners[0].y}),
                         root->WorldToScreen().Apply({corners[2].x, corners[2].y})};
    }
    // The centre of an object's rect on the logical screen, through its root canvas.
    static std::optional<engine::Vector2> CentreOnScreen(engine::GameObject* object) {
        const auto rect = RectOnScreen(object);
        if (!rect) return std::nullopt;
        return engine::Vector2{(rect->first.x + rect->second.x) / 2, (rect->first.y + rect->second.y) / 2};
    }
    // A click on the object's button, as a tap on it gives.
    void Press(engine::GameObject* object) {
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        button->Press();
        StepFrames(1, kDt);
    }
    // The frame being drawn, saved into FISHING_SHOT_DIR when it is set.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("FISHING_SHOT_DIR");
        if (!dir) return;
        engine::ScreenCapture::CaptureScreenshot(
            (std::filesystem::path(dir) / ("wiring-" + name + ".png")).string());
        StepFrames(1, kDt);
    }
    // Opens the popup and plays on for the seconds given; the medium-rectangle slots then on screen.
    std::vector<ShowMrect*> OpenPopup(TypePopup type, double seconds) {
        engine::Forget(ServiceLocator::Get<IPopupSerive>()->ShowAsync(type, nullptr));
        StepSeconds(seconds, kDt);
        std::vector<ShowMrect*> slots;
        for (ShowMrect* slot : AllComponents<ShowMrect>())
            if (slot->GetGameObject()->ActiveInHierarchy()) slots.push_back(slot);
        return slots;
    }
    void CloseAllPopups() {
        ServiceLocator::Get<IPopupSerive>()->CloseAll();
        StepSeconds(1.0, kDt);
    }
    // The rects of the stand-ins' banner strips shown now.
    static std::vector<std::pair<engine::Vector2, engine::Vector2>> ShownTestBanners() {
        std::vector<std::pair<engine::Vector2, engine::Vector2>> shown;
        TestAdScreen* screen = TestAdScreen::Find();
        if (!screen) return shown;
        engine::Transform* views = screen->GetGameObject()->GetTransform()->Find("Views");
        if (!views) return shown;
        for (engine::Transform* child : views->Children())
            if (child->GetGameObject()->ActiveSelf() &&
                child->GetGameObject()->GetName().rfind("Banner ", 0) == 0)
                if (const auto rect = RectOnScreen(child->GetGameObject())) shown.push_back(*rect);
        return shown;
    }
    static bool MrecShown() {
        auto* standIn = dynamic_cast<MediationSdkStandIn*>(&IMediationSdk::Current());
        return standIn && standIn->shown[MaxKeys::mRecID];
    }

private:
    bool bannerOrNative, popupNative;
};

struct NativeCase {
    const char* name;
    bool removeAds, bannerOrNative, popupNative;
};

class NativeAdsInScenesTest : public SceneWiringTest, public ::testing::WithParamInterface<NativeCase> {};

// The manager in each scene hides the banner when the ads are removed or the SDK banner is chosen; the popup
// opens in the lobby once per launch and not again in the main game.
TEST_P(NativeAdsInScenesTest, TheNativeBannerAndTheOpenGamePopupShowAsTheFlagsAndTheEntitlementSay) {
    const NativeCase& c = GetParam();
    if (c.removeAds) store.SetInt("RemoveAds", 1);  // bought in an earlier run
    RemoteConfig::enable_banner_or_native = c.bannerOrNative;
    RemoteConfig::enable_popup_native = c.popupNative;
    const bool banner = !c.removeAds && c.bannerOrNative;
    Boot();
    ASSERT_NE(FindComponent<BannerNativeAds>("BannerNativeAds"), nullptr);
    ASSERT_NE(FindComponent<PopupNative>("PopupNative"), nullptr);
    EXPECT_EQ(ShownOnScreen("BannerNativeAds"), banner);
    EXPECT_EQ(ShownOnScreen("PopupNative"), !c.removeAds && c.popupNative);
    Shot(std::string("lobby-") + c.name);
    if (ShownOnScreen("PopupNative")) {
        // Its button counts down, then closes it.
        auto* popup = FindComponent<PopupNative>("PopupNative");
        StepSeconds(4.5, kDt);
        Shot(std::string("lobby-popup-ready-") + c.name);
        ASSERT_TRUE(popup->buttonPlayGame->Interactable());
        Press(popup->buttonPlayGame->GetGameObject());
        EXPECT_FALSE(ShownOnScreen("PopupNative"));
    }

    EnterMainGame();
    ASSERT_NE(FindComponent<BannerNativeAds>("BannerNativeAds"), nullptr);
    EXPECT_EQ(ShownOnScreen("BannerNativeAds"), banner);
    EXPECT_FALSE(ShownOnScreen("PopupNative"));
    Shot(std::string("main-game-") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Flags, NativeAdsInScenesTest,
                         ::testing::Values(NativeCase{"Shown", false, true, true},
                                           NativeCase{"AdsRemoved", true, true, true},
                                           NativeCase{"Defaults", false, false, false}),
                         [](const ::testing::TestParamInfo<NativeCase>& p) { return p.param.name; });

// The catch popup and the break popup carry a medium-rectangle slot: opening one asks the mediation SDK
// for the medium rectangle over it, closing it hides the medium rectangle again.
TEST_F(SceneWiringTest, ThePopupsWithAnAdSlotShowTheMediumRectangleWhileOpen) {
    Boot();
    for (TypePopup type : {TypePopup::PopupGetFish, TypePopup::PopupTakeABreak}) {
        SCOPED_TRACE(TypePopupName(type));
        const std::vector<ShowMrect*> slots = OpenPopup(type, 1.0);
        ASSERT_EQ(slots.size(), 1u);
        Shot(TypePopupName(type));
        EXPECT_TRUE(MrecShown());
        // The slot lies wholly on the 9:16 screen, under the popup's panel.
        std::optional<engine::Vector2> slot = CentreOnScreen(slots[0]->visualAdsPlace->GetGameObject());
        ASSERT_TRUE(slot);
        EXPECT_GT(slot->y - slots[0]->visualAdsPlace->SizeDelta().y / 2, 0);
        CloseAllPopups();
        EXPECT_FALSE(MrecShown());
    }
}

// Under the SDK test mode the mediation stand-in draws the medium rectangle over the slot of each popup that
// has one, whole on screen, on a tall phone, the reference one and a square screen.
struct MrecScreenCase {
    const char* name;
    int width, height;
    float tolerance;  // how far the rectangle's edges may stray from the slot's
};

// The SDK test mode with the mediation stand-in, on a display of the case's shape (as in play: it lays the
// canvases out for the screen's shape).
template <typename Case>
class TestAdsOnScreenTest : public SceneWiringTest, public ::testing::WithParamInterface<Case> {
protected:
    TestAdsOnScreenTest() {
        SdkTestMode::SetEnabled(true);
        IMediationSdk::SetCurrent(&mediation);
        CreateDisplay(this->GetParam().width, this->GetParam().height);
    }
    ~TestAdsOnScreenTest() override {
        world_.reset();
        IMediationSdk::SetCurrent(nullptr);
        SdkTestMode::SetEnabled(false);
    }
    MediationSdkStandIn mediation;
};

using MrecOnScreenTest = TestAdsOnScreenTest<MrecScreenCase>;

TEST_P(MrecOnScreenTest, TheDrawnMediumRectangleSitsInTheSlotUnderThePanel) {
    const MrecScreenCase& c = GetParam();
    Boot();
    // The launch's test interstitial closed, so that the pictures show the popups.
    if (TestAdScreen* screen = TestAdScreen::Find()) screen->PressClose();
    for (TypePopup type : {TypePopup::PopupGetFish, TypePopup::PopupTakeABreak}) {
        SCOPED_TRACE(TypePopupName(type));
        const std::vector<ShowMrect*> slots = OpenPopup(type, 1.5);
        ASSERT_FALSE(slots.empty());
        ShowMrect* slot = slots.back();
        Shot(std::string("mrec-") + c.name + "-" + TypePopupName(type));
        // The native stand-in's object covers the slot exactly.
        const auto place = RectOnScreen(slot->adsNative.Get());
        const auto drawn = RectOnScreen(engine::GameObject::Find(std::string("MRec ") + MaxKeys::mRecID));
        ASSERT_TRUE(place && drawn);
        const auto [placeMin, placeMax] = *place;
        const auto [drawnMin, drawnMax] = *drawn;
        EXPECT_GE(drawnMin.x, 0);
        EXPECT_GE(drawnMin.y, 0);
        EXPECT_LE(drawnMax.x, engine::Screen::Width());
        EXPECT_LE(drawnMax.y, engine::Screen::Height());
        EXPECT_NEAR(drawnMin.x, placeMin.x, c.tolerance);
        EXPECT_NEAR(drawnMax.x, placeMax.x, c.tolerance);
        EXPECT_NEAR(drawnMin.y, placeMin.y, c.tolerance);
        EXPECT_NEAR(drawnMax.y, placeMax.y, c.tolerance);
        // Clear of the bottom banner's room, and of the banner the stand-in draws now.
        EXPECT_GE(drawnMin.y, TestAdScreen::kBannerHeight);
        const auto banners = ShownTestBanners();
        EXPECT_FALSE(banners.empty());
        for (const auto& [bannerMin, bannerMax] : banners) EXPECT_GE(drawnMin.y, bannerMax.y);
        CloseAllPopups();
        EXPECT_FALSE(MrecShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MrecOnScreenTest,
                         ::testing::Values(MrecScreenCase{"Reference", 540, 960, 1},
                                           MrecScreenCase{"Tall", 540, 1170, 1},
                                           MrecScreenCase{"Square", 540, 540, 1}),
                         [](const ::testing::TestParamInfo<MrecScreenCase>& p) { return p.param.name; });

// The main game's controls at the bottom of the screen stand above the bottom banner, whichever banner shows
// (the mediation's test banner, the stand-in's height on any screen, or the game's native banner), on a tall
// phone, the reference one and a square screen: the fishing button, the lines of its label, the interact and
// cut-line buttons where they show, the joystick and the settings button.
struct BannerScreenCase {
    const char* name;
    int width, height;
    bool nativeBanner;
};

using BannerClearOfControlsTest = TestAdsOnScreenTest<BannerScreenCase>;

TEST_P(BannerClearOfControlsTest, TheControlsAtTheBottomStandAboveTheBanner) {
    const BannerScreenCase& c = GetParam();
    RemoteConfig::enable_banner_or_native = c.nativeBanner;
    Boot();
    if (TestAdScreen* screen = TestAdScreen::Find()) screen->PressClose();
    EnterMainGame();
    StepSeconds(1.5, kDt);  // the banner's load
    Shot(std::string("banner-") + c.name);

    float bannerTop = 0;
    if (c.nativeBanner) {
        const auto native = testing_support::UiDrawnOnScreen("BannerNativeAds");
        ASSERT_TRUE(native);
        EXPECT_LE(native->y0, 0.5f);
        bannerTop = native->y1;
    } else {
        const auto banners = ShownTestBanners();
        ASSERT_FALSE(banners.empty());
        for (const auto& [bannerMin, bannerMax] : banners) bannerTop = std::max(bannerTop, bannerMax.y);
        EXPECT_GE(bannerTop, TestAdScreen::kBannerHeight - 0.5f);
    }

    for (const char* name :
         {"FishingButton", "InteractButton", "BrokeRopeButton", "Joystick", "SettingButton"}) {
        SCOPED_TRACE(name);
        engine::GameObject* control = engine::GameObject::Find(name);
        ASSERT_NE(control, nullptr);
        // Where it shows when it shows.
        const bool shown = control->ActiveSelf();
        control->SetActive(true);
        const auto drawn = testing_support::UiDrawnOnScreen(control);
        control->SetActive(shown);
        ASSERT_TRUE(drawn);
        EXPECT_GE(drawn->y0, bannerTop) << drawn->Describe();
    }
    // The label's lines, centred in its box, at the box's scale.
    auto* label = FindComponent<engine::Text>("FishingLabel");
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(label->text.empty());
    const auto box = RectOnScreen(label->GetGameObject());
    ASSERT_TRUE(box);
    const float scale =
        (box->second.y - box->first.y) / engine::RectTransform::Of(label->GetGameObject())->SizeDelta().y;
    const float linesBottom = (box->first.y + box->second.y) / 2 - label->PreferredHeight() / 2 * scale;
    EXPECT_GE(linesBottom, bannerTop) << label->text;
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerClearOfControlsTest,
                         ::testing::Values(BannerScreenCase{"Reference", 540, 960, false},
                                           BannerScreenCase{"Tall", 540, 1170, false},
                                           BannerScreenCase{"Square", 540, 540, false},
                                           BannerScreenCase{"ReferenceNative", 540, 960, true},
                                           BannerScreenCase{"TallNative", 540, 1170, true},
                                           BannerScreenCase{"SquareNative", 540, 540, true}),
                         [](const ::testing::TestParamInfo<BannerScreenCase>& p) { return p.param.name; });

// A display made again (the shape of a case after the pictures' default one) draws the whole logical
// screen of its own shape: closing the one before leaves the new one's size and raster scale.
TEST_F(SceneWiringTest, ADisplayMadeAgainDrawsTheWholeScreenOfItsShape) {
    CreateDisplay(540, 960);
    CreateDisplay(540, 1170);
    EXPECT_EQ(engine::Screen::Width(), 1080);
    EXPECT_EQ(engine::Screen::Height(), 2340);
    EXPECT_FLOAT_EQ(engine::Screen::PixelScale(), 0.5f);
}

// The main game's gear opens the settings, which pause the game until their close button.
TEST_F(SceneWiringTest, TheMainGameSettingsButtonPausesTheGameWhileTheSettingsAreOpen) {
    Boot();
    EnterMainGame();
    engine::GameObject* button = engine::GameObject::Find("SettingButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->ActiveInHierarchy());
    Press(button);
    StepSeconds(1.0, kDt);
    auto* settings = FindComponent<SettingPopup>("PopupSetting");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Game time stands still: the fight's timers, the stamina and the skills wait.
    const double paused = engine::Time::Now();
    StepSeconds(1.0, kDt);
    EXPECT_EQ(engine::Time::Now(), paused);
    Press(settings->closeBtn->GetGameObject());
    StepSeconds(1.0, kDt);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Every map darkens under its shade while a mission's mutant fish is hooked, and the camera shows its
// focus glow; map 0 has a mission for its mutant, so the rule can bring that bite.
TEST_F(SceneWiringTest, AMutantBiteDarkensTheMapAndShowsTheFocusGlow) {
    Boot();
    const std::vector<DataMapConfig> maps = ServiceLocator::Get<IDataMap>()->GetTotalMap();
    ASSERT_FALSE(maps.empty());
    for (const DataMapConfig& map : maps) {
        SCOPED_TRACE("map " + std::to_string(map.mapId));
        EnterMainGame(map.mapId);
        auto* info = FindComponent<MapInfo>(engine::GameObject::Find("LevelManager")
                                                ->GetComponent<LevelManager>()
                                                ->GetMapManager()
                                                ->GetGameObject()
                                                ->GetName());
        ASSERT_NE(info, nullptr);
        engine::SpriteRenderer* shade = info->background.Get();
        ASSERT_NE(shade, nullptr);
        auto* director = FindComponent<CameraViewController>("CameraViewController");
        ASSERT_NE(director, nullptr);
        EXPECT_EQ(shade->color, info->normalColor);
        EXPECT_FALSE(director->focusFX->ActiveSelf());

        EventBus::Raise(GameEvent::OnMutantFishBite(true));
        Shot("mutant-bite-map-" + std::to_string(map.mapId));
        EXPECT_EQ(shade->color, info->bossColor);
        EXPECT_GT(info->bossColor.a, info->normalColor.a);
        EXPECT_TRUE(director->focusFX->ActiveSelf());
        EventBus::Raise(GameEvent::OnMutantFishBite(false));
        EXPECT_EQ(shade->color, info->normalColor);
        EXPECT_FALSE(director->focusFX->ActiveSelf());

        if (map.mapId == 0) {
            auto* controller = dynamic_cast<FishingController*>(engine::GameObject::Find("LevelManager")
                                                                    ->GetComponent<LevelManager>()
                                                                    ->GetMapManager()
                                                                    ->fishingController.Get());
            ASSERT_NE(controller, nullptr);
            bool mutantMission = false;
            for (const auto& ref : controller->npcMissions)
                if (auto* giver = dynamic_cast<NPCMission*>(ref.Get()))
                    if (const DataFishConfig* fish =
                            ServiceLocator::Get<IDataFish>()->GetFishConfig(giver->FishID()))
                        mutantMission = mutantMission || fish->isMutant;
            EXPECT_TRUE(mutantMission);
        }
        engine::Forget(ServiceLocator::Get<ISceneService>()->LoadSceneAsync(TypeScene::Lobby,
                                                                            TypeLoading::InGameToLobby));
        StepSeconds(2.0, kDt);
        ASSERT_EQ(ActiveScene(), "Lobby");
    }
}

// The screen-fit components where the builders put them: the HUD's corner panels keep clear of the sides'
// insets, the joystick's canvas draws through the main camera among the HUD's and follows the screen's height
// on a long screen, and the daily gift pulses.
TEST_F(SceneWiringTest, TheScreenFitComponentsStandOnTheHudAndTheTransitions) {
    engine::Screen::SetSafeAreaOverride(engine::Rect{40, 0, 1080 - 40 - 30, 1920});
    Boot();
    for (const char* name : {"UserInfoUI", "CurrencyUI", "SettingButton", "RemoveAdsButton"}) {
        SCOPED_TRACE(name);
        auto* fit = FindComponent<SafeAreaUi>(name);
        ASSERT_NE(fit, nullptr);
        engine::RectTransform* rect = engine::RectTransform::Of(fit->GetGameObject());
        const float shift = rect->AnchorMin().x >= 0.5f ? -30.0f : 40.0f;
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, fit->BaseAnchoredPos().x + shift);
    }

    EnterMainGame();
    for (const char* name : {"UserInfoUI", "CurrencyUI", "SettingButton", "DailyReward", "UiRopeVeiw"})
        EXPECT_NE(FindComponent<SafeAreaUi>(name), nullptr) << name;
    auto* mapCanvas = FindComponent<engine::Canvas>("MapCanvas");
    ASSERT_NE(mapCanvas, nullptr);
    EXPECT_NE(mapCanvas->GetComponent<ApplyCanvasCamera>(), nullptr);
    EXPECT_EQ(mapCanvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(mapCanvas->worldCamera.Get(), engine::Camera::Main());
    EXPECT_EQ(mapCanvas->sortingLayerName, GameplayManager::kSortingLayer);
    ASSERT_NE(mapCanvas->GetComponent<CanvasResolution>(), nullptr);
    EXPECT_EQ(mapCanvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 1.0f);  // 9:16 is long
    // The HUD's canvases follow width and height halfway on a long screen, and the height, as the joystick's
    // does, once the window turns square; back on the long one they return.
    auto match = [](const char* name) {
        return FindComponent<engine::CanvasScaler>(name)->matchWidthOrHeight;
    };
    const char* hudCanvases[] = {"GameplayCanvas", "RopeLengthCanvas", "FishDamageCanvas",
                                 "RightContentCanvas"};
    for (const char* name : hudCanvases) EXPECT_EQ(match(name), GameplayManager::kHudMatch) << name;
    engine::Screen::SetOutputSize(540, 540);
    StepFrames(2, kDt);
    for (const char* name : hudCanvases) EXPECT_EQ(match(name), 1.0f) << name;
    EXPECT_EQ(match("MapCanvas"), 1.0f);
    engine::Screen::SetOutputSize(540, 960);
    StepFrames(2, kDt);
    for (const char* name : hudCanvases) EXPECT_EQ(match(name), GameplayManager::kHudMatch) << name;

    engine::GameObject* gift = engine::GameObject::Find("BtnDaily");
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(gift->GetComponent<EffectUiBlink>(), nullptr);
    const float before = gift->GetTransform()->LocalScale().x;
    StepSeconds(0.25, kDt);
    EXPECT_NE(gift->GetTransform()->LocalScale().x, before);
}

// The spinner turns on the map's title panel while the main game loads, and on the closed curtains while the
// lobby loads; neither shows once the screen is uncovered.
TEST_F(SceneWiringTest, TheSpinnerShowsWhileASceneLoads) {
    Boot();
    auto spinners = [] {
        std::vector<Pendix::Framework::Loading*> seen;
        for (auto* spinner : AllComponents<Pendix::Framework::Loading>())
            if (spinner->GetGameObject()->ActiveInHierarchy()) seen.push_back(spinner);
        return seen;
    };
    auto onScreen = [this](Pendix::Framework::Loading* spinner) {
        std::optional<engine::Vector2> at = CentreOnScreen(spinner->GetGameObject());
        return at && at->x > 0 && at->x < engine::Screen::Width() && at->y > 0 &&
               at->y < engine::Screen::Height();
    };

    ServiceLocator::Get<IDataGame>()->SetCurrentMap(0);
    engine::Forget(ServiceLocator::Get<ISceneService>()->LoadSceneAsync(TypeScene::MainGame,
                                                                        TypeLoading::LobbyToInGame));
    StepSeconds(0.5, kDt);
    std::vector<Pendix::Framework::Loading*> shown = spinners();
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](auto* s) {
        return s->GetTransform()->GetParent()->GetGameObject()->GetName() == "MapTitle" && onScreen(s);
    }));
    Shot("spinner-map-title");
    const float turn = shown.front()->GetTransform()->LocalEulerZ();
    StepFrames(2, kDt);
    EXPECT_NE(shown.front()->GetTransform()->LocalEulerZ(), turn);
    StepSeconds(2.5, kDt);
    ASSERT_EQ(ActiveScene(), "MainGame");

    engine::Forget(
        ServiceLocator::Get<ISceneService>()->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InGameToLobby));
    StepSeconds(0.45, kDt);  // the curtains all but closed
    shown = spinners();
    Shot("spinner-curtains");
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), onScreen));
    StepSeconds(2.0, kDt);
    ASSERT_EQ(ActiveScene(), "Lobby");
    shown = spinners();
    EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), onScreen));
}

}  // namespace
