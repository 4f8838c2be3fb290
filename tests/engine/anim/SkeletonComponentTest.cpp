// The skeleton components in a running world: the animation phase, its clocks, and drawing in the world
// and on a canvas with the software renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace engine::animtest {
namespace {

using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kRed;

class SkeletonComponentTest : public testing_support::WorldFixture {
protected:
    // The data is assigned after AddComponent, so the skeleton can only be built later, on first
    // use. Callers may ask for the animation state straight away, before a frame has run. The
    // returned pointer is valid only while its game object lives.
    SkeletonAnimation* CreateSkeleton(const std::string& name) {
        auto* skeleton = GameObject::Create(name)->AddComponent<SkeletonAnimation>();
        skeleton->skeletonDataAsset = data;
        return skeleton;
    }
    std::shared_ptr<const SkeletonData> data = TestSkeleton();
};

TEST_F(SkeletonComponentTest, TheAnimationPhaseAdvancesActiveSkeletonsByScaledTimeAndTheirOwnScale) {
    SkeletonAnimation* normal = CreateSkeleton("Normal");
    SkeletonAnimation* fast = CreateSkeleton("Fast");
    SkeletonAnimation* hidden = CreateSkeleton("Hidden");
    fast->timeScale = 3;
    for (SkeletonAnimation* s : {normal, fast, hidden}) s->GetAnimationState()->SetAnimation(0, "wave", true);
    hidden->GetGameObject()->SetActive(false);
    // This frame is not counted. The two after it add 2 * 0.25 = 0.5 s to the normal skeleton and
    // three times that, 1.5 s, to the fast one. Track time is not wrapped at the wave's 1 s
    // length.
    StepFrames(1, 0.25f);  // the frame they were set in
    StepFrames(2, 0.25f);
    EXPECT_DOUBLE_EQ(normal->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.5);
    EXPECT_DOUBLE_EQ(fast->GetAnimationState()->GetCurrent(0)->TrackTime(), 1.5);
    EXPECT_DOUBLE_EQ(hidden->GetAnimationState()->GetCurrent(0)->TrackTime(), 0);
    EXPECT_FLOAT_EQ(normal->GetSkeleton()->FindBone("arm")->rotation, 90) << "posed in the same frame";

    Time::SetTimeScale(0);
    StepFrames(4, 0.25f);
    EXPECT_DOUBLE_EQ(normal->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.5) << "a pause stops it";
    // Two frames at half speed add 2 * 0.25 * 0.5 = 0.25 s to the 0.5 s kept through the pause.
    Time::SetTimeScale(0.5f);
    StepFrames(2, 0.25f);
    EXPECT_DOUBLE_EQ(normal->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.75);
}

TEST_F(SkeletonComponentTest, CallbacksRunInTheAnimationPhaseAndMayDestroyTheirSkeleton) {
    SkeletonAnimation* skeleton = CreateSkeleton("Hopper");
    std::vector<int64_t> frames;
    auto entry = skeleton->GetAnimationState()->SetAnimation(0, "hop", false);
    // The callback destroys the object whose animation state is calling it, so the phase has to
    // survive losing a skeleton in the middle of its own update.
    entry->onComplete = [&frames, skeleton](TrackEntry&) {
        frames.push_back(Time::FrameCount());
        Destroy(skeleton->GetGameObject());
    };
    StepFrames(1, 0.25f);
    // Taken after the uncounted frame. The hop lasts 0.5 s, so it completes two quarter-second
    // frames later, and the remaining two frames would reveal a second completion.
    const int64_t set = Time::FrameCount();
    StepFrames(4, 0.25f);
    EXPECT_EQ(frames, std::vector<int64_t>{set + 2});
    EXPECT_EQ(GameObject::Find("Hopper"), nullptr);
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(SkeletonComponentTest, WithoutDataItLogsOnceAndDoesNothing) {
    auto* skeleton = GameObject::Create("Empty")->AddComponent<SkeletonAnimation>();
    EXPECT_EQ(skeleton->GetSkeleton(), nullptr);
    EXPECT_EQ(skeleton->GetAnimationState(), nullptr);
    StepFrames(3);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Empty: no skeleton data"));
    int errors = 0;
    // The comparison adds 1 for each error line. Two getter calls and three frames must together
    // produce a single error.
    for (const LogLine& line : log().Lines()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
}

// Gives each drawing test solid sprites under the names the skeleton's attachments use, and a
// camera on a black background. A sampled pixel's colour then tells which slot, if any, covers it.
class SkeletonDrawTest : public rendertest::RenderFixture {
protected:
    SkeletonDrawTest() {
        rendertest::SolidSprite("test/body", kRed, 100);
        rendertest::SolidSprite("test/red_fist", kBlue, 20);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        Camera* camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 5;  // 192 logical pixels per world unit
        camera->backgroundColor = {0, 0, 0, 1};
    }
    std::shared_ptr<const SkeletonData> data = TestSkeleton();
};

// The body is 100 drawing pixels, one world unit; the 20-pixel fist rides the hand, 30 pixels right of the
// root, and a quarter turn about the arm's joint once the wave is at its height.
TEST_F(SkeletonDrawTest, TheWorldSkeletonDrawsItsSlotsAtTheirBones) {
    auto* skeleton = GameObject::Create("Skeleton")->AddComponent<SkeletonAnimation>();
    skeleton->skeletonDataAsset = data;
    // The blue fist belongs to the red skin, so it must be chosen before the first frame is drawn.
    skeleton->GetSkeleton()->SetSkin("red");
    const Vector2 center{540, 960};
    constexpr float kUnit = 192;
    PixelBuffer frame = Frame();
    // In units from the root, the body covers -0.5 to 0.5 and the fist 0.2 to 0.4. So 0.3 to the
    // right is blue because the hand's slot draws over the body, the same distance to the left is
    // red, and 0.7 is past both.
    EXPECT_PIXEL(frame, center, kRed);
    EXPECT_PIXEL(frame, (center + Vector2{0.3f * kUnit, 0}), kBlue);
    EXPECT_PIXEL(frame, (center + Vector2{-0.3f * kUnit, 0}), kRed);
    EXPECT_PIXEL(frame, (center + Vector2{0.7f * kUnit, 0}), kBlack);

    skeleton->GetAnimationState()->SetAnimation(0, "wave", false);
    StepFrames(1, 0.5f);
    // The first step is not counted, so the second brings the wave to 0.5 s. The place where the
    // fist was shows the body again.
    StepFrames(1, 0.5f);  // the arm at 90: the hand at (10, 20) px
    frame = Frame();
    EXPECT_PIXEL(frame, (center + Vector2{0.1f * kUnit, 0.2f * kUnit}), kBlue);
    EXPECT_PIXEL(frame, (center + Vector2{0.3f * kUnit, 0}), kRed);
}

TEST_F(SkeletonDrawTest, TheCanvasSkeletonDrawsAtItsPivotInCanvasUnits) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    RectTransform* rect = UiBuilder::CreateRect("Skeleton", canvas->GetTransform(), {10, 10});
    UiBuilder::Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0});
    auto* graphic = rect->GetGameObject()->AddComponent<SkeletonGraphic>();
    graphic->skeletonDataAsset = data;
    graphic->color = {1, 1, 1, 1};
    // The rect is anchored at the canvas centre (540, 960) and moved 200 to the right.
    const Vector2 pivot{740, 960};
    PixelBuffer frame = Frame();
    // The 100-pixel body reaches 50 canvas units each way from the pivot, so 40 is inside and 60
    // outside. The rect is only 10 by 10, so this also shows that the drawing is neither clipped
    // nor scaled to it. Sampling on the left avoids the hand's side.
    EXPECT_PIXEL(frame, (pivot + Vector2{-40, 0}), kRed);
    EXPECT_PIXEL(frame, (pivot + Vector2{-40, 40}), kRed);
    EXPECT_PIXEL(frame, (pivot + Vector2{0, 60}), kBlack);
    EXPECT_FALSE(graphic->raycastTarget);

    // The graphic's colour multiplies into its slots, so zero alpha hides the whole skeleton.
    graphic->color = {1, 1, 1, 0};
    frame = Frame();
    EXPECT_PIXEL(frame, (pivot + Vector2{-40, 0}), kBlack);
}

}  // namespace
}  // namespace engine::animtest
