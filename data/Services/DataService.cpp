#include "data/Services/DataService.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

engine::KeyValueStore& DataService::Store() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) throw std::logic_error("DataService: no key-value store is set");
    return *store;
}

void DataService::SaveDataString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}

std::string DataService::LoadDataString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void DataService::SaveDataInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}

int DataService::LoadDataInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void DataService::SaveDataLong(const std::string& key, int64_t value) {
    engine::KeyValueStore& store = Store();
    if (store.HasKey(key)) {
        const std::string old = store.GetString(key, "");
        int64_t parsed = 0;
        if (!old.empty() && !TryParseLong(old, parsed)) BackUpUnreadable(key, old);
    }
    SaveDataString(key, std::to_string(value));
}

int64_t DataService::LoadDataLong(const std::string& key, int64_t defaultValue) {
    const std::string text = LoadDataString(key, std::to_string(defaultValue));
    int64_t value = 0;
    if (TryParseLong(text, value)) return value;
    ReportUnreadable(key, text, "not a 64-bit decimal integer");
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
        if (begin < end && text[begin] == '-') return false;
    }
    if (begin == end) return false;
    int64_t parsed = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, parsed);
    if (ec != std::errc() || ptr != last) return false;
    value = parsed;
    return true;
}

void DataService::ReportUnreadable(const std::string& key, const std::string& text, const std::string& what,
                                   const std::string& outcome) {
    if (!reported_.emplace(key, text).second) return;
    engine::Log::Error("[Data] Unreadable value under \"" + key + "\" (" + what + "): \"" + text + "\"; " +
                       outcome);
}

void DataService::BackUpUnreadable(const std::string& key, const std::string& text) {
    engine::KeyValueStore& store = Store();
    for (int n = 1;; ++n) {
        const std::string backup = n == 1 ? key + "_BACKUP" : key + "_BACKUP_" + std::to_string(n);
        if (store.HasKey(backup)) {
            if (store.GetString(backup, "") == text) return;
            continue;
        }
        store.SetString(backup, text);
        engine::Log::Error("[Data] The unreadable value under \"" + key + "\" is kept under \"" + backup +
                           "\" before it is overwritten");
        return;
    }
}
