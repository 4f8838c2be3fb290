#pragma once
// App-wide settings the game asks of the device: frame rate, screen sleep, quitting, the app's store
// identifier, opening an address, whether the network can be reached, and whether the app is in the
// background (paused) or the foreground.
#include <string>

#include "engine/core/Delegate.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    using PauseListener = Delegate<void(bool paused)>;

    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // The desktop has no screen-dim timer; the setting is kept for what asks for it.
    static bool ScreenNeverSleeps() { return neverSleep_; }
    static void SetScreenNeverSleeps(bool neverSleep) { neverSleep_ = neverSleep; }
    static bool QuitRequested() { return quitRequested_; }
    static void Quit() { quitRequested_ = true; }

    // The identifier the app is published under in the store.
    static const std::string& Identifier();
    // Desktop stand-in: logs "Application: OpenURL <url>"; no process is started and nothing is opened.
    static void OpenURL(const std::string& url);

    // What the operating system says: NotReachable when no network interface other than loopback is up,
    // else the local network; unless an answer is pinned (tests).
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    // Drops a pinned answer: the operating system's is used again (as at start-up).
    static void UseDeviceReachability();
    // The operating system's answer, whatever is pinned.
    static NetworkReachability DeviceReachability();

    // The application's pause state: true while it is in the background (its window minimised or
    // hidden). A change is logged and told to every pause listener, in the order they were added; setting
    // the state it already has does nothing.
    static bool IsPaused() { return paused_; }
    static void SetPaused(bool paused);
    static int AddPauseListener(PauseListener listener);
    static void RemovePauseListener(int id);
    static size_t PauseListenerCount();

    // The state tests start from: the network pinned as reachable (whatever the machine has), in the
    // foreground. Pause listeners stay (those of destroyed objects drop out by themselves).
    static void ResetForTests();

private:
    static inline int targetFrameRate_ = -1;  // -1: the platform default
    static inline bool neverSleep_ = false;
    static inline bool quitRequested_ = false;
    static inline bool paused_ = false;
};

}  // namespace engine
