// The fishing camera framing the water, drawn by the software renderer: the map built from its template,
// the director following the map's player, switched to the fishing camera. The frame is saved as a PNG (to
// $FISHING_SHOT_DIR when set, so it can be looked at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraFraming.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/VirtualCamera.h"
#include "gameplay/Camera/CameraViewController.h"
#include "gameplay/Fishing/FishingFixture.h"
#include "gameplay/SceneFlow/MapManager.h"

namespace camera_test {
namespace {

constexpr float kDt = 1.0f / 64.0f;

class FishingCameraLookTest : public fishing_test::FishingFixture {
protected:
    FishingCameraLookTest() { display = engine::Display::Create(world(), {.headless = true}); }
    ~FishingCameraLookTest() override {
        world_.reset();
        display.reset();
        engine::SortingLayers::Reset();
    }
    engine::VirtualCamera* Make(const char* name, engine::GameObject& root) {
        engine::GameObject* object = engine::GameObject::Create(name, root.GetTransform());
        object->SetActive(false);
        auto* vcam = object->AddComponent<engine::VirtualCamera>();
        vcam->orthographicSize = 9.6f;
        object->AddComponent<engine::CameraFraming>();
        return vcam;
    }
    std::unique_ptr<engine::Display> display;
};

TEST_F(FishingCameraLookTest, TheFishingCameraFramesTheWater) {
    engine::Camera* main = engine::Camera::Main();
    main->GetGameObject()->AddComponent<engine::CameraBrain>()->defaultBlend = 0.5f;
    CameraViewController* director = nullptr;
    {
        engine::World::ConstructionScope scope(world());
        engine::GameObject* root = engine::GameObject::Create("CameraViewController");
        director = root->AddComponent<CameraViewController>();
        director->defaultCam = Make("DefaultCam", *root);
        director->focusCam = Make("FishingCam", *root);
        director->focusSkillCam = Make("SkillCam", *root);
        director->focusOffsetX = 2.6f;  // the main game's
    }
    MapManager::CreateTemplate(maps.maps[0])->Instantiate();
    ASSERT_NE(director->targetFollower.Get(), nullptr);
    StepSeconds(0.5, kDt);
    const float playerX = director->targetFollower->Position().x;
    EXPECT_FLOAT_EQ(main->GetTransform()->Position().x, playerX);
    director->ChangeToFishingCamera();
    StepSeconds(1.0, kDt);
    EXPECT_FLOAT_EQ(main->GetTransform()->Position().x, playerX + 2.6f);  // the water is on the right
    engine::PixelBuffer frame;
    ASSERT_TRUE(display->ReadPixels(frame));
    const char* shotDir = std::getenv("FISHING_SHOT_DIR");
    const std::filesystem::path path =
        (shotDir && *shotDir ? std::filesystem::path(shotDir) : std::filesystem::temp_directory_path()) /
        "fishing_camera.png";
    EXPECT_TRUE(frame.SavePng(path.string()));
}

}  // namespace
}  // namespace camera_test
