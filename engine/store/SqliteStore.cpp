#include "engine/store/SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <system_error>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/store/MemoryStore.h"

namespace engine {

namespace {

// Runs sql to the end; the first column of the first row, if any, goes to firstRow.
int Query(sqlite3* db, const char* sql, std::string* firstRow) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return rc;
    }
    bool first = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (first && firstRow) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            *firstRow =
                text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))) : "";
        }
        first = false;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Message(sqlite3* db, int rc) {
    return Str::Format("{0} (code {1})", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
}

// Moves a corrupt database and its WAL aside to the first free name, so that an earlier moved-aside
// copy is never replaced; a stale WAL left beside a fresh file would be replayed into it. The
// shared-memory index is rebuilt from the WAL, so it is simply removed. Returns the new name, or empty.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".corrupt" + (n == 1 ? std::string() : "-" + std::to_string(n));
        const bool taken = fs::exists(fs::symlink_status(aside, error)) ||
                           fs::exists(fs::symlink_status(aside + "-wal", error));
        if (!taken) break;
    }
    fs::rename(path, aside, error);
    if (error) {
        Log::Error(Str::Format("SqliteStore: cannot move {0} aside: {1}", path, error.message()));
        return {};
    }
    if (fs::exists(path + "-wal", error)) {
        fs::rename(path + "-wal", aside + "-wal", error);
        if (error) fs::remove(path + "-wal", error);
        if (error) {
            Log::Error(Str::Format("SqliteStore: cannot move {0}-wal aside: {1}", path, error.message()));
            return {};
        }
    }
    fs::remove(path + "-shm", error);
    fs::remove(path + "-id", error);  // it names the owner of the WAL just moved
    return aside;
}

// Which database a WAL belongs to. Each file holds a random identity (table store_identity), made once.
// A WAL file starts with a checkpoint sequence number and a salt that SQLite both increments each time
// the WAL starts again, so their difference stays the same for as long as one connection keeps writing
// it, and is random for a WAL begun afresh: it names the WAL's line. At open, once the identity is in
// the main file itself (checkpointed) and a write has begun this session's WAL, path + "-id" records
// the identity and that line. A WAL with frames whose line differs from the record, or lying beside a
// main file of another identity, was written for another database. Saves from before identities, and a
// missing or unreadable -id file, are not judged: their WAL is replayed as it always was.
constexpr size_t kMaxMainFileBytes = 256u << 20;  // larger files are not read whole to be judged

std::string ReadSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text.size() > 256 ? std::string() : text;
}

// The bytes of the main file of an open connection, read through SQLite's own descriptor: closing a
// descriptor of our own would drop the POSIX locks SQLite holds on the file.
bool ReadMainFile(sqlite3* db, std::string& bytes) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return false;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK || size < 0 ||
        static_cast<uint64_t>(size) > kMaxMainFileBytes)
        return false;
    bytes.resize(static_cast<size_t>(size));
    return size == 0 || file->pMethods->xRead(file, bytes.data(), static_cast<int>(size), 0) == SQLITE_OK;
}

// Main-file bytes as a read-only database in memory, the WAL not looked at; null when they cannot be read
// as one.
sqlite3* OpenBytes(std::string bytes) {
    if (bytes.size() < 512) return nullptr;
    // Marked as a rollback-journal file, the copy is read as it stands: no WAL is looked for.
    if (bytes[18] == 2) bytes[18] = 1;
    if (bytes[19] == 2) bytes[19] = 1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!buffer) {
        sqlite3_close(db);
        return nullptr;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    const auto length = static_cast<sqlite3_int64>(bytes.size());
    if (sqlite3_deserialize(db, "main", buffer, length, length,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// The main file alone, without its WAL (no SQLite connection may have it open: see ReadMainFile).
sqlite3* OpenMainFileAlone(const std::string& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size < 512 || size > kMaxMainFileBytes) return nullptr;
    std::ifstream in(path, std::ios::binary);
    return OpenBytes(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// The identity in db: empty when it has none; null when db cannot be read.
std::optional<std::string> IdentityOf(sqlite3* db) {
    std::string tables;
    if (Query(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'store_identity'", &tables) != SQLITE_OK)
        return std::nullopt;
    std::string id;
    if (tables != "0" && Query(db, "SELECT id FROM store_identity LIMIT 1", &id) != SQLITE_OK)
        return std::nullopt;
    return id;
}

// The identity in the main file alone; null when the main file cannot be read as a database.
std::optional<std::string> IdentityOfAlone(sqlite3* alone) {
    if (!alone) return std::nullopt;
    std::optional<std::string> id = IdentityOf(alone);
    sqlite3_close(alone);
    return id;
}
std::optional<std::string> MainFileIdentity(const std::string& path) {
    return IdentityOfAlone(OpenMainFileAlone(path));
}
std::optional<std::string> MainFileIdentity(sqlite3* open) {
    std::string bytes;
    return ReadMainFile(open, bytes) ? IdentityOfAlone(OpenBytes(std::move(bytes))) : std::nullopt;
}

constexpr size_t kWalHeaderBytes = 32;

// The line of the WAL beside path (see above); null when it has no valid header.
std::optional<uint32_t> WalLine(const std::string& path) {
    std::ifstream in(path + "-wal", std::ios::binary);
    unsigned char header[kWalHeaderBytes];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    auto word = [&](int at) {
        return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
               static_cast<uint32_t>(header[at + 2]) << 8 | static_cast<uint32_t>(header[at + 3]);
    };
    if ((word(0) & 0xfffffffe) != 0x377f0682) return std::nullopt;
    return word(16) - word(12);  // salt-1 minus the checkpoint sequence number
}

// Whether the WAL beside path holds frames written for another database, by the rule above; *why says
// how it was told.
bool WalIsForeign(const std::string& path, std::string* why) {
    std::error_code error;
    const uintmax_t walSize = std::filesystem::file_size(path + "-wal", error);
    if (error || walSize <= kWalHeaderBytes) return false;
    const std::string record = ReadSmallFile(path + "-id");
    const size_t space = record.find(' ');
    if (space == std::string::npos) return false;
    const std::string owner = record.substr(0, space), line = record.substr(space + 1);
    const std::optional<std::string> id = MainFileIdentity(path);
    if (id && *id != owner) {
        *why = Str::Format("it was written beside the database {0}, and this save is {1}", owner,
                           id->empty() ? "one with no identity" : *id);
        return true;
    }
    const std::optional<uint32_t> walLine = WalLine(path);
    if (walLine && std::to_string(*walLine) != line) {
        *why = Str::Format("it was begun by another database than {0}", owner);
        return true;
    }
    return false;
}

// Moves a WAL written for another database aside so that it is not replayed into the save. False when
// it stays in place.
bool SetAsideForeignWal(const std::string& path) {
    namespace fs = std::filesystem;
    std::string why;
    if (!WalIsForeign(path, &why)) return true;
    std::error_code error;
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".foreign" + (n == 1 ? std::string() : "-" + std::to_string(n)) + "-wal";
        if (!fs::exists(fs::symlink_status(aside, error))) break;
    }
    fs::rename(path + "-wal", aside, error);
    if (error) {
        Log::Error(
            Str::Format("SqliteStore: {0}-wal was written for another database, and cannot be moved "
                        "aside: {1}",
                        path, error.message()));
        return false;
    }
    fs::remove(path + "-shm", error);
    Log::Error(
        Str::Format("SqliteStore: {0}-wal does not belong to this save ({1}); moved aside to {2}, not "
                    "replayed",
                    path, why, aside));
    return true;
}

// Writes text to path through a synced temporary file and a rename. False, with the reason, on failure.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* why) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = file && std::fflush(file) == 0 && ok;
    ok = file && fsync(fileno(file)) == 0 && ok;
    if (file && std::fclose(file) != 0) ok = false;
    std::error_code error;
    if (ok) std::filesystem::rename(temporary, path, error);
    if (!ok || error) {
        *why = error ? error.message() : std::strerror(errno);
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::string NewIdentity() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[16];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Reads every row of kv into cache; keys of rows the slots cannot hold go to unloaded. Returns SQLite's
// result code (SQLITE_OK when all was read; then nothing is left half-read).
int LoadRows(sqlite3* db, const std::string& path, std::unordered_map<std::string, StoreValue>& cache,
             std::unordered_set<std::string>& unloaded) {
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> select(nullptr, sqlite3_finalize);
    {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v2(db, "SELECT k, v FROM kv", -1, &statement, nullptr);
        select.reset(statement);
        if (rc != SQLITE_OK) return rc;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                if (number < std::numeric_limits<int32_t>::min() ||
                    number > std::numeric_limits<int32_t>::max()) {
                    Log::Warning(Str::Format(
                        "SqliteStore: {0}: {1} holds {2}, out of int range; read as its decimal text", path,
                        Str::QuotedClip(key), number));
                    cache.insert_or_assign(std::move(key), StoreValue(std::to_string(number)));
                } else {
                    cache.insert_or_assign(std::move(key), StoreValue(static_cast<int32_t>(number)));
                }
                break;
            }
            case SQLITE_FLOAT:
                cache.insert_or_assign(
                    std::move(key), StoreValue(static_cast<float>(sqlite3_column_double(select.get(), 1))));
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                cache.insert_or_assign(
                    std::move(key),
                    StoreValue(std::string(text ? text : "",
                                           static_cast<size_t>(sqlite3_column_bytes(select.get(), 1)))));
                break;
            }
            case SQLITE_NULL:  // SQLite binds a NaN as NULL.
                cache.insert_or_assign(std::move(key), StoreValue(std::numeric_limits<float>::quiet_NaN()));
                break;
            default:
                Log::Warning(Str::Format("SqliteStore: {0}: {1} holds a blob of {2} bytes; not loaded", path,
                                         Str::QuotedClip(key), sqlite3_column_bytes(select.get(), 1)));
                unloaded.insert(std::move(key));
                break;
        }
    }
    if (rc != SQLITE_DONE) {
        cache.clear();
        unloaded.clear();
        return rc;
    }
    return SQLITE_OK;
}

}  // namespace

SqliteStore::Status SqliteStore::Classify(int rc) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return Status::Ok;
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return Status::Corrupt;
    return Status::Failed;
}

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStore::SqliteStore(std::string path, sqlite3* db, Options options)
    : path_(std::move(path)), db_(db), options_(std::move(options)) {}

SqliteStore::~SqliteStore() {
    if (checkpointer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        checkpointer_.join();
    }
    if (HasPending() && !RetryPending()) {
        Log::Error(Str::Format("SqliteStore: {0} changes to {1} could not be written and are lost",
                               pending_.size() + (pendingDeleteAll_ ? 1 : 0), path_));
    }
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    if (usable_) Checkpoint("close");
    const int rc = sqlite3_close(db_);
    if (rc != SQLITE_OK)
        Log::Error(Str::Format("SqliteStore: closing {0} failed: {1}", path_, Message(db_, rc)));
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path) {
    return Open(path, Options());
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, const Options& options) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!SetAsideForeignWal(path)) return nullptr;
        sqlite3* db = nullptr;
        const int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            Log::Error(Str::Format("SqliteStore: cannot open {0}: {1}", path, Message(db, rc)));
            sqlite3_close(db);
            return nullptr;
        }
        sqlite3_busy_timeout(db, options.busyTimeoutMs);
        std::unique_ptr<SqliteStore> store(new SqliteStore(path, db, options));
        std::string error;
        const Status status = store->Initialise(error);
        if (status == Status::Ok) {
            std::string writeError;
            if (store->SettleIdentity(writeError)) {
                store->usable_ = true;
                return store;
            }
            store.reset();
            Log::Error(Str::Format("SqliteStore: {0} cannot be written: {1}", path, writeError));
            return nullptr;
        }
        store.reset();
        if (status == Status::Failed || attempt > 0) {
            Log::Error(Str::Format("SqliteStore: cannot use {0}: {1}", path, error));
            return nullptr;
        }
        const std::string aside = MoveAside(path);
        if (aside.empty()) return nullptr;
        Log::Error(Str::Format("SqliteStore: {0} is corrupt ({1}); moved aside to {2}, starting afresh", path,
                               error, aside));
    }
    return nullptr;
}

std::unique_ptr<MemoryStore> SqliteStore::ReadCopy(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    std::string why;
    const bool foreign = WalIsForeign(path, &why);
    std::unordered_map<std::string, StoreValue> rows;
    std::unordered_set<std::string> unloaded;
    int rc = SQLITE_CANTOPEN;
    if (!foreign) {
        // SQLite reads a WAL only through its shared-memory index, which a folder that cannot be written
        // cannot hold: the file and its WAL are read from copies in a temporary folder.
        namespace fs = std::filesystem;
        std::string folder = (fs::temp_directory_path(error) / "fishing-save-XXXXXX").string();
        if (!error && mkdtemp(folder.data())) {
            const std::string copy = folder + "/save.db";
            fs::copy_file(path, copy, error);
            if (!error && fs::exists(path + "-wal")) fs::copy_file(path + "-wal", copy + "-wal", error);
            sqlite3* db = nullptr;
            if (!error) {
                rc = sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
                if (rc == SQLITE_OK) rc = LoadRows(db, path, rows, unloaded);
            }
            if (rc != SQLITE_OK)
                Log::Warning(
                    Str::Format("SqliteStore: {0} cannot be read with its WAL: {1}; reading the main file "
                                "alone",
                                path, error ? error.message() : Message(db, rc)));
            sqlite3_close(db);
            fs::remove_all(folder, error);
        }
    } else {
        Log::Error(Str::Format("SqliteStore: {0}-wal does not belong to this save ({1}); it is not read",
                               path, why));
    }
    if (rc != SQLITE_OK) {
        sqlite3* alone = OpenMainFileAlone(path);
        rc = alone ? LoadRows(alone, path, rows, unloaded) : SQLITE_NOTADB;
        sqlite3_close(alone);
    }
    if (rc != SQLITE_OK) {
        Log::Error(Str::Format("SqliteStore: cannot read {0}: {1}", path, sqlite3_errstr(rc)));
        return nullptr;
    }
    auto copy = std::make_unique<MemoryStore>();
    for (auto& [key, value] : rows) {
        std::visit(
            [&, &key = key](auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>)
                    copy->SetInt(key, v);
                else if constexpr (std::is_same_v<T, float>)
                    copy->SetFloat(key, v);
                else
                    copy->SetString(key, std::move(v));
            },
            value);
    }
    return copy;
}

bool SqliteStore::SettleIdentity(std::string& writeError) {
    const std::string sidecar = path_ + "-id";
    std::error_code error;
    bool writable = true;
    auto exec = [&](const std::string& sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            const std::string why = Str::Format("{0} (code {1})", message ? message : sqlite3_errstr(rc), rc);
            if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
                Log::Warning(
                    Str::Format("SqliteStore: cannot record the identity of {0}: {1}; its WAL is not "
                                "checked at the next start",
                                path_, why));
            } else {
                writable = false;  // full, read-only, an I/O error: nothing can be kept
                writeError = why;
            }
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_free(message);
        dirty_ = true;
        return rc == SQLITE_OK;
    };
    // Without a record that holds, an old -id file would disown this save's own WAL.
    auto unrecorded = [&] {
        if (!writable) return false;
        std::filesystem::remove(sidecar, error);
        if (error) Log::Error(Str::Format("SqliteStore: cannot remove {0}: {1}", sidecar, error.message()));
        return true;
    };
    std::optional<std::string> id = IdentityOf(db_);
    if (!id) return unrecorded();
    if (id->empty()) {
        *id = NewIdentity();
        if (!exec("BEGIN; CREATE TABLE IF NOT EXISTS store_identity(id TEXT NOT NULL, opens INTEGER NOT NULL "
                  "DEFAULT 0); INSERT INTO store_identity(id) VALUES('" +
                  *id + "'); COMMIT"))
            return unrecorded();
    }
    if (MainFileIdentity(db_) != id) {
        Checkpoint("open");
        if (MainFileIdentity(db_) != id) return unrecorded();
    }
    // A write, so that this session's WAL has begun and its line can be read.
    if (!exec("UPDATE store_identity SET opens = opens + 1")) return unrecorded();
    const std::optional<uint32_t> line = WalLine(path_);
    if (!line) return unrecorded();
    const std::string record = *id + " " + std::to_string(*line);
    if (ReadSmallFile(sidecar) == record) return true;
    std::string why;
    if (!WriteFileAtomically(sidecar, record + "\n", &why)) {
        Log::Warning(Str::Format("SqliteStore: cannot write {0}: {1}", sidecar, why));
        return unrecorded();
    }
    return true;
}

SqliteStore::Status SqliteStore::Initialise(std::string& error) {
    auto fail = [&](int rc) {
        error = Message(db_, rc);
        return Classify(rc);
    };
    std::string mode;
    int rc = Query(db_, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return fail(rc);
    if (mode != "wal")
        Log::Warning(Str::Format("SqliteStore: {0} runs in journal mode {1}, not wal", path_, mode));
    if ((rc = Query(db_, "PRAGMA synchronous=NORMAL", nullptr)) != SQLITE_OK) return fail(rc);
    if ((rc = Query(db_, "PRAGMA wal_autocheckpoint=0", nullptr)) != SQLITE_OK) return fail(rc);
    if ((rc = Query(db_, Str::Format("PRAGMA journal_size_limit={0}", kWalSizeLimit).c_str(), nullptr)) !=
        SQLITE_OK)
        return fail(rc);
    if ((rc = Query(db_, "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID", nullptr)) !=
        SQLITE_OK) {
        return fail(rc);
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        return Status::Failed;
    }
    std::string check;
    if ((rc = Query(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        error = "quick_check: " + check;
        return Status::Corrupt;
    }

    auto prepare = [&](const char* sql, Statement& into) {
        sqlite3_stmt* statement = nullptr;
        const int prc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        into.reset(statement);
        return prc;
    };
    if ((rc = prepare("INSERT INTO kv(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v",
                      upsert_)) != SQLITE_OK ||
        (rc = prepare("DELETE FROM kv WHERE k = ?1", delete_)) != SQLITE_OK ||
        (rc = prepare("DELETE FROM kv", deleteAll_)) != SQLITE_OK) {
        return fail(rc);
    }
    return LoadCache(error);
}

SqliteStore::Status SqliteStore::LoadCache(std::string& error) {
    const int rc = LoadRows(db_, path_, cache_, unloaded_);
    if (rc != SQLITE_OK) {
        error = Message(db_, rc);
        return Classify(rc);
    }
    return Status::Ok;
}

int SqliteStore::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    dirty_ = true;
    return rc;
}

int SqliteStore::Write(const std::string& key, const StoreValue* value) {
    if (!value) {
        BindKey(delete_.get(), key);
        return Step(delete_.get());
    }
    sqlite3_stmt* statement = upsert_.get();
    BindKey(statement, key);
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                sqlite3_bind_int64(statement, 2, v);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_double(statement, 2, static_cast<double>(v));
            } else {
                sqlite3_bind_text64(statement, 2, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        },
        *value);
    return Step(statement);
}

void SqliteStore::Commit(const std::string& key, std::optional<StoreValue> value) {
    if (HasPending()) {
        // Earlier changes wait: this one goes after them.
        pending_.insert_or_assign(key, std::move(value));
        RetryPending();
        return;
    }
    const int rc = Write(key, value ? &*value : nullptr);
    if (rc == SQLITE_DONE) return;
    Log::Error(
        Str::Format("SqliteStore: {0} of {1} in {2} failed: {3}; it is written again at the next change "
                    "or save",
                    value ? "set" : "delete", Str::QuotedClip(key), path_, Message(db_, rc)));
    pending_.insert_or_assign(key, std::move(value));
}

bool SqliteStore::RetryPending() {
    const size_t count = pending_.size() + (pendingDeleteAll_ ? 1 : 0);
    auto failed = [&](int rc) {
        if (!retryFailureLogged_) {
            Log::Error(
                Str::Format("SqliteStore: {0} changes to {1} still cannot be written: {2}; kept to try "
                            "again",
                            count, path_, Message(db_, rc)));
            retryFailureLogged_ = true;
        }
        return false;
    };
    if (pendingDeleteAll_) {
        if (const int rc = Step(deleteAll_.get()); rc != SQLITE_DONE) return failed(rc);
        pendingDeleteAll_ = false;
    }
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (const int rc = Write(it->first, it->second ? &*it->second : nullptr); rc != SQLITE_DONE)
            return failed(rc);
        it = pending_.erase(it);
    }
    retryFailureLogged_ = false;
    Log::Info(Str::Format("SqliteStore: {0} pending changes written to {1}", count, path_));
    return true;
}

void SqliteStore::Checkpoint(const char* when) {
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        dirty_ = false;
    } else {
        Log::Warning(
            Str::Format("SqliteStore: checkpoint of {0} at {1} failed: {2}", path_, when, Message(db_, rc)));
    }
}

void SqliteStore::PassiveCheckpoint(sqlite3* db) {
    // Passive: copies what it can without taking the writer's lock, so setters go on meanwhile.
    // A passive checkpoint gives up at once when a writer briefly holds a lock it needs: try
    // again shortly; what is still left then goes with the next save or the close.
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 20; ++attempt) {
        rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        Log::Info(Str::Format("SqliteStore: checkpoint of {0} deferred: the file stays busy", path_));
    else if (rc != SQLITE_OK)
        Log::Warning(
            Str::Format("SqliteStore: checkpoint of {0} at save failed: {1}", path_, Message(db, rc)));
}

void SqliteStore::KeepUnloadedRow(const std::string& key) {
    std::string backup;
    for (int n = 1;; ++n) {
        backup = n == 1 ? key + "_BACKUP" : key + "_BACKUP_" + std::to_string(n);
        if (!cache_.contains(backup) && !unloaded_.contains(backup)) break;
    }
    sqlite3_stmt* raw = nullptr;
    int rc =
        sqlite3_prepare_v2(db_, "INSERT INTO kv(k, v) SELECT ?2, v FROM kv WHERE k = ?1", -1, &raw, nullptr);
    Statement copy(raw);
    if (rc == SQLITE_OK) {
        BindKey(copy.get(), key);
        sqlite3_bind_text64(copy.get(), 2, backup.data(), backup.size(), SQLITE_STATIC, SQLITE_UTF8);
        rc = sqlite3_step(copy.get());
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        Log::Error(Str::Format("SqliteStore: cannot keep the row under {0} in {1} before it is replaced: {2}",
                               Str::QuotedClip(key), path_, Message(db_, rc)));
        return;
    }
    dirty_ = true;
    unloaded_.erase(key);
    unloaded_.insert(backup);
    Log::Error(
        Str::Format("SqliteStore: the unreadable row under {0} is kept under {1} before it is replaced",
                    Str::QuotedClip(key), Str::QuotedClip(backup)));
}

const StoreValue* SqliteStore::DoFind(const std::string& key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

void SqliteStore::DoSet(const std::string& key, StoreValue value) {
    if (unloaded_.contains(key)) KeepUnloadedRow(key);
    cache_.insert_or_assign(key, value);
    Commit(key, std::move(value));
}

void SqliteStore::DoDelete(const std::string& key) {
    if (unloaded_.contains(key)) KeepUnloadedRow(key);
    cache_.erase(key);
    Commit(key, std::nullopt);
}

void SqliteStore::DoDeleteAll() {
    cache_.clear();
    unloaded_.clear();
    pending_.clear();  // the delete of every row comes first, then what is set after it
    if (pendingDeleteAll_) {
        RetryPending();
        return;
    }
    if (const int rc = Step(deleteAll_.get()); rc != SQLITE_DONE) {
        Log::Error(
            Str::Format("SqliteStore: delete of every key in {0} failed: {1}; it is done again at the "
                        "next change or save",
                        path_, Message(db_, rc)));
        pendingDeleteAll_ = true;
    }
}

bool SqliteStore::DoCopy(const std::string& from, const std::string& to) {
    const auto cached = cache_.find(from);
    const bool unloaded = unloaded_.contains(from);
    if (cached == cache_.end() && !unloaded) return false;
    if (from == to) return true;
    if (unloaded_.contains(to)) KeepUnloadedRow(to);
    // Changes still waiting go first, so the row copied is the one the cache shows.
    if (HasPending() && !RetryPending()) return false;
    // The row itself, not the cache: the cache holds a REAL as a float and a large INTEGER as its text.
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(
        db_,
        "INSERT INTO kv(k, v) SELECT ?2, v FROM kv WHERE k = ?1 ON CONFLICT(k) DO UPDATE SET v = excluded.v",
        -1, &raw, nullptr);
    Statement copy(raw);
    if (rc != SQLITE_OK) {
        Log::Error(
            Str::Format("SqliteStore: copy of \"{0}\" in {1} failed: {2}", from, path_, Message(db_, rc)));
        return false;
    }
    BindKey(copy.get(), from);
    sqlite3_bind_text64(copy.get(), 2, to.data(), to.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int stepRc = Step(copy.get()); stepRc != SQLITE_DONE) {
        Log::Error(Str::Format("SqliteStore: copy of \"{0}\" in {1} failed: {2}", from, path_,
                               Message(db_, stepRc)));
        return false;
    }
    if (unloaded) {
        cache_.erase(to);
        unloaded_.insert(to);
    } else {
        cache_.insert_or_assign(to, StoreValue(cached->second));
    }
    return true;
}

void SqliteStore::DoSave() {
    if (!usable_) return;
    if (HasPending()) RetryPending();
    if (!dirty_) return;
    dirty_ = false;
    {
        std::lock_guard lock(mutex_);
        ++requested_;
    }
    if (!checkpointer_.joinable()) {
        try {
            auto loop = [this] { CheckpointLoop(); };
            checkpointer_ = options_.startThread ? options_.startThread(loop) : std::thread(loop);
        } catch (const std::system_error& error) {
            if (!noThreadLogged_) {
                Log::Warning(
                    Str::Format("SqliteStore: no thread for the checkpoint of {0} ({1}); checkpointing "
                                "on the caller",
                                path_, error.what()));
                noThreadLogged_ = true;
            }
        }
        if (!checkpointer_.joinable()) {
            PassiveCheckpoint(db_);
            std::lock_guard lock(mutex_);
            completed_ = requested_;
            return;
        }
    }
    wake_.notify_one();
}

void SqliteStore::WaitForCheckpoint() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return completed_ >= requested_ || stopping_; });
}

void SqliteStore::CheckpointLoop() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) rc = Query(db, "PRAGMA synchronous=NORMAL", nullptr);
    if (rc != SQLITE_OK) {
        Log::Warning(
            Str::Format("SqliteStore: the checkpoint connection to {0} failed: {1}; the WAL is "
                        "checkpointed at close only",
                        path_, Message(db, rc)));
        sqlite3_close(db);
        db = nullptr;
    }
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || completed_ < requested_; });
        if (stopping_) break;
        const uint64_t target = requested_;
        lock.unlock();
        if (db) {
            if (options_.traceCheckpoints)
                Log::Info(Str::Format("SqliteStore: checkpoint of {0} starts", path_));
            PassiveCheckpoint(db);
            if (options_.traceCheckpoints)
                Log::Info(Str::Format("SqliteStore: checkpoint of {0} done", path_));
        }
        lock.lock();
        completed_ = target;
        done_.notify_all();
    }
    completed_ = requested_;
    done_.notify_all();
    lock.unlock();
    if (db) sqlite3_close(db);
}

}  // namespace engine
