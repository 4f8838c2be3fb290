#include "gameplay/World/NPCController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MapWorldFixture.h"

namespace world_test {
namespace {

class NPCControllerTest : public MapWorldFixture {
protected:
    NPCControllerTest() {
        companion = Find("Characters/NPCChar")->GetGameObject()->GetComponent<NPCController>();
        body = companion->rb.Get();
    }
    // Puts the avatar `distance` to the right of the companion and steps one physics step.
    void AvatarAt(float distance) {
        const engine::Vector3 c = companion->GetTransform()->Position();
        avatar->GetTransform()->SetPosition({c.x + distance, c.y, 0});
        StepFrames(2, kStep);
    }
    NPCController* companion = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

// Beyond 2.2 units the companion walks at 3 units a second toward the avatar's position plus the offset and
// faces its way; between 1.8 and 2.2 it keeps its velocity; nearer than 1.8 it stops and stands.
TEST_F(NPCControllerTest, FollowsWithABandWhereItKeepsItsVelocity) {
    AvatarAt(4);
    EXPECT_NEAR(body->Velocity().Magnitude(), 3.0f, 1e-4f);
    EXPECT_GT(body->Velocity().x, 0.0f);
    EXPECT_GT(companion->GetTransform()->LocalScale().x, 0.0f);

    AvatarAt(2.0f);
    EXPECT_NEAR(body->Velocity().Magnitude(), 3.0f, 1e-4f);  // in the band: unchanged

    AvatarAt(1.5f);
    EXPECT_EQ(body->Velocity().x, 0.0f);
    AvatarAt(2.0f);
    EXPECT_EQ(body->Velocity().x, 0.0f);  // in the band again: still standing

    AvatarAt(-4);
    EXPECT_LT(body->Velocity().x, 0.0f);
    EXPECT_LT(companion->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_NEAR(std::fabs(companion->GetTransform()->LocalScale().x),
                std::fabs(companion->modelTrs->LocalScale().x), 1e-6f);
}

}  // namespace
}  // namespace world_test
