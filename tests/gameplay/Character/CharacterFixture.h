/*
 * Puts the engine's globals into a known state around a test: the constructor empties the service
 * locator and event bus, makes the fixture's own store and clock current, loads the skeleton and
 * then subscribes the journal. dataGame and sound are only held here, so a test that needs them as
 * services registers them itself. The destructor undoes this in an order that matters.
 */
#pragma once
// Shared by the character tests: the shipped fisher skeleton, a journal of what the bus heard from the
// skeletal presentation, a recording sound service and a game state on a memory store.
#include <memory>
#include <string>
#include <vector>

#include "data/Services/DataGame.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/Assets.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/WallClock.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "support/FakeSound.h"
#include "support/WorldFixture.h"

namespace character_test {

// 1/64 is a power of two and exact in a float, so 64 steps add up to one second without rounding
// drift.
inline constexpr float kDt = 1.0f / 64.0f;
inline constexpr const char* kFisherAddress = "Assets/Characters/Fisher.skeleton";

using Journal = std::vector<std::string>;

class CharacterFixture : public testing_support::WorldFixture {
protected:
    CharacterFixture() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&clock);
        fisher = engine::Assets::LoadAssetNow<engine::SkeletonData>(kFisherAddress);
        EventBus::AddListener<GameEvent::OnEventSkill>(
            engine::Delegate<void(const GameEvent::OnEventSkill&)>([this](const GameEvent::OnEventSkill& e) {
                // Skill 1 of character 0 raising "hit" is logged as "OnEventSkill 0 1 hit".
                journal.push_back("OnEventSkill " + std::to_string(e.CharacterID) + " " +
                                  std::to_string(e.SkillID) + " " + e.NameEvent);
            }));
        EventBus::AddListener<GameEvent::OnCompleteSkill>(
            engine::Delegate<void(const GameEvent::OnCompleteSkill&)>(
                [this](const GameEvent::OnCompleteSkill& e) {
                    journal.push_back("OnCompleteSkill " + std::to_string(e.CharacterID) + " " +
                                      std::to_string(e.SkillID));
                }));
    }
    ~CharacterFixture() override {
        // The world belongs to the base class and would otherwise outlive the members below.
        // Resetting it first lets objects be torn down while the services, store and clock still
        // exist.
        world_.reset();
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // An action that writes `name` into the journal.
    engine::Action Note(std::string name) {
        return engine::Action([this, name] { journal.push_back(name); });
    }

    std::shared_ptr<engine::SkeletonData> fisher;
    Journal journal;
    engine::MemoryStore store;
    engine::ManualWallClock clock;
    DataGame dataGame;
    testing_support::FakeSound sound;
};

}  // namespace character_test
