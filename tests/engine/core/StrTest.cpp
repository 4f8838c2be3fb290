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

// A stored value ends up in log lines and on the terminal: a control character in it must neither start
// a new line nor reach the terminal as an escape sequence, and the quotes must stay unambiguous.
TEST(StrTest, QuotedClipEscapesWhatCouldForgeALineOrDriveTheTerminal) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"a\nb", "\"a\\nb\""},
        {"coins\n[error] forged", "\"coins\\n[error] forged\""},
        {"\r\t", "\"\\r\\t\""},
        {"\x1b[2J\x1b]0;title\x07", "\"\\x1b[2J\\x1b]0;title\\x07\""},
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"\x7f", "\"\\x7f\""},
        {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
        {"\xC2\x9B"
         "31m",
         "\"\\u009b31m\""},  // C1 control (CSI) written in UTF-8
        {"\x9B"
         "31m\xFF",
         "\"\\x9b31m\\xff\""},                                     // bytes that are not UTF-8
        {"c\xC3\xA1 \xE1\xBB\x9F", "\"c\xC3\xA1 \xE1\xBB\x9F\""},  // Vietnamese letters stay as they are
    };
    for (const Case& c : cases) EXPECT_EQ(Str::QuotedClip(c.text), c.quoted) << c.quoted;
    // The cut counts the stored bytes; what is kept is escaped after it.
    EXPECT_EQ(Str::QuotedClip(std::string(70, '\n'), 4), "\"\\n\\n\\n\\n...\" (70 bytes)");
}

}  // namespace
}  // namespace engine
