// SqliteStore specifics: persistence across reopen, the file format, the WAL and checkpoints, errors and
// recovery from a corrupt file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <future>
#include <limits>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace engine::storetest {
namespace {

namespace fs = std::filesystem;

// A plain connection to inspect a file behind the store's back.
class RawDb {
public:
    // SQLITE_OPEN_CREATE is left out, so a missing file fails the test instead of being made
    // empty; tests that start from nothing first write an empty file. SQLite normally sets db_
    // even when the open fails, so the error text can still be read. A constructor cannot use
    // ASSERT, hence ADD_FAILURE.
    explicit RawDb(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
        }
    }
    // Closing the last connection to a WAL database checkpoints it and removes the WAL. A RawDb
    // opened while a store is open is not the last one, so it leaves the store's WAL in place.
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // The first column of every row, as text.
    std::vector<std::string> Column(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return rows;
        }
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // A SQL NULL comes back as a null pointer, which a std::string cannot be built from.
            // It therefore reads the same as the text 'NULL'.
            rows.emplace_back(text ? text : "NULL");
        }
        // The loop also ends on an error; only SQLITE_DONE means that all rows were read.
        if (rc != SQLITE_DONE) ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        return rows;
    }
    // Reads the first column of the first row as a double, with no detour through text that could
    // round it. Without a row it records a failure and returns -1.
    double Real(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        double value = -1.0;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_double(statement, 0);
        } else {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        }
        sqlite3_finalize(statement);
        return value;
    }
    // The marker keeps a query without rows apart from one that returns an empty string.
    std::string One(const std::string& sql) {
        auto rows = Column(sql);
        return rows.empty() ? "<no row>" : rows.front();
    }
    // The message stays null on success, and sqlite3_free accepts null, so both outcomes share one
    // cleanup.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << error;
        sqlite3_free(error);
    }

private:
    sqlite3* db_ = nullptr;
};

// Another connection holding the write lock (BEGIN IMMEDIATE) on its own thread until Release().
class WriteLockHolder {
public:
    // Returns only after BEGIN IMMEDIATE has run on the thread, so the caller's next statement
    // already meets the lock. The connection is opened, used and closed on that one thread. The
    // promise is moved into the lambda, which must be mutable because set_value changes it.
    explicit WriteLockHolder(const std::string& path) {
        std::promise<void> locked;
        std::future<void> isLocked = locked.get_future();
        thread_ = std::thread([this, path, locked = std::move(locked)]() mutable {
            RawDb raw(path);
            raw.Exec("BEGIN IMMEDIATE");
            locked.set_value();
            release_.get_future().wait();
            raw.Exec("COMMIT");
        });
        isLocked.wait();
    }
    ~WriteLockHolder() { Release(); }
    // May be called again, as the destructor does: after the join the thread is no longer
    // joinable, and a second set_value would throw. When it returns, the COMMIT has run and the
    // connection is closed. Two threads must not call it at the same time.
    void Release() {
        if (!thread_.joinable()) return;
        release_.set_value();
        thread_.join();
    }

private:
    std::promise<void> release_;
    std::thread thread_;
};

// A missing file counts as 0 bytes, so a WAL that was deleted and one that was truncated look
// alike to the tests.
uintmax_t FileSize(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    // A function that returns a value cannot use ASSERT, so a failed open is only recorded here.
    // Tests that must not go on with a null store check it again themselves.
    std::unique_ptr<SqliteStore> OpenStore() {
        auto store = SqliteStore::Open(path_);
        EXPECT_NE(store, nullptr);
        return store;
    }

    TempDir dir_;
    // Initialised from dir_, so it has to stay declared after it.
    std::string path_ = dir_.File("prefs.db");
    ScopedCapture log_;
};

TEST_F(SqliteStoreTest, ReopenReadsBackEverything) {
    // Values at the edges of each type: the int32 limits, a float without a fraction, negative
    // zero, the smallest denormal, infinity and NaN, then text that is multi-byte, quoted, empty
    // or holding a NUL byte, and last an empty key.
    const std::vector<std::pair<std::string, StoreValue>> values = {
        {"coins", 987654},
        {"min", std::numeric_limits<int32_t>::min()},
        {"max", std::numeric_limits<int32_t>::max()},
        {"volume", 0.1f},
        {"whole", 3.0f},
        {"negzero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"inf", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"name", std::string("Ng\xC6\xB0\xE1\xBB\x9Di c\xC3\xA2u c\xC3\xA1 \"Lucky\" O'Neil")},
        {"empty", std::string()},
        {"nul", std::string("a\0b", 3)},
        {"", std::string("empty key")},
    };
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : values) {
            // Picks the setter from the type held in the variant, so 3.0f goes through SetFloat
            // and is expected back as a float, not as the integer 3.
            std::visit(
                [&, &key = key](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int32_t>)
                        store->SetInt(key, v);
                    else if constexpr (std::is_same_v<T, float>)
                        store->SetFloat(key, v);
                    else
                        store->SetString(key, v);
                },
                value);
        }
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
        // The same key set with two types must end as one entry of the later type.
        store->SetInt("retyped", 1);
        store->SetString("retyped", "now text");
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    for (const auto& [key, value] : values) EXPECT_TRUE(Holds(*store, key, value));
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_TRUE(Holds(*store, "retyped", std::string("now text")));
    // The 14 listed values plus "retyped" make 15; "deleted" must not be counted.
    EXPECT_EQ(store->Size(), values.size() + 1);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(SqliteStoreTest, DeleteAllPersists) {
    {
        auto store = OpenStore();
        for (int i = 0; i < 10; ++i) store->SetInt("k" + std::to_string(i), i);
        store->DeleteAll();
        // Set after the wipe, so it must survive. A DeleteAll written out of order would take it
        // away or leave some of the ten earlier keys.
        store->SetString("after", "yes");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Size(), 1u);
    EXPECT_TRUE(Holds(*store, "after", std::string("yes")));
}

TEST_F(SqliteStoreTest, ValuesKeepTheirSqlTypes) {
    auto store = OpenStore();
    // The column v is declared without a type, so SQLite keeps each value in the storage class it
    // was bound with: 3 stays an integer, 3.0 a real and "3" a text. That is what tells the types
    // apart after a reopen.
    store->SetInt("i", 3);
    store->SetFloat("f", 3.0f);
    // SQLite stores a NaN as NULL, so a NULL in v stands for a float NaN.
    store->SetFloat("n", std::nanf(""));
    store->SetString("s", "3");
    RawDb raw(path_);  // sees every committed set at once, with no Save
    EXPECT_EQ(raw.One("SELECT typeof(v) FROM kv WHERE k = 'i'"), "integer");
    EXPECT_EQ(raw.One("SELECT typeof(v) FROM kv WHERE k = 'f'"), "real");
    EXPECT_EQ(raw.One("SELECT typeof(v) FROM kv WHERE k = 'n'"), "null");
    EXPECT_EQ(raw.One("SELECT typeof(v) FROM kv WHERE k = 's'"), "text");
    EXPECT_EQ(raw.One("SELECT v = 0.1 FROM kv WHERE k = 'f'"), "0");
    EXPECT_EQ(raw.One("PRAGMA journal_mode"), "wal");
    // sqlite_schema keeps the statement as it was written, so even a change of spacing in the
    // store's CREATE TABLE shows up here.
    EXPECT_EQ(raw.One("SELECT sql FROM sqlite_schema WHERE name = 'kv'"),
              "CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID");
}

TEST_F(SqliteStoreTest, FloatIsStoredAsTheExactDouble) {
    {
        auto store = OpenStore();
        store->SetFloat("f", 0.1f);
    }
    RawDb raw(path_);
    // 0.1f widened to double is 0.100000001490116...; not the double 0.1.
    const double stored = raw.Real("SELECT v FROM kv WHERE k = 'f'");
    // Compares the bits, so the smallest rounding on the way into the file would fail.
    EXPECT_EQ(std::bit_cast<uint64_t>(stored), std::bit_cast<uint64_t>(static_cast<double>(0.1f)));
    EXPECT_NE(stored, 0.1);
}

TEST_F(SqliteStoreTest, NoAutomaticCheckpointSaveCheckpointsOffTheCallerAndClosingTruncates) {
    auto store = OpenStore();
    const std::string wal = path_ + "-wal";
    // Each committed set appends at least one page frame to the WAL. With the automatic checkpoint on,
    // the WAL would be reset after 1000 pages; off, it only grows until a checkpoint.
    constexpr int kSets = 1500;
    // Only ten keys are rewritten, so the table stays small while each commit still adds to the
    // WAL. The last set is i = 1499, which goes to k9.
    for (int i = 0; i < kSets; ++i) store->SetInt("k" + std::to_string(i % 10), i);
    // The temporary connection closes while the store is still open, so it does not checkpoint the
    // WAL measured next.
    const uintmax_t pageSize = std::stoul(RawDb(path_).One("PRAGMA page_size"));
    EXPECT_GE(FileSize(wal), kSets * pageSize);
    // Nothing is checkpointed yet: the main file alone holds none of the sets.
    const std::string alone = dir_.File("alone.db");
    // SQLite finds a WAL by the database's file name, so a copy under another name shows the main
    // file's content alone. The count of 0 also shows that the table itself is already in the main
    // file.
    fs::copy_file(path_, alone);
    EXPECT_EQ(RawDb(alone).One("SELECT count(*) FROM kv"), "0");
    // copy_file fails when the target exists, so the first copy has to go before the second is
    // made.
    fs::remove(alone);

    store->Save();
    // Save may return while the checkpoint is still running; copying the main file before it ends
    // could miss pages.
    store->WaitForCheckpoint();
    // Checkpointed: the main file alone holds every set.
    fs::copy_file(path_, alone);
    EXPECT_EQ(RawDb(alone).One("SELECT v FROM kv WHERE k = 'k9'"), std::to_string(kSets - 1));
    EXPECT_TRUE(Holds(*store, "k9", kSets - 1));
    // Puts something new in the WAL after the checkpoint, so that closing has work left to do.
    store->SetInt("later", 1);
    EXPECT_GT(FileSize(wal), 0u);
    store.reset();
    EXPECT_EQ(FileSize(wal), 0u) << "closing checkpoints";
    EXPECT_EQ(RawDb(path_).One("SELECT v FROM kv WHERE k = 'later'"), "1");
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(SqliteStoreTest, SetsGoOnWhileTheCheckpointRuns) {
    {
        auto store = OpenStore();
        // Saves between bursts of sets: each checkpoint runs while the next sets commit.
        for (int round = 0; round < 20; ++round) {
            // Each round overwrites the same 200 keys with its own number, so after the last round
            // every key must read "19"; a smaller number would be a lost set.
            for (int i = 0; i < 200; ++i) store->SetString("k" + std::to_string(i), std::to_string(round));
            // Nothing waits for the checkpoint here, so the next Save may come while an earlier
            // one is still at work.
            store->Save();
        }
        // Follows the last Save directly, so the store may be closed with a checkpoint still
        // running.
        store->SetInt("last", 7);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
    auto store = OpenStore();
    EXPECT_TRUE(Holds(*store, "k199", std::string("19")));
    EXPECT_TRUE(Holds(*store, "last", 7));
    // Checks the structure of the file as well, since correct values alone would not show a
    // damaged page.
    EXPECT_EQ(RawDb(path_).One("PRAGMA integrity_check"), "ok");
}

TEST_F(SqliteStoreTest, ABriefWriteLockOfAnotherConnectionIsWaitedOut) {
    {
        auto store = OpenStore();
        // Committed before the lock is taken, so that the delete below has a row to remove from
        // the file.
        store->SetInt("gone", 1);
        WriteLockHolder holder(path_);
        // The holder lets go after 50 ms, while the setters below wait for it.
        std::thread releaser([&holder] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            holder.Release();
        });
        // With the default options the store must wait longer than the 50 ms for which the lock is
        // held. The one wait falls to whichever change meets the lock first.
        store->SetInt("coins", 5);
        store->SetString("name", "Lucky");
        store->DeleteKey("gone");
        // The thread refers to holder, and the holder's destructor calls Release too. Joining
        // first keeps both from releasing at once.
        releaser.join();
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    auto store = OpenStore();
    EXPECT_TRUE(Holds(*store, "coins", 5));
    EXPECT_TRUE(Holds(*store, "name", std::string("Lucky")));
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(SqliteStoreTest, ChangesThatStillFailAreWrittenAgainAtTheNextChangeOrSave) {
    SqliteStore::Options options;
    // Short enough for each write under the lock to give up quickly, so the changes really fail
    // instead of being waited out.
    options.busyTimeoutMs = 5;
    for (const bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "retried by Save" : "retried by the next set");
        // Both rounds use the same path, so the second must not start from the first one's data.
        // Removing a file that does not exist is no error.
        fs::remove(path_);
        fs::remove(path_ + "-wal");
        log_->Clear();
        {
            auto store = SqliteStore::Open(path_, options);
            ASSERT_NE(store, nullptr);
            store->SetInt("gone", 1);
            store->SetInt("wiped", 1);
            {
                WriteLockHolder holder(path_);
                // The order of these changes matters when they are written later: DeleteAll drops
                // "wiped" from the file and cancels the earlier "coins" = 5 and "name", and the
                // two sets after it must stay. What has to reach the file is "coins" = 6 and
                // "volume" = 0.5.
                store->SetInt("coins", 5);
                store->SetString("name", "Lucky");
                store->DeleteKey("gone");
                store->DeleteAll();
                store->SetInt("coins", 6);
                store->SetFloat("volume", 0.5f);
                EXPECT_TRUE(Holds(*store, "coins", 6)) << "the session goes on with the new values";
                EXPECT_GE(log_.Count(LogLevel::Error), 1);
                EXPECT_TRUE(log_->Contains(LogLevel::Error, "\"coins\""));
            }
            // The lock is gone by now, so either call can write its own work and everything that
            // was held back.
            if (bySave)
                store->Save();
            else
                store->SetString("name", "Later");
        }
        auto store = OpenStore();
        EXPECT_TRUE(Holds(*store, "coins", 6));
        EXPECT_TRUE(Holds(*store, "volume", 0.5f));
        // "name" was first set before the DeleteAll, so it may exist only where the later set
        // wrote it again. In the Save round, finding it would mean that the wipe was applied in
        // the wrong order.
        EXPECT_EQ(store->HasKey("name"), !bySave);
        EXPECT_FALSE(store->HasKey("gone"));
        EXPECT_FALSE(store->HasKey("wiped"));
    }
}

TEST_F(SqliteStoreTest, ChangesStillPendingAtCloseAreReportedLost) {
    SqliteStore::Options options;
    options.busyTimeoutMs = 5;
    auto store = SqliteStore::Open(path_, options);
    ASSERT_NE(store, nullptr);
    WriteLockHolder holder(path_);
    store->SetInt("coins", 5);
    // The holder still has the lock here, so the last attempt at close fails as well and the
    // change has nowhere to go.
    store.reset();
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "could not be written"));
}

TEST_F(SqliteStoreTest, SetsAgainstRepeatedSavesAreAllThereAfterReopen) {
    // A Save() every few sets runs checkpoints on the store's other connection while the sets go on; a
    // reopen every few dozen sets gives each round a fresh checkpoint connection.
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            auto store = OpenStore();
            for (int i = 0; i < 70; ++i) {
                // The value names its round: in round 3, k5 must read 3005, and a leftover 2005
                // would show that the set was lost.
                store->SetInt("k" + std::to_string(i), round * 1000 + i);
                // Saves after i = 6, 13 and so on up to 69, ten times a round. The last one comes
                // right before the close.
                if (i % 7 == 6) store->Save();
            }
        }
        auto store = OpenStore();
        // Stops at the first wrong key, as one lost set could otherwise be reported up to 70
        // times.
        for (int i = 0; i < 70; ++i) ASSERT_TRUE(Holds(*store, "k" + std::to_string(i), round * 1000 + i));
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SqliteStoreTest, WithoutAThreadTheSaveCheckpointsOnTheCaller) {
    SqliteStore::Options options;
    // Throws the error that std::thread itself throws when the system has no thread to give.
    options.startThread = [](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    auto store = SqliteStore::Open(path_, options);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 50; ++i) store->SetInt("k" + std::to_string(i), i);
    store->Save();
    // Must return even though no checkpoint thread was ever started.
    store->WaitForCheckpoint();
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "thread"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    // Checkpointed: the main file alone holds the sets.
    const std::string alone = dir_.File("alone.db");
    fs::copy_file(path_, alone);
    EXPECT_EQ(RawDb(alone).One("SELECT v FROM kv WHERE k = 'k49'"), "49");
    store->SetInt("after", 1);
    store->Save();
    // Closing after a Save without a thread must neither hang nor lose the set made just before.
    store.reset();
    EXPECT_TRUE(Holds(*OpenStore(), "after", 1));
}

TEST_F(SqliteStoreTest, TheWalShrinksAfterACheckpoint) {
    auto store = OpenStore();
    const std::string wal = path_ + "-wal";
    for (int i = 0; i < 600; ++i) store->SetString("k" + std::to_string(i % 10), std::to_string(i));
    // Without a WAL above the limit to begin with, the check for shrinking below would prove
    // nothing.
    EXPECT_GT(FileSize(wal), SqliteStore::kWalSizeLimit);
    store->Save();
    store->WaitForCheckpoint();
    store->SetInt("next", 1);  // the first write after a complete checkpoint starts the WAL again
    EXPECT_LE(FileSize(wal), SqliteStore::kWalSizeLimit);
    // The new set must be in the WAL, so the file was cut back and not merely left empty.
    EXPECT_GT(FileSize(wal), 0u);
}

// Plays a session on the save at path and returns its WAL as it stood before the close checkpointed it.
std::string PlayAndKeepTheWal(const std::string& path, int32_t coins, const std::string& rod) {
    auto store = SqliteStore::Open(path);
    // An empty result stands for a failed open; the caller asserts that the WAL is not empty.
    if (!store) return {};
    store->SetInt("KEY_COIN", coins);
    store->SetString("rod", rod);
    // The returned string is built before the local store is destroyed, so the WAL is read while
    // the connection is open and still holds both sets.
    return ReadFile(path + "-wal");
}

TEST_F(SqliteStoreTest, AWalWrittenForAnotherDatabaseIsMovedAsideNotReplayed) {
    for (const bool saveReplaced : {false, true}) {
        SCOPED_TRACE(saveReplaced ? "the other save copied over ours, our WAL left beside it"
                                  : "the other save's WAL beside ours");
        TempDir dir;
        const std::string ours = dir.File("save.db"), theirs = dir.File("other.db");
        // Both stores are closed on return, so each main file is complete on its own and the kept
        // WAL is only a copy of what led to it.
        const std::string ourWal = PlayAndKeepTheWal(ours, 100, "rod 3");
        const std::string theirWal = PlayAndKeepTheWal(theirs, 5, "rod 1");
        ASSERT_FALSE(ourWal.empty());
        ASSERT_FALSE(theirWal.empty());
        if (saveReplaced) fs::copy_file(theirs, ours, fs::copy_options::overwrite_existing);
        const std::string& staleWal = saveReplaced ? ourWal : theirWal;
        WriteFile(ours + "-wal", staleWal);
        // The expected values are those in the main file. With our save in place and their WAL
        // beside it, coins must stay 100; a replay could turn them into 5. With the save replaced
        // it is the other way round.
        const int32_t coins = saveReplaced ? 5 : 100;
        const std::string rod = saveReplaced ? "rod 1" : "rod 3";
        log_->Clear();
        {
            auto store = SqliteStore::Open(ours);
            ASSERT_NE(store, nullptr);
            EXPECT_TRUE(Holds(*store, "KEY_COIN", coins));
            EXPECT_TRUE(Holds(*store, "rod", rod));
            // Exactly one error: the stale WAL is reported once and opening then goes on normally.
            EXPECT_EQ(log_.Count(LogLevel::Error), 1);
            EXPECT_TRUE(log_->Contains(LogLevel::Error, "not replayed"));
            EXPECT_TRUE(ReadFile(ours + ".foreign-wal") == staleWal) << "the stale WAL is kept aside";
            store->SetInt("after", 1);
        }
        log_->Clear();
        // The second open must find no foreign WAL any more, so it reports nothing, and the set
        // made after the first recovery is there.
        auto store = SqliteStore::Open(ours);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(Holds(*store, "KEY_COIN", coins));
        EXPECT_TRUE(Holds(*store, "after", 1));
        EXPECT_EQ(log_.Count(LogLevel::Error), 0);
        EXPECT_EQ(RawDb(ours).One("PRAGMA integrity_check"), "ok");
    }
}

TEST_F(SqliteStoreTest, ASaveFromBeforeIdentitiesKeepsWorkingAndGetsOne) {
    // RawDb does not create files, and SQLite takes a file of zero length for a new, empty
    // database.
    WriteFile(path_, "");
    {
        RawDb raw(path_);
        raw.Exec("PRAGMA journal_mode=WAL");
        raw.Exec("CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID");
        raw.Exec("INSERT INTO kv VALUES('KEY_COIN', 7)");
    }
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(Holds(*store, "KEY_COIN", 7));
        EXPECT_EQ(store->Size(), 1u) << "the identity is no key";
        store->SetInt("KEY_COIN", 8);
    }
    // The identity lives in a table of its own, which is why Size() above still counts one key.
    const std::string identity = RawDb(path_).One("SELECT id FROM store_identity");
    EXPECT_EQ(identity.size(), 32u);
    // The file beside the save begins with the same identity and a space. Only this beginning is
    // checked, not what follows it.
    EXPECT_EQ(ReadFile(path_ + "-id").substr(0, identity.size() + 1), identity + " ");
    // Opens and closes the store once more, so the next line can show that an existing identity is
    // kept.
    EXPECT_TRUE(Holds(*OpenStore(), "KEY_COIN", 8));
    EXPECT_EQ(RawDb(path_).One("SELECT id FROM store_identity"), identity) << "made once";
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SqliteStoreTest, ASaveInAFolderThatCannotBeWrittenIsReadAsACopy) {
    // A session that ended in a crash: the main file, and the WAL with the last change.
    std::string mainFile;
    {
        auto store = OpenStore();
        store->SetInt("KEY_COIN", 42);
        store->SetString("name", "Lucky");
    }
    mainFile = ReadFile(path_);
    // This session also closes, which writes 43 and "rod" into the main file. Putting the earlier
    // main file back under the kept WAL gives the state after a crash: 42 in the main file, 43
    // only in the WAL.
    const std::string wal = PlayAndKeepTheWal(path_, 43, "rod 2");
    WriteFile(path_, mainFile);
    WriteFile(path_ + "-wal", wal);
    fs::remove(path_ + "-shm");
    // Without write permission on the folder no file can be created in it, so SQLite cannot make
    // the missing -shm that a WAL database normally needs.
    ASSERT_EQ(chmod(dir_.Path().c_str(), 0555), 0);

    // Root writes through any mode: the check runs in a child as nobody.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Exit code 77 tells the parent to skip the test.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        // The child reports through exit codes, since a failed expectation in its memory would
        // never reach the parent. _exit also skips destructors, so the child does not delete the
        // temporary folder.
        if (SqliteStore::Open(path_)) _exit(1);  // it could write after all
        std::unique_ptr<MemoryStore> copy = SqliteStore::ReadCopy(path_);
        if (!copy) _exit(2);
        // 43 and "rod" come from the WAL, "Lucky" from the main file; together with the size of 3
        // this shows that both were read.
        if (!Holds(*copy, "KEY_COIN", 43) || !Holds(*copy, "name", std::string("Lucky")) ||
            !Holds(*copy, "rod", std::string("rod 2")) || copy->Size() != 3) {
            // The log was captured in the child's own memory, so it is printed before it is lost.
            for (const LogLine& line : log_->Lines()) std::fprintf(stderr, "%s\n", line.text.c_str());
            std::fprintf(stderr, "coins %d, %zu values\n", copy->GetInt("KEY_COIN"), copy->Size());
            _exit(3);
        }
        copy->SetInt("KEY_COIN", 50);  // plays on in memory
        _exit(copy->GetInt("KEY_COIN") == 50 ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Restored before the status checks, which can end the test early: files in a read-only folder
    // cannot be deleted.
    chmod(dir_.Path().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot run as another user to make the folder read-only";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened for writing, 2: no copy, 3: values, 4: memory";
    EXPECT_EQ(ReadFile(path_), mainFile) << "nothing written";
    EXPECT_EQ(ReadFile(path_ + "-wal"), wal);
}

TEST_F(SqliteStoreTest, ASaveOnADiskThatTakesNoMoreIsReadAsACopy) {
    {
        auto store = OpenStore();
        store->SetInt("KEY_COIN", 42);
    }
    const std::string mainFile = ReadFile(path_);
    // Writes out buffered output before the fork, so the child does not inherit text that could be
    // printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No file may grow past a few pages: the WAL and its index cannot be made, nor anything written.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process. SQLite sizes the WAL index in steps of 32768 bytes, twice this limit of 16384.
        // The limit is set in the child, so the parent can still write.
        const rlimit limit{16384, 16384};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(77);
        if (SqliteStore::Open(path_)) _exit(1);
        std::unique_ptr<MemoryStore> copy = SqliteStore::ReadCopy(path_);
        if (!copy) _exit(2);
        _exit(Holds(*copy, "KEY_COIN", 42) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot limit the file size";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened for writing, 2: no copy, 3: values";
    EXPECT_TRUE(ReadFile(path_) == mainFile) << "nothing written";
}

TEST_F(SqliteStoreTest, UnopenablePathGivesNullAndAnError) {
    // Open does not create missing folders.
    EXPECT_EQ(SqliteStore::Open(dir_.File("no-such-folder/prefs.db")), nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "no-such-folder/prefs.db"));
    log_->Clear();
    // A path that cannot be opened must not be treated as a corrupt file: the folder stays where
    // it is, and nothing is moved to a .corrupt name.
    EXPECT_EQ(SqliteStore::Open(dir_.Path().string()), nullptr) << "a folder is not a store";
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(fs::is_directory(dir_.Path()));
    EXPECT_FALSE(fs::exists(dir_.Path().string() + ".corrupt"));
}

TEST_F(SqliteStoreTest, AFileThatIsNotADatabaseIsMovedAsideAndReplaced) {
    std::string garbage;
    for (int i = 0; i < 200; ++i) garbage += "this is not a database, only a text file\n";
    WriteFile(path_, garbage);
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(log_->Contains(LogLevel::Error, "corrupt"));
        EXPECT_EQ(log_.Count(LogLevel::Error), 1);
        EXPECT_EQ(store->Size(), 0u);
        // The old bytes are kept unchanged, while the store itself starts empty under the original
        // name.
        EXPECT_EQ(ReadFile(path_ + ".corrupt"), garbage);
        store->SetInt("coins", 5);
    }
    // The capture spans both opens, so the first one's error is cleared before the second is
    // judged.
    log_->Clear();
    auto store = OpenStore();
    EXPECT_TRUE(Holds(*store, "coins", 5));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SqliteStoreTest, CorruptPagesAreDetectedAndTheFileReplaced) {
    {
        auto store = OpenStore();
        // 400 rows with 40 characters each are at least 16000 bytes, so the table needs several
        // pages of 4096 bytes and there is something to damage beyond the first.
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = ReadFile(path_);
    // Guards the loop below, which starts at byte 4096: in a smaller file it would damage little
    // or nothing.
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Keep the header page, scribble over every page of the table.
    for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
    WriteFile(path_, bytes);
    // The first page is intact, so the file still looks like a database; the damage shows only
    // when the other pages are read.
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "corrupt"));
    EXPECT_TRUE(fs::exists(path_ + ".corrupt"));
    EXPECT_EQ(store->Size(), 0u);
    store->SetInt("fresh", 1);
    EXPECT_EQ(RawDb(path_).One("PRAGMA integrity_check"), "ok");
}

TEST_F(SqliteStoreTest, TheWalOfACorruptFileDoesNotSurvive) {
    // A WAL beside a fresh file would be replayed into it: it must go with the corrupt file (SQLite
    // itself drops it when the connection to the corrupt file closes; else it is moved aside).
    WriteFile(path_, std::string(8192, 'Z'));
    WriteFile(path_ + "-wal", std::string(4096, 'W'));
    WriteFile(path_ + "-shm", std::string(32768, 'S'));
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(log_->Contains(LogLevel::Error, "corrupt"));
        EXPECT_EQ(ReadFile(path_ + ".corrupt"), std::string(8192, 'Z'));
        // The new store may already have a WAL of its own, so the check looks for the old content
        // and not for a missing file. A missing file reads as empty and passes too.
        EXPECT_EQ(ReadFile(path_ + "-wal").find("WWWWWWWW"), std::string::npos);
        EXPECT_EQ(store->Size(), 0u);
        store->SetInt("fresh", 1);
    }
    log_->Clear();
    auto store = OpenStore();
    EXPECT_TRUE(Holds(*store, "fresh", 1));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SqliteStoreTest, AWalHoldingTheWholeFileIsNotCorruption) {
    // After a crash the WAL can hold every page; SQLite reads through it whatever the main file holds.
    std::string savedWal;
    WriteFile(path_, "");
    {
        RawDb raw(path_);
        raw.Exec("PRAGMA journal_mode=WAL");
        // Keeps SQLite from moving pages into the main file by itself, so the WAL remains the only
        // place that holds them.
        raw.Exec("PRAGMA wal_autocheckpoint=0");
        raw.Exec("CREATE TABLE kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID");
        raw.Exec("INSERT INTO kv VALUES('old', 'kept in the WAL')");
        // Read while raw is still open, because closing the last connection would checkpoint the
        // WAL and delete it.
        savedWal = ReadFile(path_ + "-wal");  // every page, none checkpointed
    }
    ASSERT_FALSE(savedWal.empty());
    // Done after raw has closed, so its checkpoint cannot overwrite the garbage. Every page must
    // then come from the WAL.
    WriteFile(path_, std::string(8192, 'Z'));
    WriteFile(path_ + "-wal", savedWal);
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(Holds(*store, "old", std::string("kept in the WAL")));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SqliteStoreTest, RowsItCannotHoldAreKeptBeforeTheyAreReplaced) {
    {
        auto store = OpenStore();
        store->SetInt("good", 1);
    }
    {
        RawDb raw(path_);
        // 1099511627776 is 2 to the power of 40 and does not fit an int32. The two blobs have no
        // type in the store, and 'blob2_BACKUP' occupies the name that a backup of 'blob2' would
        // take first.
        raw.Exec(
            "INSERT INTO kv(k, v) VALUES('big', 1099511627776), ('blob', x'00ff'), ('blob2', x'01'), "
            "('blob2_BACKUP', 'taken')");
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(Holds(*store, "good", 1));
    EXPECT_TRUE(Holds(*store, "big", std::string("1099511627776"))) << "a 64-bit count reads as its text";
    EXPECT_FALSE(store->HasKey("blob"));
    // One warning each for "big", "blob" and "blob2"; the text under "blob2_BACKUP" is an ordinary
    // value.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 3);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);

    store->SetInt("blob", 2);
    // A delete destroys the row just as a set does, so it makes a backup too. "blob2_BACKUP" is
    // taken, hence the name with _2.
    store->DeleteKey("blob2");
    EXPECT_EQ(log_.Count(LogLevel::Error), 2) << "each replaced row is reported";
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "\"blob_BACKUP\""));
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "\"blob2_BACKUP_2\""));
    store->SetInt("blob", 3);
    EXPECT_EQ(log_.Count(LogLevel::Error), 2) << "a row is kept once, before its first replacement";
    // Closed first, so the rows are read as the store finally left them.
    store.reset();

    RawDb raw(path_);
    EXPECT_EQ(raw.One("SELECT hex(v) FROM kv WHERE k = 'blob_BACKUP'"), "00FF");
    EXPECT_EQ(raw.One("SELECT hex(v) FROM kv WHERE k = 'blob2_BACKUP_2'"), "01");
    // The row that was there before must not be overwritten by the backup.
    EXPECT_EQ(raw.One("SELECT v FROM kv WHERE k = 'blob2_BACKUP'"), "taken");
    EXPECT_EQ(raw.One("SELECT v FROM kv WHERE k = 'blob'"), "3");
    EXPECT_EQ(raw.One("SELECT count(*) FROM kv WHERE k = 'blob2'"), "0");
}

TEST_F(SqliteStoreTest, EveryMovedAsideFileKeepsItsOwnName) {
    // Three corrupt saves in a row, the second with a WAL: none replaces an earlier copy.
    const std::vector<std::string> garbage = {std::string(8192, 'A'), std::string(8192, 'B'),
                                              std::string(8192, 'C')};
    for (size_t i = 0; i < garbage.size(); ++i) {
        // Overwrites the good file that the previous round left, so each open meets a new corrupt
        // save.
        WriteFile(path_, garbage[i]);
        if (i == 1) WriteFile(path_ + "-wal", std::string(4096, 'W'));
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetInt("fresh", static_cast<int32_t>(i));
    }
    EXPECT_EQ(ReadFile(path_ + ".corrupt"), garbage[0]);
    EXPECT_EQ(ReadFile(path_ + ".corrupt-2"), garbage[1]);
    EXPECT_EQ(ReadFile(path_ + ".corrupt-3"), garbage[2]);
    // The log is not cleared between rounds; the number in the name ties this message to the third
    // one.
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "moved aside to " + path_ + ".corrupt-3"));
    // Three corrupt files use three names: the WAL of the second round did not take a number in
    // this series.
    EXPECT_FALSE(fs::exists(path_ + ".corrupt-4"));
}

}  // namespace
}  // namespace engine::storetest
