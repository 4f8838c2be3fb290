// The log file in the data directory stays bounded and keeps the last run's log whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../store/StoreTestSupport.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using storetest::ReadFile;
using storetest::TempDir;
using storetest::WriteFile;

TEST(LogFileTest, ALogOverItsSizeMovesAsideWholeAtOpenAndASmallerOneIsAppendedTo) {
    TempDir dir;
    const std::string path = dir.File("game.log");
    // The run limit is set high enough not to matter here; the 151-byte log exceeds just the
    // rotation size.
    const FileSink::Limits limits{.rotateBytes = 100, .runBytes = 1000};
    const std::string lastRun = std::string(150, 'x') + "\n";
    WriteFile(path, lastRun);
    // An older moved log is already in place, and rotation must replace it.
    WriteFile(path + ".1", "the run before\n");
    {
        FileSink sink(path, limits);
        ASSERT_TRUE(sink.IsOpen());
        // The entry takes 11 bytes, so the next open finds a log far below 100 and appends.
        sink.Write(LogLevel::Info, "one");
    }
    EXPECT_EQ(ReadFile(path + ".1"), lastRun) << "the last run's log, whole";
    EXPECT_EQ(ReadFile(path), "[info] one\n");
    {
        FileSink sink(path, limits);
        sink.Write(LogLevel::Error, "two");
    }
    EXPECT_EQ(ReadFile(path), "[info] one\n[error] two\n") << "under the size: appended";
    EXPECT_EQ(ReadFile(path + ".1"), lastRun);
}

TEST(LogFileTest, ARunWritesUpToItsShareThenSaysTheLogStops) {
    TempDir dir;
    const std::string path = dir.File("game.log");
    {
        // Two entries make 28 bytes and a third would make 42, over 40, so it is dropped whole.
        // The notice may exceed the share and appears once, though eight writes were refused.
        FileSink sink(path, {.rotateBytes = 1000, .runBytes = 40});
        for (int i = 0; i < 10; ++i)
            sink.Write(LogLevel::Info, "line " + std::to_string(i));  // 14 bytes each
    }
    EXPECT_EQ(ReadFile(path),
              "[info] line 0\n[info] line 1\n"
              "[warning] The log stops here: this run has written 28 bytes of its 40\n");
    {
        // The share counts per sink, not per file: the file already exceeds 40 bytes, yet this
        // entry is written.
        FileSink sink(path, {.rotateBytes = 1000, .runBytes = 40});
        sink.Write(LogLevel::Info, "next run");
    }
    EXPECT_NE(ReadFile(path).find("\n[info] next run\n"), std::string::npos) << "the next run logs again";
}

}  // namespace
}  // namespace engine
