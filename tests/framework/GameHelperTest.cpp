/*
 * Checks the abbreviated number format, and the random choice among the enum values that are not
 * excluded.
 */
#include "framework/Helpers/GameHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/Helpers/EnumUtils.h"

namespace {

TEST(GameHelperTest, FormatAbbreviatesWithOneRoundedDecimal) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // Negative values are written in full. This includes the int64 minimum, which could not be
    // negated without overflow. 999950 / 1000 = 999.95 rounds to 1000.0 and keeps its K, because
    // the size before rounding chose the unit.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {1000, "1K"},
        {1049, "1K"},
        {1050, "1.1K"},  // halves round away from zero
        {1150, "1.2K"},  // on the exact quotient, though 1.15 as a double is below it
        {1250, "1.3K"},
        {1500, "1.5K"},
        {999950, "1000K"},  // the unit is chosen before rounding
        {999999, "1000K"},
        {1000000, "1M"},
        {1234567, "1.2M"},
        {1550000, "1.6M"},
        {2000000000, "2B"},
        {1000000000000, "1T"},
        {1000000000000000, "1Q"},
        {1000000000000000000, "1000Q"},  // Q is the last unit
        {std::numeric_limits<int64_t>::max(), "9223.4Q"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameHelper::Format(c.value), c.text) << c.value;
}

enum class Face { Smile, Frown, Wink };

}  // namespace

// A specialisation has to sit in the namespace of its template, so the unnamed namespace is closed
// before it and opened again after it.
template <>
struct EnumValues<Face> {
    static constexpr std::array Values{Face::Smile, Face::Frown, Face::Wink};
};

namespace {

TEST(EnumUtilsTest, RandomExceptDrawsOnlyWhatIsLeft) {
    // A fixed seed makes the draws the same in every run, so the 200 draws below cannot miss a
    // value only now and then.
    engine::Random::Global().Seed(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(EnumUtils::RandomExcept<Face>({Face::Smile, Face::Wink}), Face::Frown);

    std::set<Face> seen;
    const std::vector<Face> none;
    for (int i = 0; i < 200; ++i) seen.insert(EnumUtils::RandomExcept<Face>(none));
    EXPECT_EQ(seen.size(), 3u);
}

TEST(EnumUtilsTest, RandomExceptWithNothingLeftThrows) {
    try {
        // With every value excluded the call has to throw, since there is nothing valid to return.
        EnumUtils::RandomExcept<Face>({Face::Smile, Face::Frown, Face::Wink});
        FAIL() << "expected runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No enum values left to random");
    }
}

}  // namespace
