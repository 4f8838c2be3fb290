/*
 * Builds the shared helpers on the data service's load and save calls. Reading and overwriting a
 * date apply the same test, text that Iso8601 can parse, so what LoadDate reports as unreadable is
 * also what SaveDateUtc treats as unreadable.
 */
#include "data/Services/Game/DataGamePart.h"

#include <limits>
#include <variant>

#include "engine/store/KeyValueStore.h"
#include "engine/time/Iso8601.h"

bool DataGamePart::IsStoredDate(const engine::StoreValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && engine::Iso8601::Parse(*text).has_value();
}

void DataGamePart::AddToCount(const std::string& key) {
    const int value = LoadDataInt(key, 0);
    // Tested before adding, because signed overflow is undefined; at 2147483647 the same value is
    // written again.
    SaveDataInt(key, value == std::numeric_limits<int>::max() ? value : value + 1);
}

bool DataGamePart::HoldsText(const std::string& key) {
    const engine::StoreValue* stored = Store().Find(key);
    if (!stored || std::holds_alternative<std::string>(*stored)) return true;
    ReportUnreadable(key, *stored, "not a text");
    return false;
}

std::optional<engine::DateTime> DataGamePart::LoadDate(const std::string& key) {
    // An absent key is no error and returns without a report. HoldsText answers true for it, so
    // ContainsKey has to be asked as well.
    if (!ContainsKey(key) || !HoldsText(key)) return std::nullopt;
    const std::string text = LoadDataString(key, "");
    std::optional<engine::DateTime> value = engine::Iso8601::Parse(text);
    if (!value) ReportUnreadable(key, text, "not a round-trip date");
    return value;
}

void DataGamePart::SaveDateUtc(const std::string& key, const engine::DateTime& value) {
    KeepIfUnreadable(key, IsStoredDate);
    SaveDataString(key, engine::Iso8601::Format(value, true));
}
