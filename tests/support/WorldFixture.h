#pragma once
// Shared test fixture: a headless world with a manual frame clock, a memory store, a captured log,
// a manual wall clock and a fixed seed. Steps frames with exact deltas.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace testing_support {

class WorldFixture : public ::testing::Test {
protected:
    WorldFixture();
    ~WorldFixture() override;

    void StepFrames(int frames, float dt = 1.0f / 64.0f);
    // Steps whole frames of `dt` until at least `seconds` of real time have passed.
    void StepSeconds(double seconds, float dt = 1.0f / 64.0f);

    engine::World& world() { return *world_; }
    engine::CaptureSink& log() { return *log_; }

    std::shared_ptr<engine::CaptureSink> log_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
