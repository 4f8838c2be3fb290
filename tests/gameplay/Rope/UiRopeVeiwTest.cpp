#include <gtest/gtest.h>

#include "RopeFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace rope_test;

namespace {

class UiRopeVeiwTest : public RopeFixture {};

TEST_F(UiRopeVeiwTest, TheLengthReadsInMetresWithOneDecimalAtMost) {
    struct Case {
        float length;
        const char* shown;
    };
    const Case cases[] = {
        {0.0f, "0m"},    {0.7f, "0.7m"},  {12.5f, "12.5m"},  {3.0f, "3m"},   {0.25f, "0.2m"},
        {0.75f, "0.8m"}, {1.26f, "1.3m"}, {99.94f, "99.9m"}, {-0.01f, "0m"}, {150.0f, "150m"},
    };
    for (const Case& c : cases) EXPECT_EQ(UiRopeVeiw::FormatLength(c.length), c.shown) << c.length;
}

TEST_F(UiRopeVeiwTest, AReportTweensTheShownLengthThereIn01Seconds) {
    panel->Init();
    EXPECT_EQ(Shown(), "0m");
    EXPECT_EQ(Bar(), 0.0f);

    panel->OnChangeRopeLength(2.0f, 4.0f);
    StepFrames(1, kDt);
    // Eased out: more than the linear share after the first step.
    EXPECT_GT(panel->current, 2.0f * kDt / UiRopeVeiw::TIME_TWEEN);
    EXPECT_LT(panel->current, 2.0f);
    StepFrames(6, kDt);  // 0.109 s
    EXPECT_EQ(panel->current, 2.0f);
    EXPECT_EQ(Shown(), "2m");
    EXPECT_EQ(Bar(), 0.5f);

    // A new report starts from the shown value and replaces the running tween.
    panel->OnChangeRopeLength(1.0f, 4.0f);
    StepFrames(2, kDt);
    panel->OnChangeRopeLength(3.0f, 4.0f);
    const float from = panel->current;
    EXPECT_LT(from, 2.0f);
    StepFrames(7, kDt);
    EXPECT_EQ(panel->current, 3.0f);
    EXPECT_EQ(Bar(), 0.75f);

    // Past the line length: the line length and a full bar; no line at all: an empty bar.
    panel->OnChangeRopeLength(9.0f, 4.0f);
    StepFrames(7, kDt);
    EXPECT_EQ(Shown(), "4m");
    EXPECT_EQ(Bar(), 1.0f);
    panel->UpdateVeiw(0.7f, 0.0f);
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(Shown(), "0.7m");
}

}  // namespace
