#pragma once
// The injectable wall clock: the only way engine and game code read the civil date and time (daily rewards,
// timestamps in saves). Frame time never comes from here; see Time.
#include <atomic>
#include <cstdint>

#include "engine/time/DateTime.h"

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;

    // The current instant, at offset 0.
    virtual DateTime UtcNow() const = 0;
    // The local offset from UTC in minutes, as of now.
    virtual int LocalOffsetMinutes() const = 0;
    // UtcNow() on the local clock.
    virtual DateTime LocalNow() const { return UtcNow().ToOffset(LocalOffsetMinutes()); }

    // The process-wide clock: the one given to SetCurrent, else a static SystemWallClock.
    static WallClock& Current();
    // Non-owning; the clock must outlive its use. nullptr restores the system clock. Thread-safe.
    static void SetCurrent(WallClock* clock);
};

// The real clock: std::chrono::system_clock, and the C library's local offset (localtime_r, tm_gmtoff).
class SystemWallClock : public WallClock {
public:
    DateTime UtcNow() const override;
    int LocalOffsetMinutes() const override;
    // Takes the offset in force at the same instant as the time.
    DateTime LocalNow() const override;
};

// A clock that moves only when told; for tests. Thread-safe to read while the main thread sets it.
class ManualWallClock : public WallClock {
public:
    // Starts at 2000-01-01T00:00:00Z, offset 0, unless told otherwise.
    ManualWallClock();
    explicit ManualWallClock(const DateTime& now, int localOffsetMinutes = 0);

    DateTime UtcNow() const override { return DateTime::FromUtcTicks(utcTicks_.load()); }
    int LocalOffsetMinutes() const override { return localOffset_.load(); }

    // Sets the instant (any offset; only the instant is kept).
    void Set(const DateTime& now) { utcTicks_.store(now.UtcTicks()); }
    // Moves the instant by seconds (negative goes back), rounded to the nearest tick.
    void Advance(double seconds) { Set(UtcNow().AddSeconds(seconds)); }
    void Advance(TimeSpan span) { Set(UtcNow().Add(span)); }
    // Throws std::invalid_argument beyond ±14:00.
    void SetLocalOffsetMinutes(int minutes);

private:
    std::atomic<int64_t> utcTicks_;
    std::atomic<int> localOffset_;
};

}  // namespace engine
