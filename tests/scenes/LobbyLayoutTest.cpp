// The lobby on its real scene builder at every screen shape the game supports, in both languages: the
// counters, the remove-ads and settings buttons, the shop buttons with their worth line and the play button
// lie on the screen (inside the safe area) without overlapping one another, and the play and shop buttons
// cover neither the character (each character, through its idle loop) nor the car, which are on the screen
// too, above the bottom banner's room on a squat screen; in a 540 x 540 window every text reads at 12 pixels
// or more; a resized window lays the lobby out anew. With FISHING_SHOT_DIR set the frames are kept there as
// PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/l10n/Localization.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "framework/Services/ServiceLocator.h"
#include "support/GameScenesFixture.h"
#include "support/ScreenRects.h"
#include "ui/Common/CanvasResolution.h"

namespace {

using testing_support::ScreenRect;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kIdleFrames = 100;  // the lobby's idle loop (1.6 s) and a little more

struct LobbyShape {
    const char* name;
    int width, height;                 // output pixels
    std::optional<engine::Rect> safe;  // in logical units, y up
    const char* language;
};

void PrintTo(const LobbyShape& c, std::ostream* os) {
    *os << c.name << "_" << c.language;
}

// The lobby's HUD: none overlaps another.
const std::vector<std::string> kHud = {"UserInfoUI",     "CurrencyUI",      "RemoveAdsButton",
                                       "SettingButton",  "FishingBuddyBtn", "FishingRodBtn",
                                       "FishingShopBtn", "WorthPanel",      "PlayButton"};
// What stands over the beach's scene: none covers the character or the car.
const std::vector<std::string> kButtons = {"PlayButton", "FishingBuddyBtn", "FishingRodBtn", "FishingShopBtn",
                                           "WorthPanel"};

// The lobby, booted from the loading scene, and the checks of its layout on the present screen.
class LobbyLayoutFixture : public testing_support::GameScenesFixture {
protected:
    void EnterLobby(const std::string& language) {
        world().Scenes().LoadScene("Loading");
        StepSeconds(12.0, kDt);
        ASSERT_EQ(world().Scenes().GetActiveScene()->Name(), "Lobby");
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language) ||
                    engine::Localization::CurrentLanguage() == language);
        StepFrames(2, kDt);
    }

    void CheckLayout(const std::string& where) {
        const engine::Rect safe = engine::Screen::SafeArea();
        const float width = engine::Screen::Width(), height = engine::Screen::Height();
        std::vector<std::pair<std::string, ScreenRect>> hud;
        for (const std::string& name : kHud) {
            std::optional<ScreenRect> r = testing_support::UiDrawnOnScreen(name);
            ASSERT_TRUE(r) << where << ": " << name;
            EXPECT_TRUE(r->Inside(safe.x, safe.y, safe.xMax(), safe.yMax()))
                << where << ": " << name << " at " << r->Describe();
            hud.emplace_back(name, *r);
        }
        for (size_t i = 0; i < hud.size(); ++i)
            for (size_t j = i + 1; j < hud.size(); ++j)
                EXPECT_FALSE(hud[i].second.Overlaps(hud[j].second))
                    << where << ": " << hud[i].first << " " << hud[i].second.Describe() << " overlaps "
                    << hud[j].first << " " << hud[j].second.Describe();

        // What the character draws through its idle loop, wearing each character in turn, and the car.
        std::optional<ScreenRect> character;
        auto* dataGame = ServiceLocator::Get<IDataGame>();
        const int characters = ServiceLocator::Get<IDataCharacter>()->GetTotalChar();
        ASSERT_GT(characters, 0);
        for (int id = 0; id < characters; ++id) {
            dataGame->SaveCurrentCharacter(id);
            for (int frame = 0; frame < kIdleFrames; ++frame) {
                StepFrames(1, kDt);
                std::optional<ScreenRect> pose = testing_support::UiSkeletonDrawnOnScreen("CharacterLobby");
                ASSERT_TRUE(pose) << where << ": character " << id;
                character = character ? character->Union(*pose) : *pose;
            }
        }
        dataGame->SaveCurrentCharacter(0);
        std::optional<ScreenRect> car = testing_support::UiDrawnOnScreen("Car");
        ASSERT_TRUE(car) << where;
        // On a squat screen the bottom banner takes more of the canvas: the beach scene stands above it.
        const float bannerTop = CanvasResolution::SquatBannerRoom() > 0 ? CanvasResolution::kBannerRoom : 0;
        for (const auto& [what, r] : {std::pair{"the character", *character}, std::pair{"the car", *car}}) {
            EXPECT_TRUE(r.Inside(0, bannerTop, width, height))
                << where << ": " << what << " at " << r.Describe() << ", the banner below " << bannerTop;
            for (const std::string& name : kButtons) {
                const std::optional<ScreenRect> button = testing_support::UiDrawnOnScreen(name);
                ASSERT_TRUE(button) << where << ": " << name;
                EXPECT_FALSE(button->Overlaps(r)) << where << ": " << name << " " << button->Describe()
                                                  << " covers " << what << " " << r.Describe();
            }
        }
    }

    // Every text the lobby draws reads at 12 device pixels or more.
    void CheckTextSizes(const std::string& where) {
        constexpr float kMinPixels = 12;
        for (engine::Text* text : DrawnTexts())
            EXPECT_GE(testing_support::DrawnPixelSize(*text), kMinPixels - 0.01f)
                << where << ": \"" << text->text << "\" (" << text->GetGameObject()->GetName() << ")";
    }
};

class LobbyLayoutTest : public LobbyLayoutFixture, public testing::WithParamInterface<LobbyShape> {
protected:
    LobbyLayoutTest() { CreateDisplay(GetParam().width, GetParam().height, GetParam().safe); }

    void Save() { KeepFrame("lobby_" + std::string(GetParam().name) + "_" + GetParam().language); }
};

TEST_P(LobbyLayoutTest, HudButtonsAndTheBeachSceneKeepApart) {
    EnterLobby(GetParam().language);
    if (HasFatalFailure()) return;
    Save();
    CheckLayout(GetParam().name);
    if (GetParam().width == 540 && GetParam().height == 540) CheckTextSizes(GetParam().name);
}

// A window resized from 9:16 to square lays the lobby out anew, and back at 9:16 it is as it was built.
class LobbyResizeTest : public LobbyLayoutFixture {
protected:
    LobbyResizeTest() { CreateDisplay(540, 960); }
};

TEST_F(LobbyResizeTest, ASquaredWindowLaysTheLobbyOutAnewAndBack) {
    EnterLobby("English");
    if (HasFatalFailure()) return;
    std::vector<ScreenRect> built;
    for (const std::string& name : kHud) built.push_back(*testing_support::UiDrawnOnScreen(name));

    engine::Screen::SetOutputSize(540, 540);
    StepFrames(2, kDt);
    CheckLayout("resized to 540 x 540");

    engine::Screen::SetOutputSize(540, 960);
    StepFrames(2, kDt);
    for (size_t i = 0; i < kHud.size(); ++i) {
        const ScreenRect now = *testing_support::UiDrawnOnScreen(kHud[i]);
        EXPECT_EQ(now.Describe(), built[i].Describe()) << kHud[i] << " back at 540 x 960";
    }
}

// 540 x 960 is 9:16; 540 x 1170 is 9:19.5, with a notch of 100 logical units at the top and a home bar of
// 60 at the bottom; 720 x 960 is 3:4; 540 x 540 and 1080 x 1080 are square.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LobbyLayoutTest,
    testing::Values(LobbyShape{"9x16", 540, 960, std::nullopt, "English"},
                    LobbyShape{"9x16", 540, 960, std::nullopt, "Vietnamese"},
                    LobbyShape{"9x19_5", 540, 1170, engine::Rect{0, 60, 1080, 2340 - 160}, "English"},
                    LobbyShape{"9x19_5", 540, 1170, engine::Rect{0, 60, 1080, 2340 - 160}, "Vietnamese"},
                    LobbyShape{"3x4", 720, 960, std::nullopt, "English"},
                    LobbyShape{"3x4", 720, 960, std::nullopt, "Vietnamese"},
                    LobbyShape{"1x1", 540, 540, std::nullopt, "English"},
                    LobbyShape{"1x1", 540, 540, std::nullopt, "Vietnamese"},
                    LobbyShape{"1x1_large", 1080, 1080, std::nullopt, "English"},
                    LobbyShape{"1x1_large", 1080, 1080, std::nullopt, "Vietnamese"}),
    [](const testing::TestParamInfo<LobbyShape>& shape) {
        return std::string(shape.param.name) + "_" + shape.param.language;
    });

}  // namespace
