#pragma once
// One mission, a data asset referenced by the mission giver that uses it. Its JSON:
//   { "missionId": "Mission_Carp",
//     "mission": { "fishConfig": 10, "requiredCount": 3, "useCustomReward": false, "rewardCoin": 0 } }
// fishConfig names the fish by its idFish; ResolveFish copies that record of the fish database into the
// request. A missing id, a count below 1 or a negative reward makes the asset unreadable.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/Mission/MissionRequest.h"

class IDataFish;

class MissionData {
public:
    std::string missionId;  // the claim log's name and the key of the claimed flag
    MissionRequest mission;
    int fishConfigId = -1;  // the fish as the asset names it

    // Copies the named fish's record into mission.fishConfig. False, logged, when the fish service is
    // missing or holds no such fish; the mission then has no fish.
    bool ResolveFish(IDataFish* dataFish);
};

// Asset hook; throws on a malformed asset.
void FromJson(const nlohmann::json& json, MissionData& data);
