// The lobby's and the main game's HUD on the real scene builders, drawn headless at 9:16 and at 9:19.5
// with a notch and a home-bar inset: every panel lies on the screen and inside the safe area, and no
// panel covers the joystick, the fishing button, the interact and cut-line buttons or the skill column.
// The frames are saved as hud_<case>_<scene>.png (to $FISHING_SHOT_DIR when set, so they can be looked at).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Screen.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/Hud/ISkillBarTarget.h"
#include "support/GameScenesFixture.h"
#include "support/TempDir.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct LayoutCase {
    const char* name;
    int width, height;                 // output pixels
    std::optional<engine::Rect> safe;  // in logical units, y up
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

struct ScreenRect {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(float left, float bottom, float right, float top) const {
        constexpr float kSlack = 0.5f;
        return x0 >= left - kSlack && y0 >= bottom - kSlack && x1 <= right + kSlack && y1 <= top + kSlack;
    }
    std::string Describe() const {
        return "(" + std::to_string(x0) + ", " + std::to_string(y0) + ")-(" + std::to_string(x1) + ", " +
               std::to_string(y1) + ")";
    }
};

// Where an object's rect lies on the logical screen (y up), through its root canvas.
std::optional<ScreenRect> OnScreen(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) return std::nullopt;
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    engine::Canvas* root = nullptr;
    for (engine::Transform* t = object->GetTransform(); t; t = t->GetParent())
        if (auto* canvas = t->GetGameObject()->GetComponent<engine::Canvas>();
            canvas && canvas->IsRootCanvas())
            root = canvas;
    if (!rect || !root) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& c : corners) {
        engine::Vector2 p = root->WorldToScreen().Apply({c.x, c.y});
        r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    }
    return r;
}

class HudLayoutTest : public testing_support::GameScenesFixture,
                      public testing::WithParamInterface<LayoutCase> {
protected:
    HudLayoutTest() { CreateDisplay(GetParam().width, GetParam().height, GetParam().safe); }

    void Save(const std::string& scene) {
        StepFrames(1, kDt);
        const char* shotDir = std::getenv("FISHING_SHOT_DIR");
        const std::string path = ((shotDir && *shotDir ? std::filesystem::path(shotDir) : dir.Path()) /
                                  ("hud_" + std::string(GetParam().name) + "_" + scene + ".png"))
                                     .string();
        engine::ScreenCapture::CaptureScreenshot(path);
        StepFrames(1, kDt);
        EXPECT_TRUE(std::filesystem::exists(path));
    }

    // Every panel lies in the safe area; no panel covers a control.
    void CheckLayout(const std::vector<std::string>& panels, const std::vector<std::string>& controls) {
        const engine::Rect safe = engine::Screen::SafeArea();
        std::vector<std::pair<std::string, ScreenRect>> placed;
        for (const std::string& name : panels) {
            std::optional<ScreenRect> r = OnScreen(name);
            ASSERT_TRUE(r) << name;
            EXPECT_TRUE(r->Inside(safe.x, safe.y, safe.x + safe.width, safe.y + safe.height))
                << name << " at " << r->Describe();
            placed.emplace_back(name, *r);
        }
        for (const std::string& name : controls) {
            std::optional<ScreenRect> control = OnScreen(name);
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
    Save("lobby");
    CheckLayout({"UserInfoUI", "CurrencyUI", "SettingButton", "RemoveAdsButton", "UserShopButtonGroupUI"},
                {"PlayButton"});

    ServiceLocator::Get<IDataGame>()->SetCurrentMap(0);
    engine::Forget(ServiceLocator::Get<ISceneService>()->LoadSceneAsync(TypeScene::MainGame,
                                                                        TypeLoading::LobbyToInGame));
    StepSeconds(3.0, kDt);
    ASSERT_EQ(world().Scenes().GetActiveScene()->Name(), "MainGame");
    // Everything the fight shows at once: the skill column, the cut-line and interact buttons, the fish
    // panel.
    auto* hud = engine::GameObject::Find("GameplayManager")->GetComponent<GameplayManager>();
    dynamic_cast<ISkillBarTarget*>(hud->skillButtonController.Get())->ShowSkillBar(true);
    hud->brokeRopeButton->GetGameObject()->SetActive(true);
    hud->interactButton->GetGameObject()->SetActive(true);
    engine::GameObject::Find("UiFishVeiw")->SetActive(true);
    StepSeconds(0.5, kDt);
    Save("main_game");
    // The counters and the daily reward show while the player walks, and are hidden while fishing; the
    // line length and the settings button show throughout, the fish panel and the fight's buttons while
    // fishing. The settings button keeps clear of the fight's panels too (it pauses a fight).
    CheckLayout(
        {"UserInfoUI", "CurrencyUI", "UserShopButtonGroupUI", "DailyReward", "UiRopeVeiw", "SettingButton"},
        {"Joystick", "FishingButton", "FishingLabel", "InteractButton"});
    CheckLayout(
        {"UiFishVeiw", "UiRopeVeiw", "SettingButton"},
        {"Joystick", "FishingButton", "FishingLabel", "InteractButton", "BrokeRopeButton", "SkillBar"});
    CheckLayout({"UiFishVeiw", "UiRopeVeiw"}, {"SettingButton"});
}

// 540 x 960 is 9:16; 540 x 1170 is 9:19.5, with a notch of 100 logical units at the top and a home bar of
// 60 at the bottom.
INSTANTIATE_TEST_SUITE_P(Aspects, HudLayoutTest,
                         testing::Values(LayoutCase{"9x16", 540, 960, std::nullopt},
                                         LayoutCase{"9x19_5", 540, 1170,
                                                    engine::Rect{0, 60, 1080, 2340 - 160}}),
                         [](const testing::TestParamInfo<LayoutCase>& p) {
                             std::string name = p.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}  // namespace
