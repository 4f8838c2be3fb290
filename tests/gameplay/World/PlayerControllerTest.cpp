#include "gameplay/World/PlayerController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "MapWorldFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "gameplay/World/FishingZone.h"

namespace world_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class PlayerControllerTest : public MapWorldFixture {
protected:
    // Runs `onArrival` at each arrival the avatar reports on the bus.
    void OnArrival(std::function<void()> onArrival) {
        EventBus::AddListener<GameEvent::OnPlayerReachedFishingSpot>(
            [onArrival = std::move(onArrival)](const GameEvent::OnPlayerReachedFishingSpot&) {
                onArrival();
            });
    }
};

// The map hands the avatar its spawn point and joystick: it stands there idle; the stick drives the body at
// moveSpeed times its input, turns the model only for a horizontal input, and walks the character.
TEST_F(PlayerControllerTest, TheAvatarStandsAtTheSpawnAndWalksWithTheJoystick) {
    EXPECT_TRUE(avatar->isInitDone);
    const engine::Vector3 spawn = map->GetPosSqawn()->Position();
    EXPECT_EQ(Where().x, spawn.x);
    EXPECT_EQ(Where().y, spawn.y);
    StepFrames(2, kStep);
    EXPECT_EQ(Animation(), "IdleInGame");

    Stick(1, 0);
    StepSeconds(0.5, kStep);
    EXPECT_NEAR(Velocity().x, 5.0f, 1e-4f);
    EXPECT_NEAR(Where().x, spawn.x + 2.5f, 0.11f);
    EXPECT_GT(Facing(), 0.0f);
    EXPECT_EQ(Animation(), "Move");

    Stick(-0.5f, 0);
    StepSeconds(0.25, kStep);
    EXPECT_NEAR(Velocity().x, -2.5f, 1e-4f);
    EXPECT_LT(Facing(), 0.0f);

    Stick(0, 1);  // purely vertical: no turn
    StepSeconds(0.25, kStep);
    EXPECT_NEAR(Velocity().y, 5.0f, 1e-4f);
    EXPECT_LT(Facing(), 0.0f);
    EXPECT_EQ(Animation(), "Move");

    Release();
    StepFrames(2, kStep);
    EXPECT_EQ(Velocity().x, 0.0f);
    EXPECT_EQ(Velocity().y, 0.0f);
    EXPECT_EQ(Animation(), "IdleInGame");
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// Walking into the fishing zone takes its spots; walking out keeps them and clears the flag.
TEST_F(PlayerControllerTest, EnteringAndLeavingTheFishingZone) {
    Teleport({-1.5f, 0, 0});  // on the shore at the pier's root
    ASSERT_FALSE(avatar->IsInFishingZone());
    Stick(1, 0);  // the water is on the right: the zone is the pier's deck over it
    for (int i = 0; i < 64 && !avatar->IsInFishingZone(); ++i) StepFrames(1, kStep);
    ASSERT_TRUE(avatar->IsInFishingZone());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Ready"));
    ASSERT_EQ(avatar->fishingTargets.size(), 1u);
    EXPECT_EQ(avatar->fishingTargets[0].Get(), Find("FishingZone/PosFishing_1"));

    Stick(-1, 0);
    for (int i = 0; i < 128 && avatar->IsInFishingZone(); ++i) StepFrames(1, kStep);
    EXPECT_FALSE(avatar->IsInFishingZone());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Waiting..."));
    EXPECT_EQ(avatar->fishingTargets.size(), 1u);
}

// Inside the zone the HUD's walk goes to the nearest spot; on arrival the avatar stops facing the water,
// reports the arrival, then casts and reports it; the controller waits for a bite once the line lands. Cast
// out frees the avatar for the joystick again.
TEST_F(PlayerControllerTest, TheWalkToTheNearestSpotEndsInACast) {
    Teleport({0.8f, 0.3f, 0});  // on the pier
    ASSERT_TRUE(avatar->IsInFishingZone());
    engine::GameObject* farther = engine::GameObject::Create("FartherSpot");
    farther->GetTransform()->SetPosition({4.6f, 6, 0});
    avatar->GetFishingTarget({farther->GetTransform(), Find("FishingZone/PosFishing_1")});
    Stick(-1, 0);  // the joystick is ignored during the walk
    int camera = 0;
    bool fishingOnArrival = true;
    OnArrival([&] {
        ++camera;
        fishingOnArrival = avatar->IsFishing();
    });
    avatar->MoveToFishing();
    EXPECT_EQ(avatar->targetTrs.Get(), Find("FishingZone/PosFishing_1"));  // the pier's spot is nearest
    EXPECT_TRUE(avatar->isMovingFishingPos);

    for (int i = 0; i < 64 && !avatar->hasReachedFishingTarget; ++i) StepFrames(1, kStep);
    ASSERT_TRUE(avatar->hasReachedFishingTarget);
    EXPECT_GT(Where().x, 2.0f);  // near the deck's end, still on it
    EXPECT_LT(Where().x, 3.4f);
    EXPECT_EQ(camera, 1);
    EXPECT_FALSE(fishingOnArrival);  // reported before the cast
    EXPECT_TRUE(avatar->IsFishing());
    EXPECT_GT(Facing(), 0.0f);  // toward the water on the right
    EXPECT_THAT(journal, Contains("OnPlayerFishing true"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Fishing"));
    EXPECT_EQ(Animation(), "StartFishing");
    StepFrames(4, kStep);
    EXPECT_EQ(Velocity().x, 0.0f);
    EXPECT_EQ(camera, 1);  // at most once per walk

    auto* fishing = dynamic_cast<FishingController*>(map->fishingController.Get());
    ASSERT_NE(fishing, nullptr);
    for (int i = 0; i < 64 && fishing->stateFishing != StateFishing::Wait; ++i) StepFrames(1, kStep);
    EXPECT_EQ(fishing->stateFishing, StateFishing::Wait);
    world().Tasks().WaitForWorkers();

    avatar->CastOut();
    EXPECT_FALSE(avatar->IsFishing());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Not Fishing"));
    StepFrames(2, kStep);
    EXPECT_NEAR(Velocity().x, -5.0f, 1e-4f);
}

// Two spots at the same distance: the earlier one in the list wins.
TEST_F(PlayerControllerTest, ATieGoesToTheEarlierSpot) {
    Teleport({-2.0f, 1.0f, 0});
    engine::GameObject* below = engine::GameObject::Create("SpotBelow");
    below->GetTransform()->SetPosition({-2.0f, -0.5f, 0});
    engine::GameObject* above = engine::GameObject::Create("SpotAbove");
    above->GetTransform()->SetPosition({-2.0f, 2.5f, 0});  // as far as the one below
    avatar->GetFishingTarget({below->GetTransform(), above->GetTransform()});
    avatar->MoveToFishing();
    EXPECT_EQ(avatar->targetTrs.Get(), below->GetTransform());
    avatar->CastOut();
    avatar->GetFishingTarget({above->GetTransform(), below->GetTransform()});
    avatar->MoveToFishing();
    EXPECT_EQ(avatar->targetTrs.Get(), above->GetTransform());
}

// A walk that ends outside any zone still arrives and reports it, but casts nothing: it frees the avatar
// for the joystick and tells the HUD that no fishing began. A listener that casts out on the arrival stops
// the cast there.
TEST_F(PlayerControllerTest, AWalkOutsideTheZoneOrCancelledOnArrivalCastsNothing) {
    engine::GameObject* far = engine::GameObject::Create("FarSpot");
    far->GetTransform()->SetPosition({-9, -5.5f, 0});
    avatar->GetFishingTarget({far->GetTransform()});
    int camera = 0;
    OnArrival([&camera] { ++camera; });
    avatar->MoveToFishing();
    for (int i = 0; i < 128 && avatar->isMovingFishingPos; ++i) StepFrames(1, kStep);
    EXPECT_EQ(camera, 1);
    EXPECT_FALSE(avatar->IsFishing());
    EXPECT_FALSE(avatar->isMovingFishingPos);
    EXPECT_THAT(journal, Not(Contains("OnPlayerFishing true")));
    EXPECT_THAT(journal, Contains("OnPlayerFishing false"));
    Stick(1, 0);
    StepFrames(2, kStep);
    EXPECT_NEAR(Velocity().x, 5.0f, 1e-4f);  // the joystick drives it again
    Release();

    journal.clear();
    Teleport({1.0f, 0, 0});
    ASSERT_TRUE(avatar->IsInFishingZone());
    OnArrival([this] { avatar->CastOut(); });
    avatar->MoveToFishing();
    StepFrames(2, kStep);
    EXPECT_FALSE(avatar->IsFishing());
    EXPECT_THAT(journal, Not(Contains("OnPlayerFishing true")));
}

// Overlapping zones: the avatar is inside until it has left every zone it entered, whatever the order;
// a zone it never entered leaving changes nothing, and the respawn forgets them all.
TEST_F(PlayerControllerTest, OverlappingZonesCountUntilTheLastIsLeft) {
    auto zone = [](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetTag("FishingZone");
        object->GetTransform()->SetPosition({50, 50, 0});  // far from the avatar: only the calls count
        auto* area = object->AddComponent<engine::BoxCollider2D>();
        area->isTrigger = true;
        engine::GameObject* spot =
            engine::GameObject::Create(std::string(name) + "Spot", object->GetTransform());
        object->AddComponent<FishingZone>()->posFishing = {spot->GetTransform()};
        return area;
    };
    engine::BoxCollider2D* a = zone("ZoneA");
    engine::BoxCollider2D* b = zone("ZoneB");
    engine::BoxCollider2D* c = zone("ZoneC");
    avatar->OnTriggerEnter2D(a);
    avatar->OnTriggerEnter2D(b);
    avatar->OnTriggerExit2D(a);
    EXPECT_TRUE(avatar->IsInFishingZone());
    EXPECT_EQ(avatar->fishingTargets[0].Get(), b->GetTransform()->GetChild(0));  // the last zone entered
    avatar->OnTriggerExit2D(c);
    EXPECT_TRUE(avatar->IsInFishingZone());
    avatar->OnTriggerEnter2D(b);  // a repeated enter counts once
    avatar->OnTriggerExit2D(b);
    EXPECT_FALSE(avatar->IsInFishingZone());

    avatar->OnTriggerEnter2D(a);
    avatar->OnTriggerEnter2D(c);
    engine::Destroy(c->GetGameObject());
    StepFrames(1, kStep);
    avatar->OnTriggerExit2D(a);
    EXPECT_FALSE(avatar->IsInFishingZone());  // the destroyed zone holds nothing
}

// Walking into the water: the avatar dies (stops, effect, sound, event), blinks 5 times, and 0.5 s of real
// time later stands at the spawn, out of every zone, alive.
TEST_F(PlayerControllerTest, DeathInTheWaterRespawnsAtTheSpawnPoint) {
    Teleport({-0.5f, -3.5f, 0});
    Stick(1, 0);
    for (int i = 0; i < 64 && !avatar->isDead; ++i) StepFrames(1, kStep);
    ASSERT_TRUE(avatar->isDead);
    Release();
    EXPECT_THAT(journal, Contains("OnPlayerDead"));
    EXPECT_THAT(journal, Contains("PlaySFX Sfx_Char_Nga_Xuong_Nuoc once"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Die"));
    EXPECT_TRUE(avatar->deadVFX->ActiveSelf());
    EXPECT_FALSE(avatar->model->ActiveSelf());  // the blink's first hide
    EXPECT_EQ(Velocity().x, 0.0f);
    const float deathX = Where().x;
    EXPECT_GT(deathX, 0.0f);

    StepSeconds(0.4375, kStep);
    EXPECT_THAT(journal, Not(Contains("OnPlayerRespawn")));
    EXPECT_EQ(Where().x, deathX);
    StepSeconds(0.0625, kStep);
    EXPECT_THAT(journal, Contains("OnPlayerRespawn"));
    EXPECT_FALSE(avatar->isDead);
    EXPECT_FALSE(avatar->deadVFX->ActiveSelf());
    EXPECT_EQ(Where().x, map->GetPosSqawn()->Position().x);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Info, "Blinkingggg"));
    StepSeconds(0.75, kStep);  // ten waits of 0.1 s, each rounded up to whole frames
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Blinkingggg"));
    EXPECT_TRUE(avatar->model->ActiveSelf());
}

// Paused (time scale 0), a death still respawns after 0.5 s of real time, while the blink waits.
TEST_F(PlayerControllerTest, APausedDeathRespawnsOnRealTime) {
    Teleport({3.0f, -3.0f, 0});  // in the water beside the pier
    ASSERT_TRUE(avatar->isDead);
    engine::Time::SetTimeScale(0);
    StepSeconds(0.5, kStep);
    EXPECT_FALSE(avatar->isDead);
    EXPECT_THAT(journal, Contains("OnPlayerRespawn"));
    EXPECT_FALSE(avatar->model->ActiveSelf());  // still in its first hide
    StepSeconds(2, kStep);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Info, "Blinkingggg"));
    engine::Time::SetTimeScale(1);
    StepSeconds(1.25, kStep);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Blinkingggg"));
}

// The dialog object: the avatar's arrival shows the bubble and offers the way back to the lobby, whose
// action loads the lobby with the in-game-to-lobby transition; leaving hides both.
TEST_F(PlayerControllerTest, TheDialogObjectOffersTheWayBackToTheLobby) {
    engine::Transform* bubble = Find("DialogObject/BubbleDialog");
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
    Teleport(Find("DialogObject")->Position());
    EXPECT_THAT(journal, ElementsAre("OnShowInteractedButton true action"));
    EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Something come"));

    ASSERT_TRUE(interact);
    interact();
    ASSERT_EQ(scenes.requests.size(), 1u);
    EXPECT_EQ(scenes.requests[0].scene, TypeScene::Lobby);
    EXPECT_EQ(scenes.requests[0].loading, TypeLoading::InGameToLobby);
    EXPECT_FALSE(scenes.requests[0].additive);

    journal.clear();
    Teleport(map->GetPosSqawn()->Position());
    EXPECT_THAT(journal, ElementsAre("OnShowInteractedButton false none"));
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Something out"));
}

// Before Init the avatar neither moves nor hears its triggers.
TEST(PlayerControllerNotReady, IgnoresTriggersAndInputBeforeInit) {
    PlayerController controller;
    EXPECT_FALSE(controller.isInitDone);
    controller.OnTriggerEnter2D(nullptr);
    EXPECT_FALSE(controller.IsInFishingZone());
}

}  // namespace
}  // namespace world_test
