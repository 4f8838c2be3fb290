/*
 * Turns typed loads and saves into reads and writes of the current store's variant values. A load
 * finds the value, passes it to the matching Read function and, if that gives nothing, reports it
 * and returns the default. A save first runs the same readability test through KeepIfUnreadable,
 * so a value that loads would reject is backed up before it is replaced. The shared state is
 * reported_, which stops repeated log lines per service object.
 */
#include "data/Services/DataService.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Str.h"

namespace {

// A whole number within [min, max] held by a float: finite and without a fraction.
template <typename T>
std::optional<T> WholeFloat(float number) {
    // NaN and the infinities are rejected first, since casting them to an integer is undefined.
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    // The bounds as floats: 2^31 and 2^63 are exact, so a value below the upper bound fits.
    const float low = static_cast<float>(std::numeric_limits<T>::min());
    // The bound is derived from the minimum because the maximum, 2^31 - 1 or 2^63 - 1, has no
    // exact float. It is exclusive: for int32_t, -2147483648 passes and 2147483648 does not.
    const float high = -low;
    if (number < low || number >= high) return std::nullopt;
    return static_cast<T>(number);
}

// Two stored values are the same backup when they hold the same slot and bits (a NaN equals a NaN).
bool SameValue(const engine::StoreValue& a, const engine::StoreValue& b) {
    // The integer 5 and the real 5 count as different values, so each gets its own backup.
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<float>(&a)) {
        const float y = std::get<float>(b);
        // Comparing bits keeps 0 and -0 apart, which == would merge; the NaN test covers NaNs
        // whose bits differ.
        return std::memcmp(x, &y, sizeof y) == 0 || (std::isnan(*x) && std::isnan(y));
    }
    return a == b;
}

}  // namespace

engine::KeyValueStore& DataService::Store() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) throw std::logic_error("DataService: no key-value store is set");
    return *store;
}

std::optional<int> DataService::ReadInt(const engine::StoreValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return *number;
    // A real 3.0 reads as 3, while 2.5 is unreadable rather than rounded.
    if (const auto* real = std::get_if<float>(&value)) return WholeFloat<int32_t>(*real);
    return std::nullopt;  // a text, even of digits, is not what an integer key holds
}

std::optional<int64_t> DataService::ReadLong(const engine::StoreValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return *number;
    if (const auto* real = std::get_if<float>(&value)) return WholeFloat<int64_t>(*real);
    int64_t parsed = 0;
    // Neither number slot matched, so the value is a text here, the form SaveDataLong writes.
    if (TryParseLong(std::get<std::string>(value), parsed)) return parsed;
    return std::nullopt;
}

std::optional<float> DataService::ReadFloat(const engine::StoreValue& value) {
    float number = 0.0f;
    if (const auto* real = std::get_if<float>(&value)) {
        number = *real;
    } else if (const auto* whole = std::get_if<int32_t>(&value)) {
        number = static_cast<float>(*whole);
    } else {
        const std::string text = engine::Str::Trim(std::get<std::string>(value));
        const char* last = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), last, number, std::chars_format::general);
        // The whole trimmed text must be consumed: "1.5" passes, "1.5x" does not.
        if (text.empty() || ec != std::errc() || ptr != last) return std::nullopt;
    }
    // Needed for texts too, because from_chars accepts "inf" and "nan".
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::string DataService::Describe(const engine::StoreValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return engine::Str::QuotedClip(*text);
    if (const auto* number = std::get_if<int32_t>(&value)) return "the integer " + std::to_string(*number);
    const float real = std::get<float>(value);
    if (std::isnan(real)) return "the real NaN (or NULL)";
    char buffer[32];
    // Without a format or precision, to_chars gives the shortest text that reads back as the same
    // float.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, real);
    return "the real " + (ec == std::errc() ? std::string(buffer, ptr) : std::to_string(real));
}

void DataService::SaveDataString(const std::string& key, const std::string& value) {
    // A number is not readable under a text key, just as in LoadDataString, so it is backed up
    // before the text replaces it.
    KeepIfUnreadable(key, [](const engine::StoreValue& stored) { return stored.index() == 2; });
    Store().SetString(key, value);
}

std::string DataService::LoadDataString(const std::string& key, const std::string& defaultValue) {
    const engine::StoreValue* stored = Store().Find(key);
    if (!stored) return defaultValue;
    if (const auto* text = std::get_if<std::string>(stored)) return *text;
    ReportUnreadable(key, *stored, "not a text");
    return defaultValue;
}

void DataService::SaveDataInt(const std::string& key, int value) {
    KeepIfUnreadable(key, [](const engine::StoreValue& stored) { return ReadInt(stored).has_value(); });
    Store().SetInt(key, value);
}

int DataService::LoadDataInt(const std::string& key, int defaultValue) {
    const engine::StoreValue* stored = Store().Find(key);
    if (!stored) return defaultValue;
    if (std::optional<int> value = ReadInt(*stored)) return *value;
    ReportUnreadable(key, *stored, "not an integer");
    return defaultValue;
}

void DataService::SaveDataLong(const std::string& key, int64_t value) {
    KeepIfUnreadable(key, [](const engine::StoreValue& stored) { return ReadLong(stored).has_value(); });
    // Written as text because the store's integer slot has 32 bits; an older value in a number
    // slot is still accepted by ReadLong.
    Store().SetString(key, std::to_string(value));
}

int64_t DataService::LoadDataLong(const std::string& key, int64_t defaultValue) {
    const engine::StoreValue* stored = Store().Find(key);
    if (!stored) return defaultValue;
    if (std::optional<int64_t> value = ReadLong(*stored)) return *value;
    ReportUnreadable(key, *stored, "not a 64-bit decimal integer");
    return defaultValue;
}

void DataService::SaveDataFloat(const std::string& key, float value) {
    KeepIfUnreadable(key, [](const engine::StoreValue& stored) { return ReadFloat(stored).has_value(); });
    Store().SetFloat(key, value);
}

float DataService::LoadDataFloat(const std::string& key, float defaultValue) {
    const engine::StoreValue* stored = Store().Find(key);
    if (!stored) return defaultValue;
    if (std::optional<float> value = ReadFloat(*stored)) return *value;
    ReportUnreadable(key, *stored, "not a finite number");
    return defaultValue;
}

bool DataService::ContainsKey(const std::string& key) {
    return Store().HasKey(key);
}

bool DataService::TryParseLong(const std::string& text, int64_t& value) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    // from_chars takes a '-' but not a '+'.
    if (begin < end && text[begin] == '+') {
        ++begin;
        // Once the plus is skipped, from_chars would take the rest of "+-5" as -5, so a second
        // sign is refused here.
        if (begin < end && text[begin] == '-') return false;
    }
    if (begin == end) return false;
    int64_t parsed = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, parsed);
    // Fails on overflow and on trailing characters, as in "12a"; value is left untouched on every
    // failure.
    if (ec != std::errc() || ptr != last) return false;
    value = parsed;
    return true;
}

void DataService::ReportUnreadable(const std::string& key, const std::string& text, const std::string& what,
                                   const std::string& outcome) {
    ReportUnreadable(key, engine::StoreValue(text), what, outcome);
}

void DataService::ReportUnreadable(const std::string& key, const engine::StoreValue& value,
                                   const std::string& what, const std::string& outcome) {
    const std::string described = Describe(value);
    // The pair is the key and the described value, so a different bad value under the same key is
    // logged again. The reason and outcome play no part in the match.
    if (!reported_.emplace(key, described).second) return;
    engine::Log::Error("[Data] Unreadable value under \"" + key + "\" (" + what + "): " + described + "; " +
                       outcome);
}

void DataService::WarnOnce(const std::string& key, const std::string& text, const std::string& message) {
    // Warnings share reported_ with the errors; the prefix keeps a warning from silencing an error
    // about the same text.
    if (!reported_.emplace(key, "warning " + text).second) return;
    engine::Log::Warning(message);
}

void DataService::KeepIfUnreadable(const std::string& key, bool (*readable)(const engine::StoreValue&)) {
    const engine::StoreValue* stored = Store().Find(key);
    if (!stored || readable(*stored)) return;
    // Copied before the backup adds a row to the store, so the comparison does not rest on a
    // pointer into it.
    const engine::StoreValue copy = *stored;
    BackUpUnreadable(key, copy);
}

void DataService::BackUpUnreadable(const std::string& key, const engine::StoreValue& value) {
    engine::KeyValueStore& store = Store();
    // Walks the backup names until one holds the same value, which ends the search, or is free.
    // With "abc" under user_xp and another value already under user_xp_BACKUP, the copy goes to
    // user_xp_BACKUP_2. An existing backup is never overwritten.
    for (int n = 1;; ++n) {
        const std::string backup = n == 1 ? key + "_BACKUP" : key + "_BACKUP_" + std::to_string(n);
        if (const engine::StoreValue* kept = store.Find(backup)) {
            if (SameValue(*kept, value)) return;
            continue;
        }
        // The stored row goes over as it is: value is what the store reads, which can be narrower.
        if (!store.CopyKey(key, backup)) {
            engine::Log::Error("[Data] The unreadable value under \"" + key + "\" cannot be kept under \"" +
                               backup + "\" before it is overwritten");
            return;
        }
        engine::Log::Error("[Data] The unreadable value under \"" + key + "\" is kept under \"" + backup +
                           "\" before it is overwritten");
        return;
    }
}
