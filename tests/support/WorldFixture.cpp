/*
 * Gives each test a new world with captured logging and a fixed random seed, and ticks it by exact
 * steps.
 */
#include "support/WorldFixture.h"

#include "engine/platform/Application.h"

namespace testing_support {

WorldFixture::WorldFixture() {
    log_ = std::make_shared<engine::CaptureSink>();
    engine::Log::AddSink(log_);
    engine::Random::Global().Seed(1234);
    engine::Application::ResetForTests();  // the network reachable whatever the machine has
    world_ = std::make_unique<engine::World>();
}

WorldFixture::~WorldFixture() {
    // The world goes first, while the sink still captures what its teardown logs.
    world_.reset();
    engine::Application::ResetForTests();
    engine::Log::RemoveSink(log_);
}

void WorldFixture::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world_->Tick(dt);
}

void WorldFixture::StepSeconds(double seconds, float dt) {
    double done = 0;
    // The tolerance absorbs summed rounding that could add a frame; 0.5 seconds at 0.125 takes 4.
    while (done + 1e-9 < seconds) {
        world_->Tick(dt);
        done += dt;
    }
}

}  // namespace testing_support
