/*
 * Checks that ApplyCanvasCamera switches a canvas to camera rendering, hands it the main camera
 * and passes on its sorting layer and order. MakeCanvas puts both components on one object, and
 * the tests inspect the canvas as soon as it returns, without stepping a frame. They cover a
 * tagged main camera, no camera at all, and a canvas that was never linked.
 */
#include "ui/Common/ApplyCanvasCamera.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/Common/UiCommonFixture.h"

using engine::Camera;
using engine::Canvas;
using engine::GameObject;
using engine::RenderMode;

namespace {

class ApplyCanvasCameraTest : public uitest::UiCommonFixture {
protected:
    Canvas* MakeCanvas(bool linkCanvas = true) {
        Canvas* canvas = nullptr;
        Build([&] {
            GameObject* object = CreateUi("HudCanvas");
            canvas = object->AddComponent<Canvas>();
            auto* apply = object->AddComponent<ApplyCanvasCamera>();
            // Left unlinked, the component logs an error even though a Canvas sits on the same
            // object: it does not look there for one.
            if (linkCanvas) apply->canvas = canvas;
            apply->sortingLayerName = "UI";
            apply->sortingLayerOrder = 7;
        });
        return canvas;
    }
};

TEST_F(ApplyCanvasCameraTest, RendersThroughTheMainCameraOnItsSortingLayer) {
    GameObject::Create("OtherCamera")->AddComponent<Camera>();  // first camera, but not the main one
    GameObject* mainObject = GameObject::Create("Main Camera");
    mainObject->SetTag("MainCamera");
    auto* mainCamera = mainObject->AddComponent<Camera>();

    Canvas* canvas = MakeCanvas();
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), mainCamera);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    EXPECT_EQ(canvas->sortingOrder, 7);
    EXPECT_EQ(canvas->EffectiveCamera(), mainCamera);
}

TEST_F(ApplyCanvasCameraTest, WithoutCameraItWarnsAndStillSwitchesMode) {
    Canvas* canvas = MakeCanvas();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "ApplyCanvasCamera: no main camera"));
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->sortingOrder, 7);

    // A camera made later is picked up through the canvas's main-camera fallback.
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // This camera has no MainCamera tag, so the fallback also accepts an untagged camera when it
    // is the only one.
    EXPECT_EQ(canvas->EffectiveCamera(), camera);
}

TEST_F(ApplyCanvasCameraTest, MissingCanvasIsLoggedAndNothingChanges) {
    Canvas* canvas = MakeCanvas(false);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "ApplyCanvasCamera: no canvas set on 'HudCanvas'"));
    // The canvas keeps its own defaults here; the order of 7 set on the component never reaches
    // it.
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->sortingOrder, 0);
}

}  // namespace
