#pragma once
// App-wide settings the game asks of the device: frame rate, screen sleep, quitting, the app's store
// identifier, opening an address and whether the network can be reached.
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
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
    // Desktop stand-in: reachable over the local network unless set otherwise (a test can).
    static NetworkReachability InternetReachability() { return reachability_; }
    static void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }

    static void ResetForTests() {
        targetFrameRate_ = -1;
        neverSleep_ = false;
        quitRequested_ = false;
        reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    }

private:
    static inline int targetFrameRate_ = -1;  // -1: the platform default
    static inline bool neverSleep_ = false;
    static inline bool quitRequested_ = false;
    static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
