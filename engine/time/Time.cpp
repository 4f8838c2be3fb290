/*
 * Static access to the TimeState of the current World, fetched anew on each call, so the class
 * holds no state of its own. Nothing here advances time; the setters touch only the time scale and
 * the pause reasons.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
TimeState& State() {
    return World::Current().GetTime();
}
}  // namespace

// Code called from both frame and fixed updates gets the delta that fits the step it runs in.
float Time::DeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = scale < 0 ? 0 : scale;
}
void Time::HoldPause(const std::string& reason, bool hold) {
    std::vector<std::string>& reasons = State().pauseReasons;
    const auto it = std::find(reasons.begin(), reasons.end(), reason);
    if (hold && it == reasons.end()) reasons.push_back(reason);
    if (!hold && it != reasons.end()) reasons.erase(it);
    // Written on every call, so a scale of 0.5 set elsewhere is replaced by 1 even when a reason
    // that was not held is released and none remain.
    SetTimeScale(reasons.empty() ? 1.0f : 0.0f);
}
bool Time::IsPausedBy(const std::string& reason) {
    const std::vector<std::string>& reasons = State().pauseReasons;
    return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
}
bool Time::IsPaused() {
    return !State().pauseReasons.empty();
}
double Time::Now() {
    return State().time;
}
double Time::RealtimeSinceStartup() {
    return State().unscaledTime;
}
int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}

}  // namespace engine
