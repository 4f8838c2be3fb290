/*
 * Routes SIGTERM and SIGINT into one flag that Received() reads, and sets SIGPIPE to be ignored.
 */
#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace engine {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int signal) {
    // The first signal wins: SIGINT followed by SIGTERM still reports SIGINT.
    if (received == 0) received = signal;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action on delivery; SA_RESTART lets restartable system
    // calls resume.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

int QuitSignals::Received() {
    return static_cast<int>(received);
}

void QuitSignals::ResetForTests() {
    received = 0;
}

}  // namespace engine
