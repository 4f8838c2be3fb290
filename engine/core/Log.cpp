/*
 * Passes a log message to the registered sinks, which keep it in memory, print it to stderr or
 * append it to a file. The sinks and the minimum level sit in one process-wide state whose mutex
 * is held for the whole fan-out, so messages from several threads reach the sinks one at a time
 * and in the same order. CaptureSink has a lock of its own as well, because its readers do not go
 * through Log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    LogLevel minimum = LogLevel::Info;
};
LogState& State() {
    // Built on the first call, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void CaptureSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> CaptureSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool CaptureSink::Contains(std::string_view fragment) const {
    // Takes no lock here: Count locks mutex_, and a std::mutex must not be locked twice by one
    // thread.
    return Count(fragment) > 0;
}

int CaptureSink::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    // An empty fragment is found at position 0 of any text, so it counts every line.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

bool CaptureSink::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

void CaptureSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void StderrSink::Write(LogLevel level, std::string_view text) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

FileSink::FileSink(const std::string& path, Limits limits) : limits_(limits) {
    std::error_code error;
    // A missing file sets error, which skips the rotation. A file of exactly rotateBytes is not
    // moved either.
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > limits_.rotateBytes) std::filesystem::rename(path, path + ".1", error);
    file_ = std::fopen(path.c_str(), "a");
}

FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}

void FileSink::Write(LogLevel level, std::string_view text) {
    if (!file_ || full_) return;
    const char* name = LogLevelName(level);
    const uint64_t bytes = std::strlen(name) + text.size() + 4;  // "[name] text\n"
    // The line is counted before it is written: "[info] hi" takes 4 + 2 + 4 = 10 bytes with its
    // newline. With runBytes 25, two such lines fit and the third (20 + 10 > 25) sets full_, after
    // which even a shorter line is dropped. The closing notice is not counted in written_.
    if (written_ + bytes > limits_.runBytes) {
        full_ = true;
        std::fprintf(file_, "[warning] The log stops here: this run has written %llu bytes of its %llu\n",
                     static_cast<unsigned long long>(written_),
                     static_cast<unsigned long long>(limits_.runBytes));
        std::fflush(file_);
        return;
    }
    written_ += bytes;
    std::fprintf(file_, "[%s] %.*s\n", name, static_cast<int>(text.size()), text.data());
    std::fflush(file_);
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) return;
    // Runs under state.mutex, so a sink's Write must not call back into Log.
    for (auto& sink : state.sinks) sink->Write(level, text);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, sink);
}

void Log::ClearSinks() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.clear();
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

}  // namespace engine
