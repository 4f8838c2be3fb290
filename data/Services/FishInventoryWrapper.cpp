/*
 * Converts the inventory to JSON text and back. Writing uses an ordered document, so the fields
 * come out in the order they are assigned, and passes each weight through a decimal text first.
 * Reading is all or nothing: one malformed entry rejects the whole text, while a missing or null
 * list counts as an empty inventory.
 */
#include "data/Services/FishInventoryWrapper.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

// The float's shortest round-trip text, read back as a double, prints as that same short text.
double ShortestDouble(float value) {
    // JSON has no NaN or infinity: the library would write null, and FromJson would then reject
    // the whole record because null is not a number.
    if (!std::isfinite(value)) return 0.0;
    char buffer[32];
    // 0.1f widened directly would print as 0.10000000149011612; by way of the text "0.1" it prints
    // as 0.1. to_chars writes no terminator and strtod needs one, so the buffer is larger than the
    // longest float text.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

// A missing key is a success that leaves out untouched, so the caller must preset it. False means
// a wrong type, a real such as 2.0 included, or a number out of range.
bool ReadInteger(const nlohmann::json& entry, const char* key, int64_t min, int64_t max, int64_t& out) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    // The parser holds non-negative integers as unsigned, and is_number_integer is true for those
    // too, so this case comes first. Comparing before the cast refuses 9223372036854775808 instead
    // of turning it negative.
    if (it->is_number_unsigned()) {
        const uint64_t v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(max)) return false;
        out = static_cast<int64_t>(v);
        return true;
    }
    if (!it->is_number_integer()) return false;
    const int64_t v = it->get<int64_t>();
    if (v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

std::string FishInventoryWrapper::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FishEntry& entry : fishes) {
        nlohmann::ordered_json item;
        item["fishId"] = entry.fishId;
        // Stored as the enumerator's number, so renumbering TypeFish changes what existing records
        // mean.
        item["typeFish"] = static_cast<int>(entry.typeFish);
        item["pounds"] = ShortestDouble(entry.pounds);
        item["coin"] = entry.coin;
        item["count"] = entry.count;
        list.push_back(std::move(item));
    }
    nlohmann::ordered_json root;
    root["fishes"] = std::move(list);
    return root.dump();
}

std::optional<FishInventoryWrapper> FishInventoryWrapper::FromJson(const std::string& text) {
    FishInventoryWrapper wrapper;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return wrapper;
    // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    auto fishes = root.find("fishes");
    if (fishes == root.end() || fishes->is_null()) return wrapper;
    if (!fishes->is_array()) return std::nullopt;
    constexpr int64_t intMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t intMax = std::numeric_limits<int32_t>::max();
    for (const nlohmann::json& item : *fishes) {
        if (!item.is_object()) return std::nullopt;
        FishEntry entry;
        int64_t fishId = entry.fishId;
        int64_t typeFish = static_cast<int>(entry.typeFish);
        int64_t coin = entry.coin;
        int64_t count = entry.count;
        if (!ReadInteger(item, "fishId", intMin, intMax, fishId) ||
            !ReadInteger(item, "typeFish", intMin, intMax, typeFish) ||
            !ReadInteger(item, "coin", std::numeric_limits<int64_t>::min(),
                         std::numeric_limits<int64_t>::max(), coin) ||
            !ReadInteger(item, "count", intMin, intMax, count))
            return std::nullopt;
        auto pounds = item.find("pounds");
        if (pounds != item.end()) {
            if (!pounds->is_number()) return std::nullopt;
            const double value = pounds->get<double>();
            // Written as a negated comparison so that a NaN fails too. The test must precede the
            // cast: 1e39 fits a double but not a float.
            if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
            entry.pounds = static_cast<float>(value);
        }
        entry.fishId = static_cast<int>(fishId);
        entry.typeFish = static_cast<TypeFish>(typeFish);
        entry.coin = coin;
        entry.count = static_cast<int>(count);
        wrapper.fishes.push_back(entry);
    }
    return wrapper;
}
