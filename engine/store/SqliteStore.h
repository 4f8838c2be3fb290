#pragma once
// KeyValueStore on one SQLite file, for play.
//
// - One table `kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID`. The untyped column keeps the slot's type:
//   INTEGER for ints, REAL for floats (the float widened to a double, so it reads back exactly), TEXT
//   for strings. SQLite stores a NaN as NULL; a NULL reads back as a NaN float. An INTEGER outside the
//   int range (written by something else) reads as its decimal text, so a 64-bit count is not lost.
// - A row the slots cannot hold (a blob) is not loaded: the key reads as absent. Before a setter or a
//   delete replaces such a row, the row is copied as it is under key + "_BACKUP" (or "_BACKUP_2" ...),
//   with a logged error, so nothing is lost without a trace.
// - Each file holds a random identity (table store_identity), and path + "-id" records it with the line
//   of the WAL this store writes. A WAL with frames of another line, or beside a main file of another
//   identity, was written for another database and is not replayed: it is moved aside to
//   path + ".foreign-wal" (".foreign-2-wal" ...) with a logged error.
// - WAL journal, synchronous=NORMAL, automatic checkpoint off. Every setter and delete is one prepared
//   statement in its own committed transaction, so a crash of the process never loses a setter that
//   returned and never corrupts the file. A setter waits out a write lock held by another connection
//   (the checkpoint, a tool) for up to Options::busyTimeoutMs.
// - Save() hands the checkpoint (copying the WAL into the file and syncing it, which also makes the
//   writes survive a power loss) to a thread of the store's own, on a connection of its own, and returns
//   at once: the caller's frame never waits for the disk. That checkpoint is passive: it copies what it
//   can without the writer's lock. When no thread can be started, Save() checkpoints on the caller, with
//   a warning. Closing stops the thread and checkpoints (truncating the WAL) before it returns. Once a
//   checkpoint has copied everything, the next write starts the WAL again and cuts the file down to
//   kWalSizeLimit bytes, so the WAL does not keep the size of its busiest stretch.
// - Every value is loaded at open into a write-through cache: getters never touch the file.
// - A write that fails (a lock held too long, disk full, I/O error) is logged as an error and kept
//   pending: the cache keeps the new value so the session stays consistent, and the pending changes
//   are written again, before anything else, at the next set, delete or Save(), and at close. What is
//   still pending at close is reported lost.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class MemoryStore;

class SqliteStore : public KeyValueStore {
public:
    struct Options {
        // How long a setter waits for a write lock held by another connection.
        int busyTimeoutMs = 1000;
        // Starts the checkpoint thread (tests replace it); may throw std::system_error as std::thread
        // does. Null: a std::thread.
        std::function<std::thread(std::function<void()>)> startThread;
        // Logs "checkpoint of PATH starts" and "... done" around each checkpoint of the thread, so
        // that a test can time a kill into one.
        bool traceCheckpoints = false;
    };
    // What the WAL file is cut down to when it starts again after a complete checkpoint.
    static constexpr uint64_t kWalSizeLimit = 128 * 1024;

    // Opens or creates the file at path (its folder must exist). Returns null, with a logged error,
    // when the file cannot be opened for writing. A file that is not a database, or a corrupt one, is
    // logged as an error, moved aside to path + ".corrupt" (its WAL to path + ".corrupt-wal"), and a
    // fresh store is created in its place. An earlier moved-aside file is never replaced: later ones
    // are named path + ".corrupt-2", ".corrupt-3" ... (WALs ".corrupt-2-wal" ...).
    static std::unique_ptr<SqliteStore> Open(const std::string& path);
    static std::unique_ptr<SqliteStore> Open(const std::string& path, const Options& options);
    // The values of the save at path, read without writing anything (for a folder that cannot be
    // written), as a memory store; null, with a logged error, when there is no readable save there.
    static std::unique_ptr<MemoryStore> ReadCopy(const std::string& path);

    ~SqliteStore() override;

    const std::string& Path() const { return path_; }
    // Blocks until the checkpoint asked for by the last Save() has run (tools and tests).
    void WaitForCheckpoint();
    // How many keys are held.
    size_t Size() const { return cache_.size(); }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    enum class Status { Ok, Corrupt, Failed };
    static Status Classify(int rc);

    SqliteStore(std::string path, sqlite3* db, Options options);

    // Sets the journal up, checks the file, prepares the statements and loads the cache.
    Status Initialise(std::string& error);
    Status LoadCache(std::string& error);
    // Steps a statement that returns no rows, then resets it. Returns SQLite's result code.
    int Step(sqlite3_stmt* statement);
    // Writes value under key, or deletes the key (no value). Returns SQLite's result code.
    int Write(const std::string& key, const StoreValue* value);
    // Writes value (or the delete) now, or keeps it pending when that fails or others are pending.
    void Commit(const std::string& key, std::optional<StoreValue> value);
    // Writes the pending changes in order; stops at the first that fails. True when none is left.
    bool RetryPending();
    bool HasPending() const { return pendingDeleteAll_ || !pending_.empty(); }
    void Checkpoint(const char* when);
    // Gives the file an identity if it has none, makes sure the main file holds it, begins this
    // session's WAL and records both in path + "-id" (see SqliteStore.cpp). False, with the reason, when
    // the file cannot be written at all (full, read-only, an I/O error).
    bool SettleIdentity(std::string& writeError);
    // A passive checkpoint on db, tried again shortly while a writer holds a lock it needs.
    void PassiveCheckpoint(sqlite3* db);
    // Copies the row under key, which the cache does not hold, to a free backup key.
    void KeepUnloadedRow(const std::string& key);
    // The checkpoint thread: waits for requests, runs each on its own connection.
    void CheckpointLoop();

    const StoreValue* DoFind(const std::string& key) const override;
    void DoSet(const std::string& key, StoreValue value) override;
    void DoDelete(const std::string& key) override;
    void DoDeleteAll() override;
    bool DoCopy(const std::string& from, const std::string& to) override;
    void DoSave() override;

    std::string path_;
    sqlite3* db_ = nullptr;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    std::unordered_map<std::string, StoreValue> cache_;
    std::unordered_set<std::string> unloaded_;  // keys of rows the cache cannot hold
    // Changes the cache holds and the file does not yet: a delete of every row, then these (a value, or
    // none for a delete).
    bool pendingDeleteAll_ = false;
    std::unordered_map<std::string, std::optional<StoreValue>> pending_;
    bool retryFailureLogged_ = false;  // the pending changes' last retry failed and said so
    bool usable_ = false;              // opened and initialised
    bool dirty_ = true;  // maybe written since the last checkpoint (a crashed session's WAL, too)
    Options options_;
    bool noThreadLogged_ = false;

    // Shared with the checkpoint thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;  // a request, or stop
    std::condition_variable done_;  // a request has run
    uint64_t requested_ = 0;        // checkpoints asked for
    uint64_t completed_ = 0;        // checkpoints run (or given up)
    bool stopping_ = false;
    std::thread checkpointer_;  // started by the first Save() that has something to checkpoint
};

}  // namespace engine
