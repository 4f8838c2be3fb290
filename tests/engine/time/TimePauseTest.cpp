#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "support/WorldFixture.h"

namespace {

class TimePauseTest : public testing_support::WorldFixture {};

// Time runs only while no reason holds: releasing one reason leaves the others' pause in force, and a
// repeated hold or a release of a reason not held changes nothing.
TEST_F(TimePauseTest, TimeRunsOnlyWhenNoReasonHolds) {
    using engine::Time;
    Time::HoldPause("a", true);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::HoldPause("b", true);
    Time::HoldPause("a", true);
    Time::HoldPause("a", false);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Time::IsPausedBy("b"));
    EXPECT_FALSE(Time::IsPausedBy("a"));
    Time::HoldPause("c", false);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::HoldPause("b", false);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Time::IsPaused());

    const double before = Time::Now();
    Time::HoldPause("a", true);
    StepSeconds(1.0, 0.25f);
    EXPECT_EQ(Time::Now(), before);
    Time::HoldPause("a", false);
    StepSeconds(1.0, 0.25f);
    EXPECT_EQ(Time::Now(), before + 1.0);
}

}  // namespace
