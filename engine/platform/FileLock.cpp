#include "engine/platform/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Flock.h"

namespace engine {

using flock_steps::CannotWrite;
using flock_steps::LockExclusiveNow;

FileLock::Result FileLock::Acquire(const std::string& path, std::unique_ptr<FileLock>* lock,
                                   std::string* error) {
    auto fail = [&](const std::string& what, int reason) {
        if (error) *error = what + " " + path + ": " + std::strerror(reason);
        return Result::Failed;
    };
    // The file can be replaced between the open and the lock (moved aside by the copy that held it):
    // the lock counts only on the file that the path leads to once it is held.
    for (int attempt = 0; attempt < 8; ++attempt) {
        bool writable = true;
        // O_CLOEXEC: a child process must not inherit (and so keep) the lock.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 && CannotWrite(errno)) {
            writable = false;
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        }
        if (fd < 0) return fail("cannot open", errno);
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            const int reason = S_ISDIR(opened.st_mode) ? EISDIR : EINVAL;
            ::close(fd);
            return fail("cannot lock", reason);
        }
        if (const int reason = LockExclusiveNow(fd); reason != 0) {
            ::close(fd);
            if (reason == EWOULDBLOCK) return Result::Busy;
            return fail("cannot lock", reason);
        }
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino) {
            lock->reset(new FileLock(fd, writable));
            return Result::Locked;
        }
        ::close(fd);
    }
    return fail("cannot lock", EAGAIN);
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
}

}  // namespace engine
