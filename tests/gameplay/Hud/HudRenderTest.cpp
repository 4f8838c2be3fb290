/*
 * Plays one fishing fight on the map through injected pointer events and saves screenshots of the
 * HUD in English and Vietnamese on the way. The fixture binds a HUD instance to the map, and the
 * test advances the game in fixed steps between inputs. Each stage needs the one before it: cast,
 * bite, reel-in, then the hold. Colour is checked only on the idle frame; the saved images are
 * only checked to exist.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Button.h"
#include "framework/CustomUIButton/CustomUIButton.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/World/MapWorldFixture.h"
#include "support/TempDir.h"

namespace hud_test {
namespace {

using world_test::kStep;

// Serves both as the pointer position for casting and pulling and, moved by 120 in y to (860,
// 520), as the pixel sampled for the button's colour.
constexpr engine::Vector2 kFishingButton{860, 400};

// The HUD drawn over the map through a real fight: the button held through the hold seam pulls the fish.
class HudRenderTest : public world_test::MapWorldFixtureOn<engine::rendertest::RenderFixture> {
protected:
    HudRenderTest() {
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");
        engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->orthographicSize = 9.6f;
        manager = GameplayManager::CreateTemplate()->Instantiate<GameplayManager>();
        manager->BindMap(map);
        StepFrames(1, kStep);
    }
    ~HudRenderTest() override { engine::Localization::Reset(); }
    std::filesystem::path Shot(const std::string& name) {
        const char* shotDir = std::getenv("FISHING_SHOT_DIR");
        // An unset or empty variable falls back to the fixture's own TempDir.
        const std::filesystem::path path =
            (shotDir && *shotDir ? std::filesystem::path(shotDir) : dir.Path()) / name;
        engine::ScreenCapture::CaptureScreenshot(path.string());
        // The capture is requested first and a frame runs after it, because callers look for the
        // file as soon as this returns.
        StepFrames(1, kStep);
        return path;
    }

    testing_support::TempDir dir;
    GameplayManager* manager = nullptr;
};

TEST_F(HudRenderTest, TheHudThroughAFightInBothLanguages) {
    const engine::PixelBuffer idle = Frame();
    // The fishing button is drawn over the sand, in its own blue.
    const engine::Rgba8 button = At(idle, {kFishingButton.x, kFishingButton.y + 120});
    EXPECT_GT(button.b, button.r) << engine::rendertest::Describe(button);
    EXPECT_TRUE(std::filesystem::exists(Shot("hud_castout_en.png")));

    Teleport({1.0f, 0, 0});  // on the pier
    engine::Input::InjectPointerDown(kFishingButton.x, kFishingButton.y);
    StepFrames(1, kStep);
    engine::Input::InjectPointerUp(kFishingButton.x, kFishingButton.y);
    StepFrames(1, kStep);
    auto* fishing = dynamic_cast<FishingController*>(map->fishingController.Get());
    ASSERT_NE(fishing, nullptr);
    // Runs at most 512 steps and ends early at the bite, so a fish that never comes fails the
    // assertion below instead of hanging.
    for (int i = 0; i < 8 * 64 && !fishing->loadFishDone; ++i) StepFrames(1, kStep);
    world().Tasks().WaitForWorkers();
    ASSERT_TRUE(fishing->loadFishDone) << "no fish bit";
    for (int i = 0; i < 8 * 64 && manager->currentFisingState != FishingState::ReelIn; ++i)
        StepFrames(1, kStep);
    ASSERT_EQ(manager->currentFisingState, FishingState::ReelIn);
    EXPECT_TRUE(manager->brokeRopeButton->GetGameObject()->ActiveSelf());

    // This press stays down across both screenshots; the matching release comes only after the
    // second.
    engine::Input::InjectPointerDown(kFishingButton.x, kFishingButton.y);
    StepSeconds(0.75, kStep);
    ASSERT_TRUE(manager->fishingButton->IsHolding());
    EXPECT_TRUE(std::filesystem::exists(Shot("hud_reelin_en.png")));
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_TRUE(std::filesystem::exists(Shot("hud_reelin_vi.png")));
    engine::Input::InjectPointerUp(kFishingButton.x, kFishingButton.y);
    StepFrames(1, kStep);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace hud_test
