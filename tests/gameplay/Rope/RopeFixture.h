/*
 * Sets up the global services first and then the objects that look them up, and gives the tests a
 * cast helper and short readers for the line and the HUD. The services, store and clock are
 * members registered by address, so the destructor must take the world down before it unhooks
 * them. The current rod and map saved in dataGame choose the records in rods and maps, and landed
 * counts the landing callbacks.
 */
#pragma once
// Shared by the line tests: a rope made from its template with the HUD panel wired, a rod tip and a water
// point, the game-state service on a memory store, and stand-ins for the rod, map and sound services.
#include <string>
#include <vector>

#include "data/Services/DataGame.h"
#include "data/Services/IDataMap.h"
#include "data/Services/IDataRod.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/Rope/Rope.h"
#include "gameplay/Rope/RopeVeiw.h"
#include "gameplay/Rope/UiRopeVeiw.h"
#include "support/FakeDataMap.h"
#include "support/FakeDataRod.h"
#include "support/FakeSound.h"
#include "support/WorldFixture.h"

namespace rope_test {

// A power of two, so frame times add up without rounding: 0.25 s is exactly 16 frames.
inline constexpr float kDt = 1.0f / 64.0f;

inline DataRodConfig Rod(int id, float lineLength) {
    DataRodConfig rod;
    rod.rodId = id;
    rod.FishingLineLength = lineLength;
    return rod;
}

inline DataMapConfig Map(int id, TypeDirectionMap direction) {
    DataMapConfig map;
    map.mapId = id;
    map.directionMap = direction;
    return map;
}

class RopeFixture : public testing_support::WorldFixture {
protected:
    RopeFixture() {
        ServiceLocator::ClearAll();
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&clock);
        // Rod 1 has a line of 1, short enough for a test to run past it; rod 0 has the length of 5
        // that the bar is usually measured against.
        rods.rods = {Rod(0, 5.0f), Rod(1, 1.0f)};
        maps.maps = {Map(0, TypeDirectionMap::RightWater), Map(1, TypeDirectionMap::LeftWater)};
        maps.allUnlocked = true;
        ServiceLocator::Register<IDataGame>(&dataGame);
        ServiceLocator::Register<IDataRod>(&rods);
        ServiceLocator::Register<IDataMap>(&maps);
        ServiceLocator::Register<ISoundService>(&sound);

        tip = engine::GameObject::Create("RodTip")->GetTransform();
        tip->SetPosition({0, 1, 0});
        water = engine::GameObject::Create("FishingWaterPos")->GetTransform();
        water->SetPosition({3, -1, 0});

        panel = UiRopeVeiw::CreateTemplate()->Instantiate<UiRopeVeiw>();
        rope = Rope::CreateTemplate()->Instantiate<Rope>();
        // The panel and the rope come from separate templates, so they are joined here, before the
        // first frame runs Start.
        rope->uiRopeVeiw = panel;
        view = rope->ropeVeiw.Get();
        StepFrames(1);  // Start: the view fetches the sound service
    }
    ~RopeFixture() override {
        // The world goes first, so that its objects can still reach the services while they are
        // destroyed.
        world_.reset();
        ServiceLocator::ClearAll();
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // Casts to the water point and steps until the line has landed.
    void CastAndLand() {
        rope->Init(tip);
        rope->OnStartFishing(water, 3.6f, [this] { ++landed; });
        // 16 frames, comfortably more than the flight of 0.15 s, so the callback has run when this
        // returns.
        StepSeconds(0.25, kDt);
    }

    engine::LineRenderer* Line() const { return view->lineRenderer.Get(); }
    // Point 1 is the moving end of the line; point 0 stays at the rod tip.
    engine::Vector3 End() const { return Line()->GetPosition(1); }
    std::string Shown() const { return panel->textLength->text; }
    float Bar() const { return panel->imgFillBar->FillAmount(); }

    engine::MemoryStore store;
    engine::ManualWallClock clock;
    DataGame dataGame;
    testing_support::FakeDataRod rods;
    testing_support::FakeDataMap maps;
    testing_support::FakeSound sound;
    engine::Transform* tip = nullptr;
    engine::Transform* water = nullptr;
    UiRopeVeiw* panel = nullptr;
    Rope* rope = nullptr;
    RopeVeiw* view = nullptr;
    int landed = 0;
};

}  // namespace rope_test
