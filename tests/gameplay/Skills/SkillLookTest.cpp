// A skill in the fight, drawn by the software renderer: character 2's last skill over a hooked fish, its
// aura at the character's feet and the explosion its animation's event sets off over the water. The frame
// is saved as a PNG (to $FISHING_SHOT_DIR when set, so it can be looked at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "SkillFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SortingLayers.h"

namespace skills_test {
namespace {

class SkillLookTest : public SkillFixture {
protected:
    SkillLookTest() { display = engine::Display::Create(world(), {.headless = true}); }
    ~SkillLookTest() override {
        world_.reset();
        display.reset();
        engine::SortingLayers::Reset();
    }
    std::unique_ptr<engine::Display> display;
};

TEST_F(SkillLookTest, ASkillEffectShowsInTheFight) {
    engine::Camera* camera = engine::Camera::Main();
    camera->GetTransform()->SetPosition({2.5f, 1.2f, -10});
    camera->orthographicSize = 4;
    ASSERT_NE(HookAs(2), nullptr);
    StepSeconds(0.5, kStep);
    Use(2, 2);
    for (int i = 0; i < 64 && !EffectActive(fishing->particleSystemChar_2_Skill_2_explosition); ++i)
        StepFrames(1, kStep);
    StepFrames(8, kStep);
    ASSERT_TRUE(EffectActive(fishing->particleSystemChar_2_Skill_2_explosition));
    engine::PixelBuffer frame;
    ASSERT_TRUE(display->ReadPixels(frame));
    const char* shotDir = std::getenv("FISHING_SHOT_DIR");
    const std::filesystem::path path =
        (shotDir && *shotDir ? std::filesystem::path(shotDir) : std::filesystem::temp_directory_path()) /
        "skill_in_fight.png";
    EXPECT_TRUE(frame.SavePng(path.string()));
}

}  // namespace
}  // namespace skills_test
