// The lobby's and the main game's HUD on the real scene builders, drawn headless at 9:16, at 9:19.5 with a
// notch and a home-bar inset, and at 1:1, in both languages: in the lobby every panel lies inside the safe
// area and clear of the play button; in the main game, on a map with the water on either side, walking and
// in a fight, every panel and button lies inside the safe area and none overlaps another.
// The frames are saved as hud_<case>_<language>_<scene>.png (to $FISHING_SHOT_DIR when set, so they can be
// looked at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/Map/DataMapConfig.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Screen.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/World/PlayerController.h"
#include "scenes/HudPanels.h"
#include "support/GameScenesFixture.h"
#include "support/ScreenRects.h"
#include "support/TempDir.h"

namespace {

using testing_support::ScreenRect;
constexpr float kDt = 1.0f / 60.0f;

struct LayoutCase {
    const char* name;
    int width, height;                 // output pixels
    std::optional<engine::Rect> safe;  // in logical units, y up
    const char* language;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name << "_" << c.language;
}

// The main game's HUD while the player walks (by a giver), and while a fish is on the line: none overlaps
// another. The shop buttons' group holds the total-coin line.
const std::vector<std::string> kWalkHud = {"UserInfoUI",     "CurrencyUI", "FishingBuddyBtn", "FishingRodBtn",
                                           "FishingShopBtn", "WorthPanel", "UiRopeVeiw",      "DailyReward",
                                           "SettingButton",  "Joystick",   "FishingButton",   "FishingLabel",
                                           "InteractButton"};
const std::vector<std::string> kFightHud = {"UiFishVeiw",    "UiRopeVeiw",   "SettingButton",   "Joystick",
                                            "FishingButton", "FishingLabel", "BrokeRopeButton", "SkillBar"};

class HudLayoutTest : public testing_support::GameScenesFixture,
                      public testing::WithParamInterface<LayoutCase> {
protected:
    HudLayoutTest() { CreateDisplay(GetParam().width, GetParam().height, GetParam().safe); }

    void Save(const std::string& scene) {
        StepFrames(1, kDt);
        const char* shotDir = std::getenv("FISHING_SHOT_DIR");
        const std::string path =
            ((shotDir && *shotDir ? std::filesystem::path(shotDir) : dir.Path()) /
             ("hud_" + std::string(GetParam().name) + "_" + GetParam().language + "_" + scene + ".png"))
                .string();
        engine::ScreenCapture::CaptureScreenshot(path);
        StepFrames(1, kDt);
        EXPECT_TRUE(std::filesystem::exists(path));
    }

    // What each of `hud` draws lies in the safe area, and none overlaps another.
    void CheckApart(const std::vector<std::string>& hud, const std::string& where) {
        const engine::Rect safe = engine::Screen::SafeArea();
        std::vector<std::pair<std::string, ScreenRect>> drawn;
        for (const std::string& name : hud) {
            std::optional<ScreenRect> r = testing_support::UiDrawnOnScreen(name);
            ASSERT_TRUE(r) << where << ": " << name << " is not shown";
            EXPECT_TRUE(r->Inside(safe.x, safe.y, safe.xMax(), safe.yMax()))
                << where << ": " << name << " at " << r->Describe();
            drawn.emplace_back(name, *r);
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(drawn[i].second.Overlaps(drawn[j].second))
                    << where << ": " << drawn[i].first << " " << drawn[i].second.Describe() << " overlaps "
                    << drawn[j].first << " " << drawn[j].second.Describe();
    }

    // The player's info and the coin counter, side by side across the top, keep the HUD's margin between
    // them (the coin overhangs its counter's left end and swells as coins land on it).
    void CheckCountersApart(GameplayManager& hud) {
        std::optional<ScreenRect> info = testing_support::UiDrawnOnScreen("UserInfoUI");
        std::optional<ScreenRect> coins = testing_support::UiDrawnOnScreen("CurrencyUI");
        ASSERT_TRUE(info && coins);
        auto* scaler = hud.gameplayCanvas->GetGameObject()->GetComponent<engine::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        const float unit = scaler->ComputeScale({engine::Screen::Width(), engine::Screen::Height()});
        EXPECT_GE(coins->x0 - info->x1, HudPanelsBuilder::kMargin * unit)
            << "the player's info " << info->Describe() << " and the coin counter " << coins->Describe();
    }

    // Every panel lies in the safe area; no panel covers a control.
    void CheckLayout(const std::vector<std::string>& panels, const std::vector<std::string>& controls) {
        const engine::Rect safe = engine::Screen::SafeArea();
        std::vector<std::pair<std::string, ScreenRect>> placed;
        for (const std::string& name : panels) {
            std::optional<ScreenRect> r = testing_support::UiRectOnScreen(name);
            ASSERT_TRUE(r) << name;
            EXPECT_TRUE(r->Inside(safe.x, safe.y, safe.x + safe.width, safe.y + safe.height))
                << name << " at " << r->Describe();
            placed.emplace_back(name, *r);
        }
        for (const std::string& name : controls) {
            std::optional<ScreenRect> control = testing_support::UiRectOnScreen(name);
            ASSERT_TRUE(control) << name;
            EXPECT_TRUE(control->Inside(0, 0, engine::Screen::Width(), engine::Screen::Height()))
                << name << " at " << control->Describe();
            for (const auto& [panel, r] : placed)
                EXPECT_FALSE(r.Overlaps(*control))
                    << panel << " " << r.Describe() << " covers " << name << " " << control->Describe();
        }
    }

    testing_support::TempDir dir;
};

TEST_P(HudLayoutTest, PanelsStayInTheSafeAreaAndClearOfTheControls) {
    world().Scenes().LoadScene("Loading");
    StepSeconds(12.0, kDt);
    ASSERT_EQ(world().Scenes().GetActiveScene()->Name(), "Lobby");
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(GetParam().language) ||
                engine::Localization::CurrentLanguage() == GetParam().language);
    StepFrames(2, kDt);
    Save("lobby");
    CheckLayout({"UserInfoUI", "CurrencyUI", "SettingButton", "RemoveAdsButton", "UserShopButtonGroupUI"},
                {"PlayButton"});

    // A player who has caught a fish (the daily gift shows) and whose character has every skill (the skill
    // column is at its longest), on a map with the water on the left and one with it on the right.
    auto* dataGame = ServiceLocator::Get<IDataGame>();
    dataGame->MarkFirstTimeGetFish();
    ServiceLocator::Get<IDataCharacter>()->SetCurrentLevel(dataGame->LoadCurrentCharacter(), 20);
    for (int map : {0, 1}) {
        LoadMainGameOn(map);
        if (HasFatalFailure()) return;
        auto* hud = engine::GameObject::Find("GameplayManager")->GetComponent<GameplayManager>();
        // Walking, next to a giver: the counters, the shop buttons and the daily reward over the world.
        hud->interactButton->GetGameObject()->SetActive(true);
        StepFrames(2, kDt);
        Save("main_game_map" + std::to_string(map) + "_walking");
        CheckApart(kWalkHud, "map " + std::to_string(map) + " walking");
        CheckCountersApart(*hud);
        hud->interactButton->GetGameObject()->SetActive(false);

        // In a fight: the counters hidden, the fish panel, the skill column and the cut-line button shown.
        auto* player = engine::GameObject::Find("PlayerChar")->GetComponent<PlayerController>();
        const DataMapConfig* record = ServiceLocator::Get<IDataMap>()->GetMapConfig(map);
        const float water = record && record->directionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
        player->GetTransform()->SetPosition({water * 0.9f, 0, 0});
        StepFrames(15, kDt);
        ASSERT_TRUE(player->IsInFishingZone()) << "map " << map;
        hud->OnFishingClick();
        for (int i = 0; i < 900 && !testing_support::UiDrawnOnScreen("UiFishVeiw"); ++i) StepFrames(1, kDt);
        ASSERT_TRUE(testing_support::UiDrawnOnScreen("UiFishVeiw")) << "map " << map << ": no bite";
        StepSeconds(0.5, kDt);
        Save("main_game_map" + std::to_string(map) + "_fight");
        CheckApart(kFightHud, "map " + std::to_string(map) + " in a fight");
    }
}

// 540 x 960 is 9:16; 540 x 1170 is 9:19.5, with a notch of 100 logical units at the top and a home bar of
// 60 at the bottom; 540 x 540 is square.
INSTANTIATE_TEST_SUITE_P(
    Aspects, HudLayoutTest,
    testing::Values(LayoutCase{"9x16", 540, 960, std::nullopt, "English"},
                    LayoutCase{"9x16", 540, 960, std::nullopt, "Vietnamese"},
                    LayoutCase{"9x19_5", 540, 1170, engine::Rect{0, 60, 1080, 2340 - 160}, "English"},
                    LayoutCase{"9x19_5", 540, 1170, engine::Rect{0, 60, 1080, 2340 - 160}, "Vietnamese"},
                    LayoutCase{"1x1", 540, 540, std::nullopt, "English"},
                    LayoutCase{"1x1", 540, 540, std::nullopt, "Vietnamese"}),
    [](const testing::TestParamInfo<LayoutCase>& p) {
        return std::string(p.param.name) + "_" + p.param.language;
    });

}  // namespace
