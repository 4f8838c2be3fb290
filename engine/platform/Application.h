#pragma once
// App-wide settings the game asks of the device: frame rate, screen sleep, quitting.
namespace engine {

class Application {
public:
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // The desktop has no screen-dim timer; the setting is kept for what asks for it.
    static bool ScreenNeverSleeps() { return neverSleep_; }
    static void SetScreenNeverSleeps(bool neverSleep) { neverSleep_ = neverSleep; }
    static bool QuitRequested() { return quitRequested_; }
    static void Quit() { quitRequested_ = true; }
    static void ResetForTests() {
        targetFrameRate_ = -1;
        neverSleep_ = false;
        quitRequested_ = false;
    }

private:
    static inline int targetFrameRate_ = -1;  // -1: the platform default
    static inline bool neverSleep_ = false;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
