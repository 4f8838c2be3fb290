// The save-file lock: one holder at a time whatever path leads to the file, released with its holder,
// and a clear failure for what cannot be locked.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../store/StoreTestSupport.h"
#include "engine/platform/FileLock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Result = FileLock::Result;

// What another process gets when it asks for the lock through path.
Result AcquireInAnotherProcess(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        std::unique_ptr<FileLock> theirs;
        // The enumerator itself is the exit status, so its value must fit in the eight bits that a
        // parent can read. A lock granted here ends with the child process.
        _exit(static_cast<int>(FileLock::Acquire(path, &theirs, nullptr)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed by a signal has no exit status to convert and is reported as Failed.
    return WIFEXITED(status) ? static_cast<Result>(WEXITSTATUS(status)) : Result::Failed;
}

TEST(FileLockTest, EveryPathToTheFileMeetsOneLock) {
    storetest::TempDir dir;
    fs::create_directories(dir.Path() / "a");
    fs::create_directories(dir.Path() / "b");
    fs::create_directories(dir.Path() / "c");
    const std::string save = dir.File("a/save.db");
    std::unique_ptr<FileLock> mine;
    std::string error;
    ASSERT_EQ(FileLock::Acquire(save, &mine, &error), Result::Locked) << error;
    EXPECT_TRUE(mine->Writable());
    EXPECT_TRUE(fs::is_regular_file(save)) << "created";
    // The links are made only now because Acquire created the file, and a hard link needs an
    // existing one.
    fs::create_symlink(save, dir.Path() / "b/save.db");
    fs::create_hard_link(save, dir.Path() / "c/save.db");

    // These are the file's own name, a symbolic link, a hard link and a path through "..".
    // Resolving paths would unify all but the hard link, which shares nothing but the underlying
    // file, so the lock has to belong to the file and not to its name.
    const std::vector<std::string> paths = {save, dir.File("b/save.db"), dir.File("c/save.db"),
                                            dir.File("b/../a/save.db")};
    for (const std::string& path : paths) {
        EXPECT_EQ(AcquireInAnotherProcess(path), Result::Busy) << path;
        std::unique_ptr<FileLock> again;
        EXPECT_EQ(FileLock::Acquire(path, &again, &error), Result::Busy) << "a second lock in this process";
    }
    mine.reset();
    // Each child gets the lock in turn, which also shows that the one before it left nothing held.
    for (const std::string& path : paths) EXPECT_EQ(AcquireInAnotherProcess(path), Result::Locked) << path;
}

TEST(FileLockTest, WhatCannotBeLockedFailsWithTheReason) {
    storetest::TempDir dir;
    fs::create_directories(dir.Path() / "folder");
    std::unique_ptr<FileLock> lock;
    std::string error;
    EXPECT_EQ(FileLock::Acquire(dir.File("folder"), &lock, &error), Result::Failed);
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    EXPECT_EQ(FileLock::Acquire(dir.File("missing/save.db"), &lock, &error), Result::Failed);
    EXPECT_NE(error.find("missing/save.db"), std::string::npos) << error;
    // The same pointer went through both failed calls, so this covers a folder in place of the
    // file as well as a missing parent folder.
    EXPECT_EQ(lock, nullptr);
}

}  // namespace
}  // namespace engine
