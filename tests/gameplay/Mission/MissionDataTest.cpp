/*
 * Follows mission records from JSON to reward and claim. Parsing yields only a fish id, and
 * ResolveFish then attaches the record from the fish database, so the tests that parse or load a
 * mission resolve it before they compute a reward. The reward and claim tests instead take
 * missions built by the fixture, which fills in the fish record itself.
 */
#include "gameplay/Mission/MissionData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "gameplay/Mission/MissionFixture.h"
#include "gameplay/Mission/MissionManager.h"

namespace {

using mission_test::kCommonCarp;

class MissionDataTest : public mission_test::MissionFixture {};

TEST_F(MissionDataTest, TheGamesMissionsLoadAndNameRealFish) {
    int missions = 0;
    for (const std::string& address : engine::Assets::Addresses()) {
        // A match at position 0 means the address starts with the mission folder; other assets are
        // skipped.
        if (address.rfind("Assets/Data/Mission/", 0) != 0) continue;
        SCOPED_TRACE(address);
        ++missions;
        std::shared_ptr<MissionData> data = engine::Assets::LoadAssetNow<MissionData>(address);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->ResolveFish(dataFish.get()));
        EXPECT_GE(data->mission.FishId(), 0);
        EXPECT_GT(MissionManager::ComputeReward(*data), 0);
    }
    // Without this count the test would pass even if no address matched and the loop checked
    // nothing.
    EXPECT_GE(missions, 1);
    EXPECT_FALSE(HasErrors());
}

TEST_F(MissionDataTest, AMalformedMissionIsRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each reason is a fragment that must occur in the exception text, not the whole message.
    const std::vector<Case> cases = {
        {R"([1, 2])", "expected an object"},
        {R"({"mission": {"fishConfig": 1, "requiredCount": 1}})", "missionId"},
        {R"({"missionId": "", "mission": {"fishConfig": 1, "requiredCount": 1}})", "'missionId' is empty"},
        {R"({"missionId": "M"})", "'mission' is missing"},
        {R"({"missionId": "M", "mission": 3})", "expected an object"},
        {R"({"missionId": "M", "mission": {"requiredCount": 1}})", "fishConfig"},
        {R"({"missionId": "M", "mission": {"fishConfig": -1, "requiredCount": 1}})", "names no fish"},
        {R"({"missionId": "M", "mission": {"fishConfig": 1, "requiredCount": 0}})", "below 1"},
        {R"({"missionId": "M", "mission": {"fishConfig": 1, "requiredCount": "3"}})", "requiredCount"},
        {R"({"missionId": "M", "mission": {"fishConfig": 1, "requiredCount": 1, "rewardCoin": -5}})",
         "negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        MissionData data;
        try {
            // Only std::runtime_error is caught below. The JSON library's own exceptions do not
            // derive from it, so a wrong type such as the string "3" for requiredCount must be
            // reported by FromJson as a runtime_error too.
            FromJson(nlohmann::json::parse(c.json), data);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST_F(MissionDataTest, AWellFormedMissionReadsEveryField) {
    MissionData data;
    FromJson(nlohmann::json::parse(R"({"missionId": "M", "mission": {"fishConfig": 12, "requiredCount": 4,
                                       "useCustomReward": true, "rewardCoin": 2500}})"),
             data);
    EXPECT_EQ(data.missionId, "M");
    EXPECT_EQ(data.fishConfigId, 12);
    EXPECT_EQ(data.mission.requiredCount, 4);
    EXPECT_TRUE(data.mission.useCustomReward);
    EXPECT_EQ(data.mission.rewardCoin, 2500);
    EXPECT_EQ(data.mission.FishId(), -1);  // until resolved
    EXPECT_EQ(data.mission.FishName(), "Unknown");
    ASSERT_TRUE(data.ResolveFish(dataFish.get()));
    EXPECT_EQ(data.mission.FishId(), 12);
    EXPECT_EQ(data.mission.FishName(), "Snakehead");
    // With useCustomReward set, the result is rewardCoin itself, whatever the fish's price and the
    // count of 4.
    EXPECT_EQ(MissionManager::ComputeReward(data), 2500);
}

TEST_F(MissionDataTest, TheRewardNeverOverflows) {
    // Half the int64 maximum as unit price already exceeds the range when multiplied by 3, and
    // here the count is 2147483647. The expected result is the int64 maximum, not a wrapped value.
    MissionData data = *Mission("M", kCommonCarp, std::numeric_limits<int32_t>::max(),
                                std::numeric_limits<int64_t>::max() / 2);
    EXPECT_EQ(MissionManager::ComputeReward(data), std::numeric_limits<int64_t>::max());
}

TEST_F(MissionDataTest, TheClaimedFlagIsTheGameStatesAndAClaimLeavesIt) {
    // Three catches meet the required count of 3 exactly, the lowest number that can satisfy the
    // mission.
    Catch(kCommonCarp, 3);
    MissionData data = *Mission("Mission_Flag", kCommonCarp, 3);
    MissionManager manager;
    EXPECT_EQ(manager.GetCurrentFish(kCommonCarp), 3);
    EXPECT_EQ(manager.GetCurrentFish(kCommonCarp + 1), 0);
    EXPECT_TRUE(manager.CanClaim(data));
    EXPECT_TRUE(manager.Claim(data));
    // Claim succeeds without setting the flag, so the refusals below cannot come from it; only
    // MarkClaimed stores the 1 under the mission's key.
    EXPECT_FALSE(manager.IsClaimed(data));
    EXPECT_FALSE(store.HasKey("MISSION_CLAIMED_Mission_Flag"));
    EXPECT_FALSE(manager.CanClaim(data));
    EXPECT_FALSE(manager.Claim(data));

    manager.MarkClaimed(data);
    EXPECT_TRUE(manager.IsClaimed(data));
    EXPECT_EQ(store.GetInt("MISSION_CLAIMED_Mission_Flag", 0), 1);
}

}  // namespace
