// PixelBuffer::SavePng writes whole files or nothing, and replaces only a PNG.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "../store/StoreTestSupport.h"
#include "engine/render/PixelBuffer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using storetest::ReadFile;
using storetest::ScopedCapture;
using storetest::TempDir;
using storetest::WriteFile;

// Channels wrap modulo 256, as 40 * 7 + 3 = 283 gives 27. The varied pattern keeps the 256 x 256
// picture's PNG well over the 512-byte limit used below.
PixelBuffer Picture(int width, int height) {
    PixelBuffer pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.At(x, y) = {static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(x ^ y),
                               static_cast<uint8_t>(y * 13), 255};
    return pixels;
}

// Lists every entry, leftover temporary files included; sorted because directory iteration has no
// fixed order.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PngFileTest, ReplacesOnlyAMissingPathOrAPngAndNeverFollowsALink) {
    TempDir dir;
    ScopedCapture log;
    const PixelBuffer picture = Picture(8, 4);
    const std::string save = dir.File("save.db");
    // The explicit length of 16 keeps the zero byte, at which a plain C string would end.
    const std::string saveBytes = std::string("SQLite format 3\0", 16) + std::string(100, 'x');
    WriteFile(save, saveBytes);
    WriteFile(dir.File("empty.png"), "");
    fs::create_directory(dir.File("folder.png"));
    // The link's target is the save file, so writing through it would destroy the save.
    fs::create_symlink(save, dir.File("link.png"));

    struct Case {
        std::string path;
        std::string why;
    };
    const Case refused[] = {
        {save, "it exists and is not a PNG"},
        {dir.File("empty.png"), "it exists and is not a PNG"},
        {dir.File("folder.png"), "it is not a regular file"},
        {dir.File("link.png"), "it is a symbolic link"},
        {"/dev/full", "it is not a regular file"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.path);
        if (!fs::exists(c.path)) continue;  // a machine without /dev/full
        // Cleared for each path, so a match can only come from the call below.
        log->Clear();
        EXPECT_FALSE(picture.SavePng(c.path));
        EXPECT_TRUE(log->Contains(LogLevel::Error, "Cannot save " + c.path + ": " + c.why));
    }
    // Covers both ways to the save: its own path and the link.
    EXPECT_EQ(ReadFile(save), saveBytes);
    EXPECT_TRUE(fs::is_symlink(dir.File("link.png")));

    const std::string shot = dir.File("shot.png");
    ASSERT_TRUE(picture.SavePng(shot));
    // Another size than the first picture, so the loaded size tells which of the two is in the
    // file.
    const PixelBuffer other = Picture(3, 5);
    ASSERT_TRUE(other.SavePng(shot)) << "a PNG is replaced";
    const PixelBuffer back = PixelBuffer::LoadPng(shot);
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 5);
    EXPECT_EQ(Names(dir.Path()),
              (std::vector<std::string>{"empty.png", "folder.png", "link.png", "save.db", "shot.png"}))
        << "no temporary file is left";
}

// A write that fails part way (here the file-size limit stands in for a full disk) is an error, and
// leaves neither the file nor a temporary one; a PNG there before is kept.
TEST(PngFileTest, AFailedWriteIsAnErrorAndLeavesNothingBehind) {
    TempDir dir;
    ScopedCapture log;
    const std::string kept = dir.File("kept.png");
    // Saved before the limit is lowered, so there is a good PNG to lose.
    ASSERT_TRUE(Picture(2, 2).SavePng(kept));
    const std::string keptBytes = ReadFile(kept);

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit drops; with the hard limit unchanged, the process may raise it again
    // afterwards.
    small.rlim_cur = 512;
    // By default this signal kills the process. Ignored, the oversized write fails with an error
    // instead, so this must come before the limit is set.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process, so the results are only stored here and checked once
    // it is lifted.
    const bool newSaved = Picture(256, 256).SavePng(dir.File("new.png"));
    const bool keptSaved = Picture(256, 256).SavePng(kept);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(newSaved);
    EXPECT_FALSE(keptSaved);
    // One error for each failed save.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Cannot save " + dir.File("new.png")));
    EXPECT_EQ(ReadFile(kept), keptBytes);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"kept.png"});
}

}  // namespace
}  // namespace engine
