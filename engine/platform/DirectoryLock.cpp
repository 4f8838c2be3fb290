#include "engine/platform/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DirectoryLock::Result DirectoryLock::Acquire(const std::string& folder, std::unique_ptr<DirectoryLock>* lock,
                                             std::string* error) {
    const std::string path = folder + "/" + kFileName;
    // O_CLOEXEC: a child process must not inherit (and so keep) the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        const int reason = errno;
        if (error) *error = "cannot open " + path + ": " + std::strerror(reason);
        const bool cannotWrite =
            reason == EACCES || reason == EPERM || reason == EROFS || reason == ENOSPC || reason == EDQUOT;
        return cannotWrite ? Result::ReadOnly : Result::Failed;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int reason = errno;
        ::close(fd);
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
