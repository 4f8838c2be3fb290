/*
 * Checks the text format that scripts input, and the player that feeds it to the engine. Parsing
 * turns timed lines into events, or rejects the whole script with a message naming the bad line.
 * The player is then given a time and plays the events due by it: pointer and key events are
 * queued in Input, app lines change the pause state, and screenshots and quit go to callbacks.
 * Queued input becomes visible only after Input::Poll, so the tests alternate Update and Poll.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/platform/Application.h"
#include "support/TempDir.h"

using namespace engine;
using Kind = InputScript::Kind;

namespace {

TEST(InputScriptTest, ReadsEveryEventKindWithItsLineNumber) {
    // A marker value: a successful parse must leave the caller's error text alone.
    std::string error = "untouched";
    auto script = InputScript::Parse(
        "# a comment line\n"
        "0 tap 540 960\n"
        "\n"
        "0.5 down 10.5 20   # trailing comment\n"
        "0.5 move 30 -40\n"
        "  1.25   up 30 40\n"
        "2 key Space down\n"
        "2 key left up\n"
        "3 screenshot shots/lobby.png\n"
        "3.5 app background\n"
        "3.5 app foreground\n"
        "4 quit\n",
        &error);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(error, "untouched");

    const auto& e = script->Events();
    // Twelve lines give ten events, as the comment line and the blank one produce none.
    ASSERT_EQ(e.size(), 10u);
    struct Expected {
        double time;
        Kind kind;
        float x, y;
        std::string text;
        // Has a meaning for two kinds: pressed for Key, and background for App. It is false for
        // the rest, even for Kind::Down.
        bool down;
        int line;
    };
    const Expected expected[] = {
        {0, Kind::Tap, 540, 960, "", false, 2},
        {0.5, Kind::Down, 10.5f, 20, "", false, 4},
        {0.5, Kind::Move, 30, -40, "", false, 5},
        {1.25, Kind::Up, 30, 40, "", false, 6},
        {2, Kind::Key, 0, 0, "Space", true, 7},
        {2, Kind::Key, 0, 0, "left", false, 8},
        {3, Kind::Screenshot, 0, 0, "shots/lobby.png", false, 9},
        {3.5, Kind::App, 0, 0, "", true, 10},
        {3.5, Kind::App, 0, 0, "", false, 11},
        {4, Kind::Quit, 0, 0, "", false, 12},
    };
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(e[i].time, expected[i].time);
        EXPECT_EQ(e[i].kind, expected[i].kind);
        EXPECT_EQ(e[i].x, expected[i].x);
        EXPECT_EQ(e[i].y, expected[i].y);
        EXPECT_EQ(e[i].text, expected[i].text);
        EXPECT_EQ(e[i].down, expected[i].down);
        EXPECT_EQ(e[i].line, expected[i].line);
    }
}

// No events is a valid result, distinct from the empty optional that marks a failed parse. The
// error pointer may be left out.
TEST(InputScriptTest, AnEmptyOrCommentOnlyScriptIsValid) {
    for (const char* text : {"", "\n\n", "# nothing\n   # still nothing\n"}) {
        auto script = InputScript::Parse(text);
        ASSERT_TRUE(script.has_value()) << text;
        EXPECT_TRUE(script->Events().empty());
    }
}

TEST(InputScriptTest, ABadLineFailsTheScriptNamingTheLine) {
    struct Case {
        const char* text;
        // Compared in full, so a change of wording in the parser must be repeated here.
        const char* message;  // the whole reported error
    };
    // Numbers must be plain finite decimals that use up the whole word, so "1.5s", "nan" and
    // "0x10" fail. Coordinates must also fit a float, whose largest value is about 3.4e38: 1e39
    // fails although a double could hold it. Event names are case-sensitive, and extra words are
    // errors just like missing ones.
    const Case cases[] = {
        {"soon tap 1 2", "input script line 1: 'soon' is not a time in seconds"},
        {"-1 tap 1 2", "input script line 1: '-1' is not a time in seconds"},
        {"1.5s quit", "input script line 1: '1.5s' is not a time in seconds"},
        {"nan quit", "input script line 1: 'nan' is not a time in seconds"},
        {"inf quit", "input script line 1: 'inf' is not a time in seconds"},
        {"1", "input script line 1: missing the event after the time"},
        {"1 jump 1 2", "input script line 1: unknown event 'jump'"},
        {"1 TAP 1 2", "input script line 1: unknown event 'TAP'"},
        {"1 tap 1", "input script line 1: expected 'SECONDS tap|down|move|up X Y'"},
        {"1 move 1 2 3", "input script line 1: expected 'SECONDS tap|down|move|up X Y'"},
        {"1 down x 2", "input script line 1: coordinates 'x 2' are not numbers"},
        {"1 up 1 1e999", "input script line 1: coordinates '1 1e999' are not numbers"},
        {"1 up 1e39 2", "input script line 1: coordinates '1e39 2' are not numbers"},
        {"1 tap 2 -3.5e38", "input script line 1: coordinates '2 -3.5e38' are not numbers"},
        {"1 tap 0x10 2", "input script line 1: coordinates '0x10 2' are not numbers"},
        {"0x10 quit", "input script line 1: '0x10' is not a time in seconds"},
        {"1 app", "input script line 1: expected 'SECONDS app background|foreground'"},
        {"1 app paused", "input script line 1: app state must be 'background' or 'foreground', not 'paused'"},
        {"1 key space", "input script line 1: expected 'SECONDS key NAME down|up'"},
        {"1 key space pressed", "input script line 1: key state must be 'down' or 'up', not 'pressed'"},
        {"1 screenshot", "input script line 1: expected 'SECONDS screenshot PATH'"},
        {"1 screenshot a b", "input script line 1: expected 'SECONDS screenshot PATH'"},
        {"1 quit now", "input script line 1: expected 'SECONDS quit'"},
        // Times never decrease; equal times are fine, and blank and comment lines still count.
        {"1 tap 1 1\n1 tap 2 2\n0.5 tap 3 3",
         "input script line 3: time 0.5 is earlier than the line before"},
        {"# header\n\n2 quit\n  \n1.999 quit",
         "input script line 5: time 1.999 is earlier than the line before"},
        {"1 tap 1 1\n2 tap 1 1\n3 tap 1\n", "input script line 3: expected 'SECONDS tap|down|move|up X Y'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // One bad line discards the good ones before it too, as the multi-line cases show.
        EXPECT_FALSE(InputScript::Parse(c.text, &error).has_value());
        EXPECT_EQ(error, c.message);
    }
}

TEST(InputScriptTest, LoadReadsAFileAndReportsAMissingOne) {
    testing_support::TempDir dir;
    // Windows line ends must not stick to the last word, or "6\r" would be no number and "quit\r"
    // no known event.
    dir.Write("ok.script", "1 tap 5 6\r\n2 quit\r\n");
    auto script = InputScript::Load((dir.Path() / "ok.script").string());
    ASSERT_TRUE(script.has_value());
    ASSERT_EQ(script->Events().size(), 2u);
    EXPECT_EQ(script->Events()[1].kind, Kind::Quit);

    std::string error;
    std::string missing = (dir.Path() / "missing.script").string();
    EXPECT_FALSE(InputScript::Load(missing, &error).has_value());
    // No line was read, so the message names the path instead of a line number.
    EXPECT_EQ(error, "input script " + missing + ": cannot read the file");
}

// Input keeps static state, so it is reset on both sides: leftovers must neither enter a test nor
// leak into the next.
class InputScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    static InputScriptPlayer Player(const char* text) {
        auto script = InputScript::Parse(text);
        EXPECT_TRUE(script.has_value());
        // A failed parse has already been reported above; falling back to an empty script avoids
        // reading an empty optional.
        return InputScriptPlayer(script ? *script : InputScript());
    }
};

TEST_F(InputScriptPlayerTest, InjectsWhatIsDueByTheGivenTimeInOrder) {
    auto player = Player(
        "0.5 tap 100 200\n"
        "1 key space down\n"
        "1 key space up\n"
        "2 move 300 400\n");
    player.Update(0.49);
    // The first event is due at 0.5, so 0.49 must neither play nor queue anything.
    EXPECT_EQ(player.EventsPlayed(), 0u);
    EXPECT_EQ(Input::PendingEvents(), 0u);

    player.Update(0.5);  // due exactly now
    EXPECT_EQ(player.EventsPlayed(), 1u);
    // Update has just queued the tap; this poll makes the press and its position readable.
    Input::Poll();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 200}));
    Input::Poll();  // a tap's release lands on the next frame
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // Both key events are due at 1 and are queued together, yet the press and the release show up
    // in separate polls. Otherwise a frame could miss the press.
    player.Update(1.5);
    Input::Poll();
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    Input::Poll();
    // Key names ignore case: the script says "space" and the check above asks for "Space".
    EXPECT_TRUE(Input::GetKeyUp("space"));

    // The move at 2 is still waiting. A jump to 10 then plays it, since events are due by a time
    // and not at it.
    EXPECT_FALSE(player.Finished());
    player.Update(10);
    Input::Poll();
    EXPECT_EQ(Input::MousePosition(), (Vector2{300, 400}));
    EXPECT_TRUE(player.Finished());
}

TEST_F(InputScriptPlayerTest, AppLinesSetTheApplicationsPauseState) {
    std::vector<bool> heard;
    // The listener refers to a local vector while Application is static, so it has to be removed
    // before the test ends.
    int id = Application::AddPauseListener(Application::PauseListener([&](bool p) { heard.push_back(p); }));
    auto player = Player("1 app background\n2 app foreground\n");
    player.Update(1);
    EXPECT_TRUE(Application::IsPaused());
    // Also leaves the application unpaused for the tests that follow.
    player.Update(2);
    EXPECT_FALSE(Application::IsPaused());
    Application::RemovePauseListener(id);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(InputScriptPlayerTest, ScreenshotsAndQuitGoToTheCallbacksAndNothingPlaysAfterQuit) {
    auto player = Player(
        "1 screenshot a.png\n"
        "1 screenshot b.png\n"
        "2 quit\n"
        "2 tap 1 1\n"
        "3 screenshot c.png\n");
    std::vector<std::string> shots;
    int quits = 0;
    player.onScreenshot = [&](const std::string& path) { shots.push_back(path); };
    player.onQuit = [&] { ++quits; };

    // Equal times play in script order, and both screenshots come in one update.
    player.Update(1);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(quits, 0);
    // The tap and the last screenshot are also due by 5, but quit comes first in the script.
    // Neither is played, not even the tap that shares its time.
    player.Update(5);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(shots.size(), 2u);
    EXPECT_EQ(Input::PendingEvents(), 0u);
    // Quit counts as the end even with events left over, so a loop waiting for the player can
    // stop.
    EXPECT_TRUE(player.Finished());
    // A later update must not report quit again.
    player.Update(6);
    EXPECT_EQ(quits, 1);
}

}  // namespace
