// The data-directory lock: one holder at a time, released with its holder, a clear failure for a folder
// that cannot hold the lock file, and a folder that cannot be written told apart.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/DirectoryLock.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using Result = DirectoryLock::Result;

TEST(DirectoryLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    testing_support::TempDir dir;
    std::unique_ptr<DirectoryLock> first;
    std::unique_ptr<DirectoryLock> second;
    std::string error;
    ASSERT_EQ(DirectoryLock::Acquire(dir.Path().string(), &first, &error), Result::Locked) << error;
    ASSERT_NE(first, nullptr);
    // Busy applies within one process too, which rules out a lock that its owner could simply take
    // again, as with POSIX record locks.
    EXPECT_EQ(DirectoryLock::Acquire(dir.Path().string(), &second, &error), Result::Busy);
    EXPECT_EQ(second, nullptr);

    // Another process sees it held too.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::unique_ptr<DirectoryLock> theirs;
        // The verdict travels as the exit status. _exit skips the destructors of the objects
        // copied by fork, so the child does not clean up the parent's folder or run the rest of
        // the tests.
        _exit(DirectoryLock::Acquire(dir.Path().string(), &theirs, nullptr) == Result::Busy ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED comes first and a crashed
    // child counts as a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second process took the lock";

    // Destroying the object is what releases the lock; the same folder can then be locked again at
    // once.
    first.reset();
    EXPECT_EQ(DirectoryLock::Acquire(dir.Path().string(), &second, &error), Result::Locked) << error;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / DirectoryLock::kFileName));
}

TEST(DirectoryLockTest, AFolderThatCannotHoldTheLockFileFails) {
    testing_support::TempDir dir;
    std::unique_ptr<DirectoryLock> lock;
    std::string error;
    // Acquire does not create the folder itself, and its message names the full path of the lock
    // file.
    EXPECT_EQ(DirectoryLock::Acquire(dir.File("missing"), &lock, &error), Result::Failed);
    EXPECT_EQ(lock, nullptr);
    EXPECT_NE(error.find("missing/fishing.lock"), std::string::npos) << error;
}

TEST(DirectoryLockTest, ALockFileThatIsAFolderOrALinkFails) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "folder" / DirectoryLock::kFileName);
    std::filesystem::create_directories(dir.Path() / "link");
    // The link dangles: its target is never created here. Opening it with creation and following
    // it would make "elsewhere" appear, which the last check of this test would catch.
    std::filesystem::create_symlink(dir.File("elsewhere"), dir.Path() / "link" / DirectoryLock::kFileName);
    for (const char* folder : {"folder", "link"}) {
        std::unique_ptr<DirectoryLock> lock;
        // A fresh string for each folder keeps the first message from satisfying the search for
        // the second.
        std::string error;
        EXPECT_EQ(DirectoryLock::Acquire(dir.File(folder), &lock, &error), Result::Failed) << folder;
        EXPECT_NE(error.find("fishing.lock"), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("elsewhere"))) << "the link is not followed";
}

TEST(DirectoryLockTest, AFolderThatCannotBeWrittenIsReadOnly) {
    testing_support::TempDir dir;
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    // Root writes through any mode: the check runs in a child as nobody.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped first, because after setuid the process no longer has the right to
        // change it. Status 77 stands apart from 0 and 1, so that "could not switch user" becomes
        // a skip and not a failure.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        std::unique_ptr<DirectoryLock> lock;
        _exit(DirectoryLock::Acquire(dir.Path().string(), &lock, nullptr) == Result::ReadOnly && !lock ? 0
                                                                                                       : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Write permission comes back before any check that can end the test, since entries cannot be
    // removed from a folder without it.
    chmod(dir.Path().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot run as another user to make the folder read-only";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace engine
