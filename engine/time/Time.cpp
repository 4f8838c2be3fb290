#include "engine/time/Time.h"

#include "engine/core/World.h"

namespace engine {

namespace {
TimeState& State() { return World::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
double Time::Now() { return State().time; }
double Time::RealtimeSinceStartup() { return State().unscaledTime; }
int64_t Time::FrameCount() { return State().frameCount; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }

}  // namespace engine
