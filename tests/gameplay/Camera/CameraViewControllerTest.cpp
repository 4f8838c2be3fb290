#include "gameplay/Camera/CameraViewController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraFraming.h"
#include "engine/render/CameraImpulseSource.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "gameplay/Fishing/FishingFixture.h"
#include "gameplay/Skills/SkillFixture.h"

namespace camera_test {
namespace {

constexpr float kDt = 1.0f / 64.0f;
using engine::VirtualCamera;

// The director on the main camera's brain, with its three cameras, impulse source and focus effect, on a
// map whose water is on the right.
class CameraViewControllerTest : public fishing_test::FishingFixture {
protected:
    CameraViewControllerTest() {
        ServiceLocator::Register<IDataCharacter>(&shipped);
        engine::Camera* main = engine::Camera::Main();
        brain = main->GetGameObject()->AddComponent<engine::CameraBrain>();
        brain->defaultBlend = 0.5f;
        player = engine::GameObject::Create("Player")->GetTransform();
        engine::World::ConstructionScope scope(world());
        engine::GameObject* root = engine::GameObject::Create("CameraViewController");
        director = root->AddComponent<CameraViewController>();
        director->targetFollower = player;
        director->targetSkillCameraFollower = player;
        director->defaultCam = Make("DefaultCam", *root);
        director->focusCam = Make("FishingCam", *root);
        director->focusSkillCam = Make("SkillCam", *root);
        director->focusCam->GetTransform()->SetLocalPosition({1, 2, 0});
        source = engine::GameObject::Create("Impulse", root->GetTransform())
                     ->AddComponent<engine::CameraImpulseSource>();
        director->impulseSource = source;
        director->focusFX = engine::GameObject::Create("FocusFX", root->GetTransform());
    }
    void Wake() { StepFrames(1, kDt); }
    VirtualCamera* Make(const char* name, engine::GameObject& root) {
        engine::GameObject* object = engine::GameObject::Create(name, root.GetTransform());
        object->SetActive(false);
        auto* vcam = object->AddComponent<VirtualCamera>();
        vcam->orthographicSize = 9.6f;
        object->AddComponent<engine::CameraFraming>();
        return vcam;
    }
    VirtualCamera* Current() const { return director->currentCam.Get(); }
    bool Active(const engine::Ref<VirtualCamera>& vcam) const { return vcam->GetGameObject()->ActiveSelf(); }

    skills_test::ShippedCharacters shipped;
    engine::CameraBrain* brain = nullptr;
    engine::Transform* player = nullptr;
    CameraViewController* director = nullptr;
    engine::CameraImpulseSource* source = nullptr;
};

// At wake: the default camera is current and live, the cameras follow their targets, the fishing and skill
// cameras look 20 and 1.5 units toward the water, the blend time is logged and the focus effect is hidden.
TEST_F(CameraViewControllerTest, WakingSetsUpTheThreeCameras) {
    Wake();
    EXPECT_EQ(Current(), director->defaultCam.Get());
    EXPECT_TRUE(Active(director->defaultCam));
    EXPECT_FALSE(Active(director->focusCam));
    EXPECT_FALSE(Active(director->focusSkillCam));
    EXPECT_EQ(director->focusCam->Follow.Get(), player);
    EXPECT_EQ(director->focusSkillCam->LookAt.Get(), player);
    EXPECT_EQ(director->focusCam->GetComponent<engine::CameraFraming>()->trackedObjectOffset.x, 20);
    EXPECT_EQ(director->focusSkillCam->GetComponent<engine::CameraFraming>()->trackedObjectOffset.x, 1.5f);
    EXPECT_TRUE(log().Contains("Time duration ->>>> 0.5"));
    EXPECT_FALSE(director->focusFX->ActiveSelf());
    EXPECT_EQ(director->CamDuration(), 0.5f);
    EXPECT_EQ(director->TotalZoomDuration(), 1.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), director->defaultCam.Get());
}

// The fishing and skill cameras look below the avatar only on screens squat enough for the joystick's canvas
// to follow the width, where the joystick reaches the middle of the screen.
TEST_F(CameraViewControllerTest, OnSquatScreensTheFishingCamerasLookBelowTheAvatar) {
    struct Case {
        int width, height;
        float offsetY;
    };
    for (const Case c :
         {Case{1080, 1920, 0}, Case{1080, 2340, 0}, Case{1080, 1080, -2}, Case{1536, 2048, -2}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::Screen::SetOutputSize(c.width, c.height);
        {
            engine::World::ConstructionScope scope(world());
            auto* other = engine::GameObject::Create("Director")->AddComponent<CameraViewController>();
            other->targetFollower = player;
            other->targetSkillCameraFollower = player;
            other->focusCam = director->focusCam;
            other->focusSkillCam = director->focusSkillCam;
            other->focusSquatOffsetY = 2;
        }
        StepFrames(1, kDt);
        EXPECT_EQ(director->focusCam->GetComponent<engine::CameraFraming>()->trackedObjectOffset.y,
                  c.offsetY);
        EXPECT_EQ(director->focusSkillCam->GetComponent<engine::CameraFraming>()->trackedObjectOffset.y,
                  c.offsetY);
    }
    engine::Screen::ResetToReference();
}

// The zoom punch: the default camera's size goes to 10 in 0.25 s, holds 0.05 s and comes back in 0.25 s;
// then the fishing camera takes over. A second call with the fishing camera current does nothing.
TEST_F(CameraViewControllerTest, TheZoomPunchEndsOnTheFishingCamera) {
    Wake();
    director->SwitchDefaultToFishingCamera();
    StepSeconds(0.25, kDt);
    EXPECT_FLOAT_EQ(director->defaultCam->orthographicSize, 10);
    EXPECT_EQ(Current(), director->defaultCam.Get());
    StepSeconds(0.3, kDt);
    EXPECT_FLOAT_EQ(director->defaultCam->orthographicSize, 9.6f);
    StepFrames(2, kDt);
    EXPECT_EQ(Current(), director->focusCam.Get());
    EXPECT_FALSE(Active(director->defaultCam));
    director->SwitchDefaultToFishingCamera();
    StepSeconds(0.25, kDt);
    EXPECT_FLOAT_EQ(director->defaultCam->orthographicSize, 9.6f);
    EXPECT_EQ(Current(), director->focusCam.Get());
}

// Ending fishing during the punch cancels it: the fishing camera never comes, the default camera is back
// at its base size, and later punches, cut short or run out, end there too.
TEST_F(CameraViewControllerTest, EndingFishingDuringThePunchCancelsIt) {
    Wake();
    director->SwitchDefaultToFishingCamera();
    StepSeconds(0.125, kDt);
    director->ChangeToDefaultCamera();
    EXPECT_FLOAT_EQ(director->defaultCam->orthographicSize, 9.6f);
    StepSeconds(1.0, kDt);
    EXPECT_EQ(Current(), director->defaultCam.Get());
    EXPECT_FALSE(Active(director->focusCam));
    EXPECT_FLOAT_EQ(director->defaultCam->orthographicSize, 9.6f);

    director->SwitchDefaultToFishingCamera();
    StepSeconds(0.25, kDt);
    director->SwitchDefaultToFishingCamera();  // a second punch while the first holds its zoom
    StepSeconds(1.0, kDt);
    EXPECT_FLOAT_EQ(director->defaultCam->orthographicSize, 9.6f);
    EXPECT_EQ(Current(), director->focusCam.Get());
}

// Shakes: one impulse for Short, three over 0.6 s for Medium, five over 1 s for Long; a second shake
// restarts the count instead of adding to it.
TEST_F(CameraViewControllerTest, ShakesEmitTheirCountOfImpulses) {
    Wake();
    struct Case {
        TypeShakeScreen type;
        int count;
    };
    for (const Case c : {Case{TypeShakeScreen::Short, 1}, Case{TypeShakeScreen::Medium, 3},
                         Case{TypeShakeScreen::Long, 5}, Case{static_cast<TypeShakeScreen>(9), 1}}) {
        source->generated = 0;
        director->ShakeCurrentCamera(c.type);
        StepSeconds(0.2 * (c.count - 1) + 0.1, kDt);
        EXPECT_EQ(source->generated, c.count) << static_cast<int>(c.type);
        StepSeconds(1.0, kDt);
        EXPECT_EQ(source->generated, c.count) << static_cast<int>(c.type);
    }
    source->generated = 0;
    director->ShakeCurrentCamera(TypeShakeScreen::Long);
    StepSeconds(0.5, kDt);  // three so far
    director->ShakeCurrentCamera(TypeShakeScreen::Medium);
    StepSeconds(2.0, kDt);
    EXPECT_EQ(source->generated, 3 + 3);
}

// A skill longer than 1 s shows the skill camera for 1 s of real time (a pause does not hold it), then the
// fishing camera; a skill of 1 s keeps the skill camera until it completes.
TEST_F(CameraViewControllerTest, TheSkillCameraHoldsForASecondOfALongSkill) {
    Wake();
    EventBus::Raise(GameEvent::OnStartSkillUse(0, 0));  // 3 s
    EXPECT_EQ(Current(), director->focusSkillCam.Get());
    engine::Time::SetTimeScale(0);
    StepSeconds(1.0 + kDt, kDt);
    EXPECT_EQ(Current(), director->focusCam.Get());
    engine::Time::SetTimeScale(1);

    shipped.Skill(1, 1).timeSkill = 1;
    EventBus::Raise(GameEvent::OnStartSkillUse(1, 1));
    StepSeconds(2.0, kDt);
    EXPECT_EQ(Current(), director->focusSkillCam.Get());
    EventBus::Raise(GameEvent::OnCompleteSkill(1, 1));
    EXPECT_EQ(Current(), director->focusCam.Get());
}

// The mutant bite shows the focus effect above the fishing camera; the end of it hides it again.
TEST_F(CameraViewControllerTest, AMutantBiteShowsTheFocusEffect) {
    Wake();
    EventBus::Raise(GameEvent::OnMutantFishBite(true));
    EXPECT_TRUE(director->focusFX->ActiveSelf());
    const engine::Vector3 at = director->focusFX->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.y, 5);
    EXPECT_FLOAT_EQ(at.z, 5);
    EventBus::Raise(GameEvent::OnMutantFishBite(false));
    EXPECT_FALSE(director->focusFX->ActiveSelf());
}

// Developer keys: H the skill camera, J the fishing camera.
TEST_F(CameraViewControllerTest, KeysHAndJSwitchCameras) {
    Wake();
    engine::Input::Reset();
    engine::Input::Install(world());
    engine::Input::InjectKey("h", true);
    StepFrames(1, kDt);
    EXPECT_EQ(Current(), director->focusSkillCam.Get());
    engine::Input::InjectKey("h", false);
    engine::Input::InjectKey("j", true);
    StepFrames(1, kDt);
    EXPECT_EQ(Current(), director->focusCam.Get());
    engine::Input::InjectKey("j", false);
    StepFrames(1, kDt);
    engine::Input::Reset();
}

}  // namespace
}  // namespace camera_test
