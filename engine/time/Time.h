#pragma once
// Frame time of the running World: scaled and real deltas, time scale, frame count.
// Sums are kept in double so long runs do not drift.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct TimeState {
    float deltaTime = 0;          // scaled delta of this frame
    float unscaledDeltaTime = 0;  // real delta of this frame
    float timeScale = 1;
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start
    int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;  // scaled time covered by fixed steps
    bool inFixedStep = false;
    std::vector<std::string> pauseReasons;  // the pause holds in force, in the order they were taken
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Named pause holds, for callers that each pause for a reason of their own: while any reason holds, the
    // time scale is 0; releasing the last one sets it back to 1. Holding a reason twice or releasing one not
    // held changes nothing but the scale written.
    static void HoldPause(const std::string& reason, bool hold);
    static bool IsPausedBy(const std::string& reason);
    static bool IsPaused();
    static double Now();  // scaled time since start
    static double RealtimeSinceStartup();
    static int64_t FrameCount();
    static float FixedDeltaTime();
};

}  // namespace engine
