#pragma once
#include <cstdint>
#include <vector>

// The phone's vibrator, behind an on/off setting. Every call does nothing on a device without one.
class IVibrateService {
public:
    virtual ~IVibrateService() = default;

    virtual bool IsEnabled() const = 0;
    // Turning off also cancels a running vibration.
    virtual void SetEnabled(bool enabled) = 0;
    virtual void VibrateShort() = 0;  // 50 ms
    virtual void VibrateLong() = 0;   // 200 ms
    // Alternating off and on durations in milliseconds; `repeat` is the index to loop back to, -1 for none.
    virtual void VibratePattern(const std::vector<int64_t>& pattern, int repeat = -1) = 0;
    virtual void Cancel() = 0;
};
