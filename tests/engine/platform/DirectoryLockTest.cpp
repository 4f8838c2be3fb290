// The data-directory lock: one holder at a time, released with its holder, and a clear failure for a
// folder that cannot hold the lock file.
#include <gtest/gtest.h>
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
    EXPECT_EQ(DirectoryLock::Acquire(dir.Path().string(), &second, &error), Result::Busy);
    EXPECT_EQ(second, nullptr);

    // Another process sees it held too.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::unique_ptr<DirectoryLock> theirs;
        _exit(DirectoryLock::Acquire(dir.Path().string(), &theirs, nullptr) == Result::Busy ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second process took the lock";

    first.reset();
    EXPECT_EQ(DirectoryLock::Acquire(dir.Path().string(), &second, &error), Result::Locked) << error;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / DirectoryLock::kFileName));
}

TEST(DirectoryLockTest, AFolderThatCannotHoldTheLockFileFails) {
    testing_support::TempDir dir;
    std::unique_ptr<DirectoryLock> lock;
    std::string error;
    EXPECT_EQ(DirectoryLock::Acquire(dir.File("missing"), &lock, &error), Result::Failed);
    EXPECT_EQ(lock, nullptr);
    EXPECT_NE(error.find("missing/fishing.lock"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
