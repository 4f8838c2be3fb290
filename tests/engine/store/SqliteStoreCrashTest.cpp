// A writer process killed with SIGKILL in the middle of a write loop loses no acknowledged set and
// leaves a sound file. The child acknowledges each set that returned with a line on a pipe; the parent
// waits on the pipe (no sleeps), kills the child after enough acknowledgements, reads the rest of the
// pipe, then checks the file.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/SqliteStore.h"

namespace engine::storetest {
namespace {

constexpr int kKeys = 50;
constexpr int kRounds = 6;
constexpr int kPollTimeoutMs = 120000;  // a guard against a hung child, not a timing assumption

std::string Key(int64_t i) {
    return "k" + std::to_string(i % kKeys);
}

// The child: sets k(i % kKeys) = base + i for i = 0, 1, ... and writes "i\n" after each set returns.
// A Save() now and then puts some kills in the middle of a checkpoint. Never returns.
[[noreturn]] void RunWriter(const std::string& path, int ackFd, int32_t base) {
    auto store = SqliteStore::Open(path);
    if (!store) _exit(3);
    char line[16];
    for (int32_t i = 0; i < 1000000; ++i) {
        store->SetInt(Key(i), base + i);
        const int length = std::snprintf(line, sizeof line, "%d\n", i);
        if (write(ackFd, line, static_cast<size_t>(length)) != length) _exit(4);
        if (i % 97 == 96) store->Save();
    }
    _exit(5);
}

// Reads the acknowledgements, one number a line, checking they come in order from 0.
class AckReader {
public:
    explicit AckReader(int fd) : fd_(fd) {}

    // The next acknowledgement; empty at the end of the pipe or on an error (then Failed() is set).
    std::optional<int32_t> Next() {
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                int32_t value = -1;
                const auto [ptr, ec] = std::from_chars(buffer_.data(), buffer_.data() + end, value);
                if (ec != std::errc() || ptr != buffer_.data() + end || value != last_ + 1) {
                    error_ = "bad acknowledgement \"" + buffer_.substr(0, end) + "\" after " +
                             std::to_string(last_);
                    return std::nullopt;
                }
                buffer_.erase(0, end + 1);
                return last_ = value;
            }
            pollfd descriptor{fd_, POLLIN, 0};
            const int ready = poll(&descriptor, 1, kPollTimeoutMs);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) {
                error_ = "no acknowledgement from the writer";
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t got = read(fd_, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                error_ = "read failed";
                return std::nullopt;
            }
            if (got == 0) {
                if (!buffer_.empty()) error_ = "a partial line at the end: \"" + buffer_ + "\"";
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<size_t>(got));
        }
    }
    int32_t Last() const { return last_; }
    const std::string& Error() const { return error_; }

private:
    int fd_;
    std::string buffer_;
    int32_t last_ = -1;
    std::string error_;
};

std::string IntegrityCheck(const std::string& path, std::map<std::string, int64_t>& rows) {
    sqlite3* db = nullptr;
    std::string result = "<cannot open>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        result.clear();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_prepare_v2(db, "SELECT k, v, typeof(v) FROM kv", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
            if (type != "integer") result += "; a non-integer value";
            rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                sqlite3_column_int64(statement, 1);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

TEST(SqliteStoreCrash, KilledWriterLosesNoAcknowledgedSet) {
    TempDir dir;
    ScopedCapture log;
    const std::string path = dir.File("crash.db");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int32_t base = round * 10000000;  // each round overwrites every key of the one before
        const int32_t killAfter = 300 + round * 211;

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(path, fds[1], base);
        }
        close(fds[1]);

        AckReader acks(fds[0]);
        while (acks.Last() < killAfter && acks.Next()) {
        }
        const bool sawEnough = acks.Last() >= killAfter;
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (sawEnough) {
            while (acks.Next()) {  // what the child acknowledged before it died
            }
        }
        close(fds[0]);
        ASSERT_TRUE(sawEnough) << acks.Error() << "; child status " << status;
        ASSERT_TRUE(acks.Error().empty()) << acks.Error();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended on its own, status " << status;

        const int32_t last = acks.Last();  // every set up to here returned; last + 1 may have committed
        std::map<std::string, int64_t> rows;
        EXPECT_EQ(IntegrityCheck(path, rows), "ok");
        EXPECT_EQ(rows.size(), static_cast<size_t>(kKeys));
        for (int j = 0; j < kKeys; ++j) {
            const int32_t acked = last - (last - j) % kKeys;  // the last acknowledged set of kj
            const std::string key = "k" + std::to_string(j);
            ASSERT_TRUE(rows.count(key)) << key;
            const int64_t value = rows[key] - base;
            const bool inFlight = (last + 1) % kKeys == j && value == last + 1;
            EXPECT_TRUE(value == acked || inFlight)
                << key << " holds " << value << ", acknowledged " << acked;
        }

        // The game's own open sees the same values.
        auto store = SqliteStore::Open(path);
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : rows) EXPECT_TRUE(Holds(*store, key, static_cast<int32_t>(value)));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine::storetest
