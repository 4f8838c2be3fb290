// The skill bar on the main-game HUD with the shipped skill records: hidden until a fish bites, then one
// button per unlocked skill in a column above the interact button, clear of the other buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../Skills/SkillFixture.h"
#include "engine/assets/Assets.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventBus/EventBus.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/Skills/ButtonSkill.h"
#include "gameplay/Skills/SkillButtonController.h"
#include "gameplay/World/MapWorldFixture.h"
#include "support/TempDir.h"

namespace hud_test {
namespace {

using world_test::kStep;

class SkillBarLookTest : public world_test::MapWorldFixtureOn<engine::rendertest::RenderFixture> {
protected:
    SkillBarLookTest() {
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");
        engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->orthographicSize = 9.6f;
        shipped.level = 20;
        ServiceLocator::Unregister<IDataCharacter>();
        ServiceLocator::Register<IDataCharacter>(&shipped);
        manager = GameplayManager::CreateTemplate()->Instantiate<GameplayManager>();
        manager->BindMap(map);
        StepFrames(1, kStep);
        bar = dynamic_cast<SkillButtonController*>(manager->skillButtonController.Get());
    }
    ~SkillBarLookTest() override { engine::Localization::Reset(); }

    skills_test::ShippedCharacters shipped;
    testing_support::TempDir dir;
    GameplayManager* manager = nullptr;
    SkillButtonController* bar = nullptr;
};

TEST_F(SkillBarLookTest, ABiteShowsTheUnlockedSkillsAboveTheCutLineButton) {
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());

    EventBus::Raise(GameEvent::OnFishBiteHook());
    StepFrames(2, kStep);
    ASSERT_TRUE(bar->GetGameObject()->ActiveSelf());
    ASSERT_EQ(bar->buttonSkills.size(), 3u);
    for (const auto& button : bar->buttonSkills) EXPECT_TRUE(button->GetGameObject()->ActiveSelf());

    // The column stays clear of the cut-line button below it.
    engine::Vector3 column[4];
    engine::Vector3 cutLine[4];
    engine::RectTransform::Of(bar->GetGameObject())->GetWorldCorners(column);
    engine::RectTransform::Of(manager->brokeRopeButton->GetGameObject())->GetWorldCorners(cutLine);
    EXPECT_GT(column[0].y, cutLine[1].y);  // bottom of the column above the top of the button

    const char* shotDir = std::getenv("FISHING_SHOT_DIR");
    const std::filesystem::path path =
        (shotDir && *shotDir ? std::filesystem::path(shotDir) : dir.Path()) / "hud_skill_bar.png";
    engine::ScreenCapture::CaptureScreenshot(path.string());
    StepFrames(1, kStep);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace hud_test
