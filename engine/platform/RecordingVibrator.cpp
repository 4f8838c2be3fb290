/*
 * Appends each call to a list before passing it to the base class for logging.
 */
#include "engine/platform/RecordingVibrator.h"

namespace engine {

void RecordingVibrator::Vibrate(int64_t milliseconds) {
    calls_.push_back({Call::Kind::Vibrate, milliseconds, {}, -1});
    // The qualified name bypasses virtual dispatch; a plain call would recurse here.
    Vibrator::Vibrate(milliseconds);
}

void RecordingVibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    calls_.push_back({Call::Kind::Pattern, 0, pattern, repeat});
    Vibrator::Vibrate(pattern, repeat);
}

void RecordingVibrator::Cancel() {
    calls_.push_back({Call::Kind::Cancel, 0, {}, -1});
    Vibrator::Cancel();
}

}  // namespace engine
