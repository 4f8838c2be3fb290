/*
 * Opens or creates the lock file inside the folder, takes a non-blocking exclusive flock on it,
 * and wraps the descriptor in an object whose destructor closes it. Each early return after the
 * open closes the descriptor first, so a failed attempt leaves no lock behind.
 */
#include "engine/platform/DirectoryLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Flock.h"

namespace engine {

DirectoryLock::Result DirectoryLock::Acquire(const std::string& folder, std::unique_ptr<DirectoryLock>* lock,
                                             std::string* error) {
    const std::string path = folder + "/" + kFileName;
    // O_CLOEXEC: a child process must not inherit (and so keep) the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        // Kept before the message is built, because the string work may overwrite errno.
        const int reason = errno;
        if (error) *error = "cannot open " + path + ": " + std::strerror(reason);
        return flock_steps::CannotWrite(reason) ? Result::ReadOnly : Result::Failed;
    }
    if (const int reason = flock_steps::LockExclusiveNow(fd); reason != 0) {
        ::close(fd);
        // Busy is an expected outcome, so *error stays untouched here.
        if (reason == EWOULDBLOCK) return Result::Busy;
        if (error) *error = "cannot lock " + path + ": " + std::strerror(reason);
        return Result::Failed;
    }
    lock->reset(new DirectoryLock(fd));
    return Result::Locked;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
}

}  // namespace engine
