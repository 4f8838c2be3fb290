/*
 * Checks the settable clock, the choice of the current clock, and the system clock's time and
 * local offset. A clock supplies a UTC instant and a local offset in minutes, and LocalNow shows
 * that instant at that offset. Two tests change state shared by the whole process, the current
 * clock and the TZ variable, and put it back at their end so that later tests do not see it.
 */
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(ManualWallClock, SetsAdvancesAndReportsLocalTime) {
    ManualWallClock clock;
    EXPECT_TRUE(clock.UtcNow().EqualsExact(DateTime::FromCivil(2000, 1, 1)));
    EXPECT_EQ(clock.LocalOffsetMinutes(), 0);

    // Set keeps the instant only; UtcNow is always at offset 0.
    clock.Set(DateTime::FromCivil(2026, 12, 31, 23, 59, 0, 0, 420));
    EXPECT_TRUE(clock.UtcNow().EqualsExact(DateTime::FromCivil(2026, 12, 31, 16, 59)));

    // The local offset is separate state: setting it changes what LocalNow reads but not the
    // instant.
    clock.SetLocalOffsetMinutes(420);
    EXPECT_TRUE(clock.LocalNow().EqualsExact(DateTime::FromCivil(2026, 12, 31, 23, 59, 0, 0, 420)));
    // 23:59:00 plus 60.5 s crosses the local year's end, while UTC is still at 17:00:00.5 on 31
    // December.
    clock.Advance(60.5);
    EXPECT_TRUE(clock.LocalNow().EqualsExact(DateTime::FromCivil(2027, 1, 1, 0, 0, 0, 5'000'000, 420)));
    EXPECT_TRUE(clock.UtcNow().EqualsExact(DateTime::FromCivil(2026, 12, 31, 17, 0, 0, 5'000'000)));
    // Local midnight on 1 January at +07:00 is this UTC instant, and == compares instants only.
    EXPECT_EQ(clock.LocalNow().Date(), DateTime::FromCivil(2026, 12, 31, 17, 0));

    // The clock may also go backwards; this takes off exactly one day.
    clock.Advance(-86'400.0);
    EXPECT_TRUE(clock.UtcNow().EqualsExact(DateTime::FromCivil(2026, 12, 30, 17, 0, 0, 5'000'000)));
    // The TimeSpan form counts in ticks, and these 5'000'000 remove the half second left from
    // above.
    clock.Advance(TimeSpan::FromTicks(-5'000'000));
    EXPECT_TRUE(clock.UtcNow().EqualsExact(DateTime::FromCivil(2026, 12, 30, 17, 0)));

    clock.SetLocalOffsetMinutes(-330);
    EXPECT_TRUE(clock.LocalNow().EqualsExact(DateTime::FromCivil(2026, 12, 30, 11, 30, 0, 0, -330)));
    EXPECT_THROW(clock.SetLocalOffsetMinutes(841), std::invalid_argument);
    // A refused offset leaves the previous one in place.
    EXPECT_EQ(clock.LocalOffsetMinutes(), -330);

    const ManualWallClock given(DateTime::FromCivil(2024, 2, 29, 12), 60);
    EXPECT_TRUE(given.LocalNow().EqualsExact(DateTime::FromCivil(2024, 2, 29, 13, 0, 0, 0, 60)));
}

TEST(WallClock, CurrentDefaultsToTheSystemClockAndTakesAnOverride) {
    // A null pointer selects the system clock, which also clears whatever override was set before.
    WallClock::SetCurrent(nullptr);
    WallClock& system = WallClock::Current();
    EXPECT_NE(dynamic_cast<SystemWallClock*>(&system), nullptr);
    EXPECT_EQ(&WallClock::Current(), &system);

    ManualWallClock manual(DateTime::FromCivil(2026, 12, 26, 9, 42, 11));
    WallClock::SetCurrent(&manual);
    EXPECT_EQ(&WallClock::Current(), &manual);
    // Current hands out the very object that was set, so moving the manual clock shows through it
    // at once.
    manual.Advance(1.0);
    EXPECT_EQ(WallClock::Current().UtcNow(), DateTime::FromCivil(2026, 12, 26, 9, 42, 12));

    // The override points at a local object, so it has to be withdrawn before that object is
    // destroyed.
    WallClock::SetCurrent(nullptr);
    EXPECT_EQ(&WallClock::Current(), &system);
}

TEST(SystemWallClock, ReadsTheSystemClock) {
    const SystemWallClock clock;
    // The reading is taken between two readings of the standard clock, which bound it without a
    // fixed tolerance.
    const auto before = std::chrono::system_clock::now();
    const DateTime now = clock.UtcNow();
    const auto after = std::chrono::system_clock::now();
    EXPECT_EQ(now.OffsetMinutes(), 0);
    // One tick is a ten-millionth of a second. Rounding down keeps the order of times, so the
    // bounds still hold after conversion.
    const auto toTicks = [](std::chrono::system_clock::time_point t) {
        return DateTime::UnixEpochTicks +
               std::chrono::floor<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                   t.time_since_epoch())
                   .count();
    };
    EXPECT_GE(now.UtcTicks(), toTicks(before));
    EXPECT_LE(now.UtcTicks(), toTicks(after));
    EXPECT_GE(now.Year(), 2024);
}

TEST(SystemWallClock, TakesTheLocalOffsetFromTheCLibrary) {
    // POSIX TZ strings need no zone database; their sign is west-positive.
    const char* saved = std::getenv("TZ");
    // The text is copied at once because setenv may invalidate the pointer that getenv returned.
    const std::string restore = saved ? saved : "";
    const SystemWallClock clock;
    struct Row {
        const char* tz;
        int offset;
    };
    // The name in angle brackets is only a label. The number after it is what must be added to
    // local time to get UTC, so -7 means 420 minutes east and 5:30 means -330.
    for (const Row& row : {Row{"<+07>-7", 420}, Row{"<-0530>5:30", -330}, Row{"UTC0", 0}}) {
        setenv("TZ", row.tz, 1);
        // Makes the C library read the changed TZ.
        tzset();
        EXPECT_EQ(clock.LocalOffsetMinutes(), row.offset) << row.tz;
        const DateTime local = clock.LocalNow();
        EXPECT_EQ(local.OffsetMinutes(), row.offset) << row.tz;
        // Subtraction compares instants, so the offset drops out and only the time between the two
        // readings remains.
        EXPECT_LE((clock.UtcNow() - local).TotalSeconds(), 5.0);
    }
    // Only whether the pointer was null matters here; the text comes from the copy. A variable
    // that was absent is removed again, not set to an empty text.
    if (saved) {
        setenv("TZ", restore.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace engine
