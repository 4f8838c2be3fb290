/*
 * Reads the reward table from JSON, one checked record at a time, and finds a day's record by
 * scanning the list.
 */
#include "ui/DailyReward/DailyRewardData.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/Common/ContentJson.h"

const DailyRewardItem* DailyRewardData::GetReward(int day) const {
    // The result points into the rewards list, so it must not be kept across a reload that refills
    // the list.
    for (const DailyRewardItem& item : rewards)
        if (static_cast<int>(item.day) == day) return &item;
    return nullptr;
}

void FromJson(const nlohmann::json& json, DailyRewardData& data) {
    const nlohmann::json& object = ContentJson::Object(json, "daily reward table");
    const nlohmann::json& list = ContentJson::Array(object, "rewards", "daily reward table");
    data.rewards.clear();
    for (size_t i = 0; i < list.size(); ++i)
        data.rewards.push_back(ReadDailyRewardItem(list[i], "daily reward " + std::to_string(i)));
}
