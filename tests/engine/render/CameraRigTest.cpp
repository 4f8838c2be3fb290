#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraFraming.h"
#include "engine/render/CameraImpulseSource.h"
#include "engine/render/VirtualCamera.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 64.0f;

class CameraRigTest : public testing_support::WorldFixture {
protected:
    CameraRigTest() {
        GameObject* object = GameObject::Create("Main Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        brain = object->AddComponent<CameraBrain>();
        brain->defaultBlend = 0.5f;
        target = GameObject::Create("Target")->GetTransform();
        target->SetPosition({2, 1, 0});
    }
    VirtualCamera* Make(const char* name, int priority, float size, Vector3 offset, bool active) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* vcam = object->AddComponent<VirtualCamera>();
        vcam->priority = priority;
        vcam->orthographicSize = size;
        vcam->Follow = target;
        object->AddComponent<CameraFraming>()->trackedObjectOffset = offset;
        object->SetActive(active);
        return vcam;
    }
    Vector3 At() const { return camera->GetTransform()->Position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    Transform* target = nullptr;
};

// The first camera cuts in; activating another blends centre and size over the default blend, eased, and the
// follow target's moves are tracked; deactivating the new one blends back to the one still live.
TEST_F(CameraRigTest, TheBrainBlendsToTheLiveCameraOfHighestPriority) {
    VirtualCamera* first = Make("First", 10, 8, {0, 0, 0}, true);
    StepFrames(1, kDt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
    EXPECT_FLOAT_EQ(At().x, 2);
    EXPECT_FLOAT_EQ(At().y, 1);
    EXPECT_FLOAT_EQ(At().z, -10);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);

    VirtualCamera* second = Make("Second", 10, 4, {4, 0, 0}, true);  // a tie goes to the later one
    StepFrames(1, kDt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    EXPECT_TRUE(brain->IsBlending());
    StepSeconds(0.25, kDt);
    EXPECT_GT(At().x, 2);
    EXPECT_LT(At().x, 6);
    EXPECT_GT(camera->orthographicSize, 4);
    StepSeconds(0.25, kDt);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(At().x, 6);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
    target->SetPosition({3, 1, 0});
    StepFrames(1, kDt);
    EXPECT_FLOAT_EQ(At().x, 7);

    VirtualCamera* low = Make("Low", 5, 2, {0, 0, 0}, true);
    StepFrames(1, kDt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);  // lower priority waits
    second->GetGameObject()->SetActive(false);
    StepSeconds(0.5 + kDt, kDt);
    EXPECT_EQ(brain->ActiveVirtualCamera(), first);
    EXPECT_FLOAT_EQ(At().x, 3);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
    (void)low;
}

// A camera without framing stays where its object is.
TEST_F(CameraRigTest, ACameraWithoutFramingHoldsItsOwnPlace) {
    GameObject* object = GameObject::Create("Fixed");
    object->GetTransform()->SetPosition({-3, 4, 0});
    auto* vcam = object->AddComponent<VirtualCamera>();
    vcam->Follow = target;
    StepFrames(1, kDt);
    EXPECT_FLOAT_EQ(At().x, -3);
    EXPECT_FLOAT_EQ(At().y, 4);
}

// An impulse shakes the view along its velocity and fades out over its duration, on scaled time.
TEST_F(CameraRigTest, AnImpulseShakesTheViewAndFades) {
    Make("Only", 10, 8, {0, 0, 0}, true);
    auto* source = GameObject::Create("Impulse")->AddComponent<CameraImpulseSource>();
    source->velocity = {0, -1};
    StepFrames(1, kDt);
    source->GenerateImpulse(1.5f);
    StepFrames(1, kDt);
    EXPECT_NE(At().y, 1);
    EXPECT_EQ(source->generated, 1);
    StepSeconds(source->duration + kDt, kDt);
    EXPECT_FLOAT_EQ(At().y, 1);
    EXPECT_EQ(source->RunningImpulses(Time::Now()), 0);
}

// A confined brain keeps the view (shaken too) inside its bounds: the follow target near an edge puts the
// view against that edge; a view larger than the bounds along an axis is centred on them there. The reference
// screen is 9:16, so a view of half-height 8 is 9 wide.
TEST_F(CameraRigTest, AConfinedViewStaysInsideTheBounds) {
    Make("Only", 10, 8, {0, 0, 0}, true);
    brain->confine = true;
    brain->bounds = Rect::MinMax(-10, -12, 20, 12);
    struct Case {
        Vector3 target;
        Vector2 view;
    };
    for (const Case& c :
         {Case{{2, 1, 0}, {2, 1}}, Case{{-9, 11, 0}, {-5.5f, 4}}, Case{{19, -11, 0}, {15.5f, -4}}}) {
        target->SetPosition(c.target);
        StepFrames(1, kDt);
        EXPECT_FLOAT_EQ(At().x, c.view.x) << c.target.x;
        EXPECT_FLOAT_EQ(At().y, c.view.y) << c.target.y;
    }
    auto* source = GameObject::Create("Impulse")->AddComponent<CameraImpulseSource>();
    source->velocity = {-1, 1};
    source->GenerateImpulse(1.5f);
    for (int i = 0; i < 8; ++i) {
        StepFrames(1, kDt);
        EXPECT_LE(At().x, 15.5f);
        EXPECT_GE(At().y, -4.0f);
    }
    brain->bounds = Rect::MinMax(-10, -6, 20, 6);  // lower than the view
    StepSeconds(source->duration + kDt, kDt);
    EXPECT_FLOAT_EQ(At().y, 0);
    EXPECT_FLOAT_EQ(At().x, 15.5f);
}

}  // namespace
}  // namespace engine
