/*
 * Lets store tests check what was logged, which bytes are on disk and what a key holds. A capture
 * registers its sink with the log when built and removes it when destroyed, so it must exist
 * before the store whose messages are checked. The value check reads through the KeyValueStore
 * interface, so it works for any implementation.
 */
#pragma once
// Helpers for the store tests: a scoped log capture and value checks (and the shared temporary folder).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "support/TempDir.h"

namespace engine::storetest {

using testing_support::TempDir;

// Captures the log for the lifetime of the object.
class ScopedCapture {
public:
    ScopedCapture() : sink_(std::make_shared<CaptureSink>()) { Log::AddSink(sink_); }
    ~ScopedCapture() { Log::RemoveSink(sink_); }
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

    CaptureSink& operator*() const { return *sink_; }
    CaptureSink* operator->() const { return sink_.get(); }
    // Counts lines of exactly this level; more severe ones are not included.
    int Count(LogLevel level) const {
        int count = 0;
        for (const LogLine& line : sink_->Lines()) count += line.level == level ? 1 : 0;
        return count;
    }

private:
    std::shared_ptr<CaptureSink> sink_;
};

// A missing file reads as an empty string, just like an empty file.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates the file or replaces its whole content; the stream closes on return, so the next reader
// sees the bytes.
inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The key holds exactly this value and type: floats compare by bits (NaN by being NaN).
inline ::testing::AssertionResult Holds(const KeyValueStore& store, const std::string& key,
                                        const StoreValue& expected) {
    if (!store.HasKey(key)) return ::testing::AssertionFailure() << "missing key \"" << key << "\"";
    if (const auto* number = std::get_if<int32_t>(&expected)) {
        // Both defaults differ from the expected number, as 4 and 7 do for 5, so a getter that
        // falls back to its default cannot pass.
        const int32_t a = store.GetInt(key, *number ^ 1), b = store.GetInt(key, *number ^ 2);
        if (a != *number || b != *number)
            return ::testing::AssertionFailure()
                   << "\"" << key << "\": int " << a << ", expected " << *number;
    } else if (const auto* real = std::get_if<float>(&expected)) {
        // Comparing bits tells -0.0 from 0.0, which == would not.
        auto same = [&](float got) {
            return std::isnan(*real) ? std::isnan(got)
                                     : std::bit_cast<uint32_t>(got) == std::bit_cast<uint32_t>(*real);
        };
        // If 1.0 is expected, the first default could hide a failed read, but the second cannot.
        const float a = store.GetFloat(key, 1.0f), b = store.GetFloat(key, 2.0f);
        if (!same(a) || !same(b))
            return ::testing::AssertionFailure()
                   << "\"" << key << "\": float " << a << ", expected " << *real;
    } else {
        const auto& text = std::get<std::string>(expected);
        const std::string got = store.GetString(key, "\x01 not this");
        if (got != text || store.GetString(key, "\x02 nor this") != text)
            return ::testing::AssertionFailure()
                   << "\"" << key << "\": text \"" << got << "\", expected \"" << text << "\"";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::storetest
