/*
 * Writes vibration calls to the log and keeps one process-wide vibrator behind a mutex, which
 * callers look up, replace or reset.
 */
#include "engine/platform/Vibrator.h"

#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Service {
    std::mutex mutex;
    std::shared_ptr<Vibrator> vibrator = std::make_shared<Vibrator>();
};
Service& State() {
    static Service service;
    return service;
}
}  // namespace

void Vibrator::Vibrate(int64_t milliseconds) {
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
}

void Vibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    std::string text = "vibrate pattern [";
    // The separator precedes every element but the first: {0, 50} gives "[0, 50]", an empty
    // pattern "[]".
    for (size_t i = 0; i < pattern.size(); ++i) text += (i ? ", " : "") + std::to_string(pattern[i]);
    Log::Info(text + "] repeat " + std::to_string(repeat));
}

void Vibrator::Cancel() {
    Log::Info("cancel");
}

std::shared_ptr<Vibrator> Vibrator::GetSystemService() {
    std::lock_guard lock(State().mutex);
    // The shared pointer is copied under the lock, so a caller's vibrator outlives a later
    // replacement.
    return State().vibrator;
}

void Vibrator::SetSystemService(std::shared_ptr<Vibrator> vibrator) {
    std::lock_guard lock(State().mutex);
    State().vibrator = std::move(vibrator);
}

void Vibrator::ResetSystemService() {
    // Takes no lock itself: SetSystemService locks the mutex, which is not recursive.
    SetSystemService(std::make_shared<Vibrator>());
}

}  // namespace engine
