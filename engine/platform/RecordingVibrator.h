#pragma once
// A Vibrator for tests: logs as the stand-in does and keeps every call in order.
#include <cstdint>
#include <vector>

#include "engine/platform/Vibrator.h"

namespace engine {

class RecordingVibrator : public Vibrator {
public:
    struct Call {
        enum class Kind { Vibrate, Pattern, Cancel };
        Kind kind;
        int64_t milliseconds = 0;      // Vibrate
        std::vector<int64_t> pattern;  // Pattern
        int repeat = -1;               // Pattern
        friend bool operator==(const Call&, const Call&) = default;
    };

    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
    void Cancel() override;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

}  // namespace engine
