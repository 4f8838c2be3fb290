// One frame runs its phases in a fixed order that gameplay code relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/tween/Tweens.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

std::vector<std::string> journal;
// One fixed step of 0.02 s in every frame.
constexpr float kFrame = 0.02f;

class PhaseProbe : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Start() override { journal.push_back("Start"); }
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void Update() override {
        journal.push_back("Update");
        if (onUpdate) {
            auto call = std::move(onUpdate);
            call();
        }
    }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    void OnDestroy() override { journal.push_back("OnDestroy"); }
};

class FramePhaseTest : public testing_support::WorldFixture {
protected:
    FramePhaseTest() { journal.clear(); }
    void Hook(WorldHook hook, const char* name) {
        world().AddHook(hook, [name] { journal.push_back(name); });
    }
};

TEST_F(FramePhaseTest, PhasesRunInTheirDocumentedOrder) {
    Hook(WorldHook::Input, "Input");
    Hook(WorldHook::PhysicsStep, "PhysicsStep");
    Hook(WorldHook::Animation, "Animation");
    Hook(WorldHook::Cameras, "Cameras");
    Hook(WorldHook::Render, "Render");
    auto* probe = GameObject::Create("probe")->AddComponent<PhaseProbe>();
    StepFrames(1, 1.0f / 64);  // created last frame: Start comes in the next one
    journal.clear();

    probe->onUpdate = [probe] {
        StartRoutine(probe, [] {
            return []() -> Task<> {
                co_await NextFrame();
                journal.push_back("Task");
                co_await EndOfFrame();
                journal.push_back("EndOfFrame");
            }();
        });
        Tweens::DelayedCall(0, [] { journal.push_back("Tween"); });
    };
    StepFrames(1, kFrame);
    StepFrames(1, kFrame);
    probe->onUpdate = [probe] { engine::Destroy(probe->GetGameObject()); };
    StepFrames(1, kFrame);

    const std::vector<std::string> expected{
        // frame 1: the routine waits for the next frame; the delayed call is due at once
        "Input", "FixedUpdate", "PhysicsStep", "Update", "Tween", "Animation", "LateUpdate", "Cameras",
        "Render",
        // frame 2: the routine resumes after Update and then waits for the end of the frame
        "Input", "FixedUpdate", "PhysicsStep", "Update", "Task", "Animation", "LateUpdate", "Cameras",
        "Render", "EndOfFrame",
        // frame 3: a destroy asked for in Update happens at the end of the frame
        "Input", "FixedUpdate", "PhysicsStep", "Update", "Animation", "LateUpdate", "Cameras", "Render",
        "OnDestroy"};
    EXPECT_EQ(journal, expected);
}

TEST_F(FramePhaseTest, ANewComponentStartsInTheNextFrameAfterItsFixedSteps) {
    auto* probe = GameObject::Create("probe")->AddComponent<PhaseProbe>();
    probe->onUpdate = [] { GameObject::Create("late")->AddComponent<PhaseProbe>(); };
    StepFrames(1, kFrame);
    journal.clear();
    StepFrames(1, kFrame);
    // The first probe steps; the one made in its Update starts now, after the fixed steps it missed.
    EXPECT_EQ(journal, (std::vector<std::string>{"FixedUpdate", "Start", "Update", "Update", "LateUpdate",
                                                 "LateUpdate"}));
}

TEST_F(FramePhaseTest, TimeScaleZeroStopsFixedStepsButNotTheFrame) {
    GameObject::Create("probe")->AddComponent<PhaseProbe>();
    StepFrames(1, kFrame);
    journal.clear();
    world().GetTime().timeScale = 0;
    StepFrames(2, kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"Update", "LateUpdate", "Update", "LateUpdate"}));
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), kFrame);
}

}  // namespace
