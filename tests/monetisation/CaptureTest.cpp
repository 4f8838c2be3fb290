#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Display.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/Time.h"
#include "monetisation/DevTools/Capture.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;
constexpr float kDt = 0.25f;

// A headless display that keeps pixels, and a data directory of the test's own.
class CaptureTest : public testing_support::WorldFixture {
protected:
    CaptureTest() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dataDir = fs::temp_directory_path() /
                  ("capture-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        Capture::SetDataDirectory(dataDir.string());
        display = engine::Display::Create(world(), {.headless = true});
        capture = engine::GameObject::Create("Capture")->AddComponent<Capture>();
        StepFrames(1, kDt);  // Start
    }
    ~CaptureTest() override {
        engine::ScreenCapture::TakePending();
        display.reset();
        engine::Input::Reset();
        Capture::SetDataDirectory("");
        fs::remove_all(dataDir);
    }

    // The key goes down for one frame, then up.
    void Press(const std::string& key) {
        engine::Input::InjectKey(key, true);
        StepFrames(1, kDt);
        engine::Input::InjectKey(key, false);
        StepFrames(1, kDt);
    }
    std::set<std::string> Files(const fs::path& folder) const {
        std::set<std::string> names;
        if (!fs::exists(folder)) return names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), dataDir).string());
        return names;
    }
    bool HasErrors() const { return log_->Contains(engine::LogLevel::Error, ""); }

    fs::path dataDir;
    std::unique_ptr<engine::Display> display;
    engine::Ref<Capture> capture;
};

// The key writes <game time>.png into the folder in the frame it goes down; holding it takes no more.
TEST_F(CaptureTest, TheKeyWritesAPngNamedAfterTheGameTime) {
    EXPECT_EQ(capture->Key, "space");
    EXPECT_EQ(capture->path, "Screenshots");
    Press("space");  // down at 0.5 s
    engine::Input::InjectKey("space", true);
    StepFrames(3, kDt);  // down at 1 s, held to 1.5 s
    engine::Input::InjectKey("space", false);
    StepFrames(1, kDt);
    Press("a");  // another key takes none
    EXPECT_EQ(Files(dataDir), (std::set<std::string>{"Screenshots/0.5.png", "Screenshots/1.png"}));
    EXPECT_GT(fs::file_size(dataDir / "Screenshots" / "0.5.png"), 0u);
    EXPECT_FALSE(HasErrors());
}

// The name is the scaled game time: while the time scale is 0 a second shot has the same name and
// replaces the first; another key can be set; AA takes one at once, with the same name rule.
TEST_F(CaptureTest, TheNameStandsStillWhileTheTimeScaleIsZeroAndAAUsesTheSameName) {
    capture->Key = "f12";
    Press("space");
    EXPECT_TRUE(Files(dataDir).empty());
    engine::Time::SetTimeScale(0);
    Press("f12");
    Press("f12");
    EXPECT_EQ(Files(dataDir), (std::set<std::string>{"Screenshots/0.75.png"}));
    engine::Time::SetTimeScale(1);
    StepFrames(2, kDt);  // 1.25 s
    capture->AA();
    EXPECT_EQ(engine::ScreenCapture::PendingCount(), 1u) << "saved when this frame is drawn";
    StepFrames(1, kDt);
    EXPECT_EQ(Files(dataDir), (std::set<std::string>{"Screenshots/0.75.png", "Screenshots/1.25.png"}));
    EXPECT_FALSE(HasErrors());
}

// The folder is taken inside the data directory; one that is absolute or climbs out is refused with an
// error, and nothing is written anywhere.
TEST_F(CaptureTest, TheFolderLiesInsideTheDataDirectory) {
    struct Case {
        const char* path;
        const char* file;  // relative to the data directory; empty: refused
    };
    const Case cases[] = {
        {"", "1.png"},      {"shots/run1", "shots/run1/1.5.png"}, {"/tmp/elsewhere", ""},
        {"../outside", ""}, {"shots/../../outside", ""},
    };
    StepFrames(2, kDt);  // 0.75 s: the first case fires at 1 s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log_->Clear();
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        capture->path = c.path;
        Press("space");
        if (*c.file) {
            EXPECT_EQ(Files(dataDir), std::set<std::string>{c.file});
            EXPECT_FALSE(HasErrors());
        } else {
            EXPECT_TRUE(Files(dataDir).empty());
            EXPECT_FALSE(fs::exists(dataDir.parent_path() / "outside"));
            EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "does not lie inside the data directory"));
            EXPECT_EQ(engine::ScreenCapture::PendingCount(), 0u);
        }
    }
}

// A folder that leads out of the data directory through a symbolic link (itself or a parent) is refused;
// a link that stays inside is followed.
TEST_F(CaptureTest, AFolderThatLinksOutsideIsRefused) {
    const fs::path outside = dataDir.string() + "-outside";
    fs::remove_all(outside);
    fs::create_directories(outside);
    fs::create_directories(dataDir / "kept");
    fs::create_directory_symlink(outside, dataDir / "Screenshots");
    fs::create_directory_symlink(dataDir / "kept", dataDir / "inside");
    StepFrames(2, kDt);
    for (const char* folder : {"Screenshots", "Screenshots/deeper"}) {
        SCOPED_TRACE(folder);
        log_->Clear();
        capture->path = folder;
        Press("space");
        EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "does not lie inside the data directory"));
        EXPECT_EQ(engine::ScreenCapture::PendingCount(), 0u);
        EXPECT_TRUE(fs::is_empty(outside)) << "nothing written or created outside";
    }
    log_->Clear();
    capture->path = "inside";
    Press("space");
    EXPECT_FALSE(HasErrors());
    EXPECT_EQ(Files(dataDir / "kept").size(), 1u);
    fs::remove_all(outside);
}

// Without a folder set, the data directory is the save file's folder; with a memory store there is none,
// and the key only warns.
TEST_F(CaptureTest, TheDataDirectoryIsTheSaveFilesFolder) {
    Capture::SetDataDirectory("");
    engine::KeyValueStore* previous = engine::KeyValueStore::Current();
    {
        std::unique_ptr<engine::SqliteStore> store =
            engine::SqliteStore::Open((dataDir / "save.db").string());
        ASSERT_NE(store, nullptr);
        engine::KeyValueStore::SetCurrent(store.get());
        EXPECT_EQ(fs::path(Capture::DataDirectory()), dataDir);
        Press("space");
        EXPECT_TRUE(fs::exists(dataDir / "Screenshots" / "0.5.png"));
        engine::KeyValueStore::SetCurrent(previous);
    }
    EXPECT_EQ(Capture::DataDirectory(), "");
    Press("space");
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "Capture: no data directory is known"));
    EXPECT_EQ(Files(dataDir / "Screenshots"), std::set<std::string>{"Screenshots/0.5.png"});
    EXPECT_FALSE(HasErrors());
}

}  // namespace
