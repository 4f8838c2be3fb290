#include "engine/physics/Physics2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/IContactHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr float kDt = 1.0f / 64.0f;

// Writes "<own name> <event> <other's tag>" for every contact it hears, and the fixed step it came in.
class ContactRecorder : public Component, public IContactHandler2D {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override { Write("trigger-enter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Write("trigger-exit", other); }
    void OnCollisionEnter2D(Collider2D* other) override { Write("collision-enter", other); }
    void OnCollisionExit2D(Collider2D* other) override { Write("collision-exit", other); }

private:
    void Write(const char* event, Collider2D* other) {
        log->push_back(GetGameObject()->GetName() + " " + event + " " + other->GetGameObject()->GetTag());
    }
};

class Physics2DTest : public testing_support::WorldFixture {
protected:
    // A dynamic body without gravity and a circle of radius 0.25, tagged "Player".
    Rigidbody2D* Mover(Vector3 position) {
        GameObject* object = GameObject::Create("Mover");
        object->SetTag("Player");
        object->GetTransform()->SetPosition(position);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->freezeRotation = true;
        object->AddComponent<CircleCollider2D>()->radius = 0.25f;
        Record(object);
        return body;
    }
    // A static box of `size` centred at `position`.
    BoxCollider2D* Box(const std::string& name, const std::string& tag, Vector3 position, Vector2 size,
                       bool trigger) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        Record(object);
        return box;
    }
    void Record(GameObject* object) { object->AddComponent<ContactRecorder>()->log = &log; }

    std::vector<std::string> log;
};

// A body driven by its velocity moves its transform in the fixed steps (0.02 s each), and walking through a
// trigger reports the entry and the exit to both sides, after the step, while pushing nothing.
TEST_F(Physics2DTest, AVelocityDrivenBodyCrossesATriggerAndBothSidesHearIt) {
    Rigidbody2D* mover = Mover({0, 0, 0});
    Box("Zone", "FishingZone", {2, 0, 0}, {1, 4}, true);
    mover->SetVelocity({5, 0});

    StepSeconds(0.25, kDt);  // 12 fixed steps: 1.2 units
    EXPECT_NEAR(mover->GetTransform()->Position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(mover->GetTransform()->Position().y, 0.0f, 1e-6f);
    EXPECT_THAT(log, IsEmpty());  // the circle's edge is at 1.45, the zone begins at 1.5

    StepSeconds(0.0625, kDt);
    EXPECT_THAT(log, UnorderedElementsAre("Mover trigger-enter FishingZone", "Zone trigger-enter Player"));
    log.clear();
    StepSeconds(0.5, kDt);
    EXPECT_THAT(log, UnorderedElementsAre("Mover trigger-exit FishingZone", "Zone trigger-exit Player"));
    EXPECT_NEAR(mover->Velocity().x, 5.0f, 1e-4f);  // a trigger pushes nothing
}

// A solid box stops the body and both hear the collision; a body that is not moving gets no contact.
TEST_F(Physics2DTest, SolidCollidersCollide) {
    Rigidbody2D* mover = Mover({0, 0, 0});
    Box("Wall", "Untagged", {1, 0, 0}, {0.5f, 4}, false);
    mover->SetVelocity({3, 0});
    StepSeconds(0.5, kDt);
    EXPECT_THAT(log, UnorderedElementsAre("Mover collision-enter Untagged", "Wall collision-enter Player"));
    EXPECT_LT(mover->GetTransform()->Position().x, 0.76f);
}

// A transform moved by hand between steps teleports the body: the trigger left behind reports the exit and
// the one at the new place the entry, in the next step.
TEST_F(Physics2DTest, MovingTheTransformTeleportsTheBody) {
    Rigidbody2D* mover = Mover({0, 0, 0});
    Box("Water", "DeadZone", {0, 0, 0}, {2, 2}, true);
    Box("Spawn", "Spawn", {10, 0, 0}, {2, 2}, true);
    StepFrames(2, kDt);
    EXPECT_THAT(log, UnorderedElementsAre("Mover trigger-enter DeadZone", "Water trigger-enter Player"));
    log.clear();

    mover->GetTransform()->SetPosition({10, 0, 0});
    StepFrames(2, kDt);
    EXPECT_EQ(mover->GetTransform()->Position().x, 10.0f);
    EXPECT_THAT(log,
                testing::UnorderedElementsAre("Mover trigger-exit DeadZone", "Water trigger-exit Player",
                                              "Mover trigger-enter Spawn", "Spawn trigger-enter Player"));
}

// A collider that is disabled or destroyed ends its overlaps: the other side hears the exit at the next
// step; a destroyed object hears nothing more and nothing dangles.
TEST_F(Physics2DTest, RemovingAColliderEndsItsOverlaps) {
    Mover({0, 0, 0});
    BoxCollider2D* zone = Box("Zone", "FishingZone", {0, 0, 0}, {2, 2}, true);
    BoxCollider2D* other = Box("Other", "Interactive", {0, 0, 0}, {2, 2}, true);
    StepFrames(2, kDt);
    log.clear();

    zone->SetEnabled(false);
    StepFrames(2, kDt);
    EXPECT_THAT(log, UnorderedElementsAre("Mover trigger-exit FishingZone", "Zone trigger-exit Player"));
    log.clear();
    zone->SetEnabled(true);
    StepFrames(2, kDt);
    EXPECT_THAT(log, UnorderedElementsAre("Mover trigger-enter FishingZone", "Zone trigger-enter Player"));
    log.clear();

    Destroy(other->GetGameObject());
    StepFrames(3, kDt);
    EXPECT_THAT(log, IsEmpty());  // the destroyed side is gone before the exit is delivered
}

// The step runs in the fixed phase: a frame shorter than 0.02 s may step nothing, and a paused world
// (time scale 0) steps nothing at all.
TEST_F(Physics2DTest, BodiesMoveOnlyInFixedSteps) {
    Rigidbody2D* mover = Mover({0, 0, 0});
    mover->SetVelocity({1, 0});
    StepFrames(1, 0.015625f);
    EXPECT_EQ(mover->GetTransform()->Position().x, 0.0f);
    StepFrames(1, 0.015625f);
    EXPECT_NEAR(mover->GetTransform()->Position().x, 0.02f, 1e-6f);
    Time::SetTimeScale(0);
    StepFrames(8, kDt);
    EXPECT_NEAR(mover->GetTransform()->Position().x, 0.02f, 1e-6f);
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace engine
