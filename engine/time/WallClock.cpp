/*
 * Supplies civil time through one process-wide pointer that can be swapped, falling back to the
 * system clock while it is null. The system clock converts chrono time to DateTime ticks and asks
 * the C library for the offset; the manual clock keeps both in atomics.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {

std::atomic<WallClock*> g_current{nullptr};

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// The C library's offset from UTC at the given Unix second, in minutes; 0 when it cannot tell.
int OffsetMinutesAt(std::time_t when) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return 0;
    const long minutes = local.tm_gmtoff / 60;
    if (minutes < -DateTime::MaxOffsetMinutes || minutes > DateTime::MaxOffsetMinutes) return 0;
    return static_cast<int>(minutes);
}

}  // namespace

WallClock& WallClock::Current() {
    // The acquire pairs with the release in SetCurrent, so a thread that sees a new pointer also
    // sees the clock object fully built.
    if (WallClock* clock = g_current.load(std::memory_order_acquire)) return *clock;
    static SystemWallClock system;
    return system;
}

void WallClock::SetCurrent(WallClock* clock) {
    g_current.store(clock, std::memory_order_release);
}

DateTime SystemWallClock::UtcNow() const {
    const auto sinceEpoch =
        std::chrono::floor<TickDuration>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUtcTicks(DateTime::UnixEpochTicks + sinceEpoch.count());
}

int SystemWallClock::LocalOffsetMinutes() const {
    return OffsetMinutesAt(std::time(nullptr));
}

DateTime SystemWallClock::LocalNow() const {
    const DateTime now = UtcNow();
    // The offset is looked up for the instant already read. A second reading could fall across a
    // daylight saving change and pair the time with the wrong offset.
    const int64_t unixSeconds = (now.UtcTicks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    return now.ToOffset(OffsetMinutesAt(static_cast<std::time_t>(unixSeconds)));
}

ManualWallClock::ManualWallClock() : ManualWallClock(DateTime::FromCivil(2000, 1, 1)) {}

ManualWallClock::ManualWallClock(const DateTime& now, int localOffsetMinutes)
    : utcTicks_(now.UtcTicks()), localOffset_(0) {
    // Goes through the setter so that construction enforces the same range and throws too.
    SetLocalOffsetMinutes(localOffsetMinutes);
}

void ManualWallClock::SetLocalOffsetMinutes(int minutes) {
    if (minutes < -DateTime::MaxOffsetMinutes || minutes > DateTime::MaxOffsetMinutes) {
        throw std::invalid_argument("ManualWallClock: offset beyond ±14:00");
    }
    localOffset_.store(minutes);
}

}  // namespace engine
