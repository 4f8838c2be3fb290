/*
 * Turns a mission asset into a MissionData in two stages. FromJson reads and checks the fields but
 * keeps the fish only as an id, so parsing needs no fish service. ResolveFish later looks that id
 * up and stores the record that the fish id, name and computed reward are taken from.
 */
#include "gameplay/Mission/MissionData.h"

#include <nlohmann/json.hpp>

#include "data/Common/ContentJson.h"
#include "data/Services/IDataFish.h"
#include "engine/core/Log.h"

bool MissionData::ResolveFish(IDataFish* dataFish) {
    // Cleared before the checks, so both failure returns leave the mission without a fish instead
    // of with an earlier record.
    mission.fishConfig.reset();
    if (!dataFish) {
        engine::Log::Error("[MissionData] Mission '" + missionId + "': no fish service to find fish " +
                           std::to_string(fishConfigId) + " in");
        return false;
    }
    const DataFishConfig* record = dataFish->GetFishConfig(fishConfigId);
    if (!record) {
        engine::Log::Error("[MissionData] Mission '" + missionId + "' names fish " +
                           std::to_string(fishConfigId) + ", which the fish database does not hold");
        return false;
    }
    mission.fishConfig = *record;
    return true;
}

void FromJson(const nlohmann::json& json, MissionData& data) {
    const nlohmann::json& object = ContentJson::Object(json, "mission");
    data.missionId = ContentJson::String(object, "missionId", "mission");
    // Built once the id is known, so that later errors name the mission at fault.
    const std::string where = "mission '" + data.missionId + "'";
    if (data.missionId.empty()) ContentJson::Fail("mission", "field 'missionId' is empty");
    const nlohmann::json* found = object.contains("mission") ? &object.at("mission") : nullptr;
    if (!found) ContentJson::Fail(where, "field 'mission' is missing");
    const nlohmann::json& request = ContentJson::Object(*found, where + ": field 'mission'");
    data.fishConfigId = ContentJson::Int(request, "fishConfig", where);
    // Id 0 passes; negative values are refused because -1 is the default that stands for no fish.
    if (data.fishConfigId < 0) ContentJson::Fail(where, "field 'fishConfig' names no fish");
    // A record left from an earlier read could belong to another id.
    data.mission.fishConfig.reset();
    data.mission.requiredCount = ContentJson::Int(request, "requiredCount", where);
    if (data.mission.requiredCount < 1) ContentJson::Fail(where, "field 'requiredCount' is below 1");
    data.mission.useCustomReward = ContentJson::Bool(request, "useCustomReward", where, false);
    data.mission.rewardCoin = ContentJson::Long(request, "rewardCoin", where, 0);
    if (data.mission.rewardCoin < 0) ContentJson::Fail(where, "field 'rewardCoin' is negative");
}
