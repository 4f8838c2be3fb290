/*
 * Reads one day's record from JSON and later turns it into the reward to pay. Days and types are
 * checked while reading, so Resolve can branch on them without checking again.
 */
#include "ui/DailyReward/DailyRewardItem.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/Common/ContentJson.h"
#include "engine/core/Log.h"

DailyRewardResolved DailyRewardItem::Resolve(const HasRod& hasRod) const {
    if (IsCoin()) return DailyRewardResolved::Coin(amount);
    // With no ownership check to call, the rod counts as not owned. For rod 3 with a fallback of
    // 3000 coins, a player without rod 3 gets the rod and an owner gets the 3000 coins.
    if (!hasRod || !hasRod(rodId)) return DailyRewardResolved::Rod(rodId);
    if (fallbackType == DailyRewardType::Rod) {
        if (fallbackRodId == rodId)
            engine::Log::Warning("Fallback rodId trùng rod chính (Day Day" +
                                 std::to_string(static_cast<int>(day)) + ")");
        return DailyRewardResolved::Rod(fallbackRodId);
    }
    return DailyRewardResolved::Coin(fallbackAmount);
}

namespace {
DailyRewardType ReadType(const nlohmann::json& json, const char* key, const std::string& where,
                         bool required) {
    // An optional type that is absent reads as coins, while a required one has no default to fall
    // back on.
    const int value = required ? ContentJson::Int(json, key, where)
                               : ContentJson::Int(json, key, where, static_cast<int>(DailyRewardType::Coin));
    // Checked as a plain int before the cast, so a value such as 2 is reported with its field name
    // and never becomes an enum value without a name.
    if (value != static_cast<int>(DailyRewardType::Coin) && value != static_cast<int>(DailyRewardType::Rod))
        ContentJson::Fail(where, std::string("field '") + key + "' is " + std::to_string(value) +
                                     ", not a reward type (0 coins, 1 rod)");
    return static_cast<DailyRewardType>(value);
}
}  // namespace

DailyRewardItem ReadDailyRewardItem(const nlohmann::json& json, const std::string& where) {
    const nlohmann::json& object = ContentJson::Object(json, where);
    DailyRewardItem item;
    const int day = ContentJson::Int(object, "day", where);
    if (day < static_cast<int>(DailyRewardDay::Day1) || day > static_cast<int>(DailyRewardDay::Day7))
        ContentJson::Fail(where, "field 'day' is " + std::to_string(day) + ", not a day from 1 to 7");
    item.day = static_cast<DailyRewardDay>(day);
    item.rewardType = ReadType(object, "rewardType", where, true);
    // These fields are not matched against the type: a coin day may carry a rod id, and Resolve
    // ignores it.
    item.amount = ContentJson::Long(object, "amount", where, 0);
    item.rodId = ContentJson::Int(object, "rodId", where, 0);
    item.fallbackType = ReadType(object, "fallbackType", where, false);
    item.fallbackAmount = ContentJson::Long(object, "fallbackAmount", where, 0);
    item.fallbackRodId = ContentJson::Int(object, "fallbackRodId", where, 0);
    return item;
}
