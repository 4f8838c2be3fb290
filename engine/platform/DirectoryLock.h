#pragma once
// An exclusive lock on a folder, held for the life of the object: an advisory flock() on a lock file
// inside it. Two copies of the game on one data directory would each keep their own cache of the save
// and overwrite each other's progress; the second one takes no lock and stops before touching anything.
//
// The lock goes with the process: a crash or a kill releases it, so a stale lock file never blocks the
// next run. The lock file is created once and left in place (removing it would race with a new owner).
#include <memory>
#include <string>

namespace engine {

class DirectoryLock {
public:
    enum class Result { Locked, Busy, ReadOnly, Failed };

    // Takes the lock on folder (which must exist). Locked: *lock holds it. Busy: another process (or
    // another lock in this one) holds it. ReadOnly: the folder cannot be written, so it cannot hold the
    // lock file (nor a save that changes). Failed: the lock file cannot be opened or locked for another
    // reason (it is a folder, a symbolic link, on a file system without locks). *error says why.
    static Result Acquire(const std::string& folder, std::unique_ptr<DirectoryLock>* lock,
                          std::string* error);

    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    static constexpr const char* kFileName = "fishing.lock";

private:
    explicit DirectoryLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
