/*
 * Builds small physics and event scenes in a stepped engine world and checks what three world
 * components do in them. Each test creates its own objects, advances whole frames so that
 * contacts, start-up and destruction take effect, then reads the result. The event bus outlives a
 * single test, so the fixture empties it on both sides of each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "gameplay/World/FishingZone.h"
#include "gameplay/World/MapInfo.h"
#include "gameplay/World/TriggerCam.h"
#include "support/WorldFixture.h"

namespace world_test {
namespace {

using ::testing::ElementsAre;

class WorldObjectsTest : public testing_support::WorldFixture {
protected:
    WorldObjectsTest() { EventBus::ClearAll(); }
    ~WorldObjectsTest() override {
        // The world goes first: its components drop their own listeners as they are destroyed, and
        // the clear afterwards removes whatever a test left behind.
        world_.reset();
        EventBus::ClearAll();
    }
    // Makes a round body that stays where it is put, since its gravity is zero. The tag doubles as
    // the object's name and is what the trigger tells bodies apart by.
    engine::Rigidbody2D* Body(const std::string& tag, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->GetTransform()->SetPosition(at);
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        object->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
        return body;
    }
};

// The trigger's actions run for the avatar alone, on its entry and its exit.
TEST_F(WorldObjectsTest, TriggerCamRunsItsActionsForThePlayer) {
    engine::GameObject* area = engine::GameObject::Create("TriggerCam");
    auto* shape = area->AddComponent<engine::CircleCollider2D>();
    shape->isTrigger = true;
    shape->radius = 1;
    auto* trigger = area->AddComponent<TriggerCam>();
    std::vector<std::string> heard;
    trigger->onEnter.AddListener([&heard] { heard.push_back("enter"); });
    trigger->onExit.AddListener([&heard] { heard.push_back("exit"); });

    // Placed at the same spot as the player later, so only the tag can explain the silence.
    Body("Companion", {0, 0, 0});
    StepFrames(2);
    EXPECT_TRUE(heard.empty());
    engine::Rigidbody2D* player = Body("Player", {0, 0, 0});
    StepFrames(2);
    // Five units away clears the two radii, 1 + 0.3, so the overlap ends.
    player->GetTransform()->SetPosition({5, 0, 0});
    StepFrames(2);
    EXPECT_THAT(heard, ElementsAre("enter", "exit"));
    EXPECT_FALSE(trigger->isLive);
}

// The background darkens while a mutant fish is hooked and lightens when it is gone.
TEST_F(WorldObjectsTest, MapInfoDarkensTheBackgroundForAMutant) {
    engine::GameObject* root = engine::GameObject::Create("Map");
    auto* background = root->AddComponent<engine::SpriteRenderer>();
    auto* info = root->AddComponent<MapInfo>();
    info->background = background;
    // The component needs a frame to start listening before the event is raised.
    StepFrames(1);
    EventBus::Raise(GameEvent::OnMutantFishBite(true));
    EXPECT_EQ(background->color, (engine::Color{0, 0, 0, 1}));
    EventBus::Raise(GameEvent::OnMutantFishBite(false));
    EXPECT_EQ(background->color, (engine::Color{1, 1, 1, 1}));
    engine::Destroy(root);
    StepFrames(1);
    EXPECT_EQ(EventBus::ListenerCount<GameEvent::OnMutantFishBite>(), 0u);
}

// A zone lists its live spots in order.
TEST_F(WorldObjectsTest, AFishingZoneListsItsLiveSpots) {
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<FishingZone>();
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    zone->posFishing = {a->GetTransform(), b->GetTransform()};
    // The destroyed spot is not taken out of posFishing by hand; the zone has to skip it when it
    // builds the list.
    engine::Destroy(a);
    StepFrames(1);
    EXPECT_THAT(zone->GetListPosFishing(), ElementsAre(b->GetTransform()));
}

}  // namespace
}  // namespace world_test
