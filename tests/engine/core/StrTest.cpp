// Text helpers that log lines rely on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Str.h"

namespace engine {
namespace {

TEST(StrTest, QuotedClipKeepsShortTextsAndCutsLongOnesWithTheirLength) {
    EXPECT_EQ(Str::QuotedClip("abc"), "\"abc\"");
    EXPECT_EQ(Str::QuotedClip(std::string(64, 'x')), "\"" + std::string(64, 'x') + "\"");
    EXPECT_EQ(Str::QuotedClip(std::string(1 << 20, 'x')),
              "\"" + std::string(64, 'x') + "...\" (1048576 bytes)");
    // "ă" is two bytes: a cut between them backs up to the start of the character.
    const std::string vietnamese = std::string(7, 'a') + "\xC4\x83" + "zz";
    EXPECT_EQ(Str::QuotedClip(vietnamese, 8), "\"aaaaaaa...\" (11 bytes)");
}

}  // namespace
}  // namespace engine
