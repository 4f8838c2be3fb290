#pragma once
// Thread-safe log with pluggable sinks: stderr, a file in the data directory, and a capture for tests.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Keeps every line in memory; tests read it back.
class CaptureSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

class StderrSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
};

// Appends to a log file that stays bounded: a file already over rotateBytes when the sink opens is moved
// to path + ".1" (replacing an older one), so the last run's log is kept whole; and one run writes at
// most runBytes, then a last line says the log stops there.
class FileSink : public LogSink {
public:
    struct Limits {
        uint64_t rotateBytes = 1 << 20;  // 1 MiB
        uint64_t runBytes = 8 << 20;     // 8 MiB
    };
    explicit FileSink(const std::string& path) : FileSink(path, Limits{}) {}
    FileSink(const std::string& path, Limits limits);
    ~FileSink() override;
    bool IsOpen() const { return file_ != nullptr; }
    void Write(LogLevel level, std::string_view text) override;

private:
    std::FILE* file_ = nullptr;
    Limits limits_;
    uint64_t written_ = 0;  // bytes of this run
    bool full_ = false;     // the run's share is written
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine
