#pragma once
// The device's vibrator, as the platform hands it out. This desktop stand-in only logs what a phone
// would do ("vibrate 50 ms", "cancel"). GetSystemService() is the platform's lookup of the vibrator
// service: it gives the installed vibrator, or null on a device without one (SetSystemService(nullptr)).
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual void Vibrate(int64_t milliseconds);
    // Alternating off and on durations in milliseconds; `repeat` is the index to loop back to, -1 for none.
    virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    virtual void Cancel();

    // A logging Vibrator until something else is installed.
    static std::shared_ptr<Vibrator> GetSystemService();
    static void SetSystemService(std::shared_ptr<Vibrator> vibrator);
    // Back to the logging default.
    static void ResetSystemService();
};

}  // namespace engine
