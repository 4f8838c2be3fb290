#pragma once
// An exclusive lock on one file, held for the life of the object: an advisory flock() on the file that
// the path resolves to. Symbolic links are followed and the lock sits on the file itself, so every path
// that leads to it (a link from another folder, a hard link) meets the same lock, whatever lock files
// lie beside it. The data directory's save is locked this way, on top of DirectoryLock: two copies of
// the game writing one save through two paths would overwrite each other's progress.
//
// The descriptor stays open until the object dies. Keep the object alive for as long as anything else in
// the process has the file open: closing any descriptor of a file drops the POSIX locks the process holds
// on it (SQLite's among them). Where flock() is emulated with POSIX locks (NFS), SQLite's own locks
// would cut into this one; a WAL-mode save does not work there anyway.
#include <memory>
#include <string>

namespace engine {

class FileLock {
public:
    enum class Result { Locked, Busy, Failed };

    // Takes the lock on path, creating an empty file when there is none. Locked: *lock holds it, on a
    // descriptor open for writing, or for reading only (Writable() false) when the file or its folder
    // cannot be written. Busy: another process (or another lock in this one) holds it. Failed: the file
    // cannot be opened or locked (a folder, a missing file in a folder that cannot be written, a file
    // system without locks); *error says why.
    static Result Acquire(const std::string& path, std::unique_ptr<FileLock>* lock, std::string* error);

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether the file was opened for writing.
    bool Writable() const { return writable_; }

private:
    FileLock(int fd, bool writable) : fd_(fd), writable_(writable) {}
    int fd_ = -1;
    bool writable_ = false;
};

}  // namespace engine
