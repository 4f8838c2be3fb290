#pragma once
// The two steps the data directory's lock and the save's lock share: telling a folder or file that cannot
// be written from one that cannot be opened, and taking an exclusive flock() without waiting.
#include <sys/file.h>

#include <cerrno>

namespace engine::flock_steps {

// Errors that say the file could be read but not written.
inline bool CannotWrite(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

// 0 when the exclusive lock is held, else the errno (EWOULDBLOCK: another holder has it).
inline int LockExclusiveNow(int fd) {
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

}  // namespace engine::flock_steps
