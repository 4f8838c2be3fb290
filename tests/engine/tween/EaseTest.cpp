/*
 * Checks the easing curves at their ends, halfway and outside the unit range, and then the
 * relations between them. A table drives the checks that are common to the listed curves, while
 * separate tests cover symmetry and the default curve. The end values are compared exactly,
 * because an animation that finishes must land on its target and not beside it.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

// atHalf is the curve's value at progress 0.5. It may lie outside 0 to 1, since the Back curves
// overshoot.
struct EaseCase {
    const char* name;
    Ease ease;
    float atHalf;
};

class EaseTableTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTableTest, IsExactAtTheEndsAndMatchesItsCurveHalfway) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-6f);
    // Outside [0, 1] the progress is clamped.
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
    // Comparisons with NaN are false, so a plain clamp could let it through; it has to count as
    // progress 0.
    EXPECT_EQ(EaseValue(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// The halfway values follow from the shapes: InQuad gives 0.5 squared, 0.25, and OutQuad mirrors
// it to 0.75. In the same way InBack dips to -0.0876975 and OutBack rises to 1.0876975, which add
// up to 1.
INSTANTIATE_TEST_SUITE_P(Eases, EaseTableTest,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f},
                                           EaseCase{"InQuad", Ease::InQuad, 0.25f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.75f},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f},
                                           EaseCase{"InBack", Ease::InBack, -0.0876975f},
                                           EaseCase{"OutBack", Ease::OutBack, 1.0876975f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Ease, OutCurvesMirrorInCurvesAndInOutCurvesArePointSymmetric) {
    // A sixteenth is exact in binary, so t reaches 1.0 without drift and the loop covers 17
    // points, both ends included.
    for (float t = 0.0f; t <= 1.0f; t += 1.0f / 16.0f) {
        SCOPED_TRACE(t);
        // At t = 0.25, InQuad(0.75) is 0.5625, so OutQuad must be 0.4375.
        EXPECT_NEAR(EaseValue(Ease::OutQuad, t), 1.0f - EaseValue(Ease::InQuad, 1.0f - t), 1e-6f);
        EXPECT_NEAR(EaseValue(Ease::OutBack, t), 1.0f - EaseValue(Ease::InBack, 1.0f - t), 1e-6f);
        EXPECT_NEAR(EaseValue(Ease::InOutQuad, t) + EaseValue(Ease::InOutQuad, 1.0f - t), 1.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(Ease::InOutSine, t) + EaseValue(Ease::InOutSine, 1.0f - t), 1.0f, 1e-6f);
    }
    // Symmetry alone would also admit a straight line, so a quarter point fixes each curve's
    // shape: twice 0.25 squared is 0.125.
    EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.25f), (1.0f - std::cos(3.14159265f / 4.0f)) / 2.0f, 1e-6f);
}

TEST(Ease, TheDefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
