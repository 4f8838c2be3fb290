/*
 * Holds the app-wide state behind the static Application calls. Reachability comes from a pinned
 * answer when there is one, else from a fresh look at the network interfaces. A change of the
 * pause state is stored, logged and then passed to the listeners.
 */
#include "engine/platform/Application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/l10n/ListenerList.h"

namespace engine {

namespace {
struct State {
    std::optional<NetworkReachability> pinned;
    std::optional<bool> deviceOnline;  // the last answer of the device, for logging its changes
    ListenerList<bool> pauseListeners;
};
// Made on first use, so it can be called during static initialisation too.
State& S() {
    static State state;
    return state;
}
}  // namespace

const std::string& Application::Identifier() {
    static const std::string identifier = "com.fishing.game";
    return identifier;
}

void Application::OpenURL(const std::string& url) {
    Log::Info("Application: OpenURL " + url);
}

NetworkReachability Application::InternetReachability() {
    if (S().pinned) return *S().pinned;
    return DeviceReachability();
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    S().pinned = reachability;
}

void Application::UseDeviceReachability() {
    S().pinned.reset();
}

NetworkReachability Application::DeviceReachability() {
    ifaddrs* list = nullptr;
    // On failure the remembered device answer stays untouched, so this case does not count as a
    // change.
    if (getifaddrs(&list) != 0) {
        // Nothing to go by: say reachable and let the web request decide.
        Log::Warning("Application: the network interfaces cannot be listed; taking the network as reachable");
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    bool up = false;
    // Stops at the first interface that is up and not loopback. This shows a network is present,
    // not that the internet answers.
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    // An unset optional differs from both true and false, so the first answer is stored in either
    // case. It is logged only if offline: a first true is silent, a later false and the next true
    // are each logged once.
    if (S().deviceOnline != up) {
        if (!up || S().deviceOnline.has_value())
            Log::Info(up ? "Application: the device has a network again"
                         : "Application: the device reports no network (no interface up but loopback)");
        S().deviceOnline = up;
    }
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    // Stored before the listeners run, so one that asks IsPaused sees the new state.
    paused_ = paused;
    Log::Info(paused ? "Application: sent to the background" : "Application: back in the foreground");
    S().pauseListeners.Invoke(paused);
}

int Application::AddPauseListener(PauseListener listener) {
    return S().pauseListeners.Add(std::move(listener));
}

void Application::RemovePauseListener(int id) {
    S().pauseListeners.Remove(id);
}

size_t Application::PauseListenerCount() {
    return S().pauseListeners.Count();
}

void Application::ResetForTests() {
    targetFrameRate_ = -1;
    neverSleep_ = false;
    quitRequested_ = false;
    // Set directly and not through SetPaused, so no listener is called and nothing is logged.
    paused_ = false;
    S().pinned = NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace engine
