// The avatar on a map as the software renderer draws it: walking with the joystick held, and fishing at a
// spot with a fish hooked on the line. The frames are saved as PNGs (to $FISHING_SHOT_DIR when set, so they
// can be looked at) and checked where the character stands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "MapWorldFixture.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "support/TempDir.h"

namespace world_test {
namespace {

using engine::rendertest::Describe;

class MapRenderTest : public MapWorldFixtureOn<engine::rendertest::RenderFixture> {
protected:
    MapRenderTest() {
        camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
        camera->orthographicSize = 9.6f;  // the main game's
    }
    std::filesystem::path ShotPath(const char* name) const {
        const char* shotDir = std::getenv("FISHING_SHOT_DIR");
        return (shotDir && *shotDir ? std::filesystem::path(shotDir) : dir.Path()) / name;
    }
    // The frame's pixel over a world point.
    engine::Rgba8 Pixel(const engine::PixelBuffer& frame, engine::Vector3 world) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return At(frame, {screen.x, screen.y});
    }
    bool IsSand(engine::Rgba8 c) const {
        const engine::Rgba8 sand = Pixel(empty, {-4.5f, -7.5f, 0});
        return engine::rendertest::Near(c, sand, 40);
    }

    testing_support::TempDir dir;
    engine::Camera* camera = nullptr;
    engine::PixelBuffer empty;
};

TEST_F(MapRenderTest, TheAvatarWalksAndFishesOnTheMap) {
    empty = Frame();
    Stick(0.8f, 0.45f);
    StepSeconds(0.4, kStep);
    const engine::PixelBuffer walking = Frame();
    const std::filesystem::path walkPath = ShotPath("avatar_walking.png");
    engine::ScreenCapture::CaptureScreenshot(walkPath.string());
    StepFrames(1, kStep);
    EXPECT_TRUE(std::filesystem::exists(walkPath));
    // The body over the avatar's hips is drawn, not the sand.
    const engine::Rgba8 body = Pixel(walking, Where() + engine::Vector3{0, 1.2f, 0});
    EXPECT_FALSE(IsSand(body)) << Describe(body);
    Release();

    // Onto the pier, the walk to the spot, the cast, the bite and a little fight.
    Teleport({1.0f, 0, 0});
    ASSERT_TRUE(avatar->IsInFishingZone());
    avatar->MoveToFishing();
    auto* fishing = dynamic_cast<FishingController*>(map->fishingController.Get());
    ASSERT_NE(fishing, nullptr);
    for (int i = 0; i < 8 * 64 && !fishing->loadFishDone; ++i) StepFrames(1, kStep);
    world().Tasks().WaitForWorkers();
    ASSERT_TRUE(fishing->loadFishDone) << "no fish bit";
    hud->holding = true;
    StepSeconds(0.25, kStep);
    hud->holding = false;
    const engine::PixelBuffer fishingFrame = Frame();
    const std::filesystem::path fishPath = ShotPath("avatar_fishing.png");
    engine::ScreenCapture::CaptureScreenshot(fishPath.string());
    StepFrames(1, kStep);
    EXPECT_TRUE(std::filesystem::exists(fishPath));
    EXPECT_TRUE(avatar->IsFishing());
    const engine::Rgba8 fisher = Pixel(fishingFrame, Where() + engine::Vector3{0, 1.2f, 0});
    EXPECT_FALSE(IsSand(fisher)) << Describe(fisher);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace world_test
