// The choice of a bite's fish as a function of its inputs and draws, without the services or a world.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "gameplay/Fishing/FishingController.h"

namespace {

// Ids 0-9 in tier Ten, ids 7 and 8 mutants; ids 20-21 in tier OneHundred.
std::map<int, DataFishConfig> Records() {
    std::map<int, DataFishConfig> records;
    // Tier Ten's ids run from 0 without a gap, so in a case without a water list a Range() draw of
    // 4 over that tier is fish 4.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21}) {
        DataFishConfig record;
        record.idFish = id;
        record.isMutant = id == 7 || id == 8;
        records[id] = record;
    }
    return records;
}

// One row of the table: the inputs of a bite, the scripted draws and the expected result. The
// water list comes last with a default, so rows that hold every fish can leave it out.
struct Case {
    std::string name;
    int totalCaught;
    int lineBreaks;
    // Order matters, since a draw is an index into the candidates: with {8, 6, 1} the mutant 8 is
    // passed over, leaving 6 and 1, and a draw of 1 gives fish 1.
    std::vector<int> catchable;
    std::vector<int> missionFishIds;
    std::vector<float> values;  // Value() draws, in order
    // A pick that is later overruled still uses up its draw: {6, 0, 1} is the tier pick, the pity
    // pick from {6} and the first-bite pick, and the last one decides.
    std::vector<int> ranges;    // Range() draws, in order; -1 draws the highest of the range
    int wantId;                 // -1: no fish
    // Expected when a catchable fish replaces the roll, through line breaks or a mutant giving
    // way, even if the first bites then overrule that fish.
    bool wantReset;
    // Needs the mutant to stay as well as a mission to list it: the row where mutant 7 gives way
    // expects false although a mission asks for 7.
    bool wantMissionMutant;
    std::vector<int> water = {};  // the fish the map's water holds; empty holds every fish
};

// The pond's water (map 0 of the shipped maps): fish 4 lives at sea.
const std::vector<int> kPond = {0, 1, 2, 3, 9, 10, 11, 12, 13};

TEST(BiteChoiceTest, ChoosesTheFishFromTheRollThePityTheFirstBitesAndTheMutantRule) {
    const std::map<int, DataFishConfig> records = Records();
    DataFishConfig orphan;  // listed in tier OneHundred, but no record has its id
    orphan.idFish = 30;
    // On map 0 with 10 bites, a draw below 0.71 rolls tier Ten, above it OneHundred.
    const std::vector<Case> cases = {
        {"a Ten roll picks from the tier", 10, 0, {}, {}, {0.1f}, {4}, 4, false, false},
        {"a OneHundred roll picks from its tier", 10, 0, {}, {}, {0.9f}, {1}, 21, false, false},
        {"breaks below the limit keep the roll", 10, 1, {2, 3}, {}, {0.1f}, {5}, 5, false, false},
        {"two breaks give a catchable fish", 10, 2, {2, 3}, {}, {0.1f}, {5, 1}, 3, true, false},
        {"two breaks with nothing catchable keep the roll", 10, 2, {}, {}, {0.1f}, {5}, 5, false, false},
        {"the first bite is fish 0", 0, 0, {}, {}, {0.1f}, {6}, 0, false, false},
        {"the second and third bites are fish 0-2", 2, 0, {}, {}, {0.1f}, {6, 2}, 2, false, false},
        {"the fourth bite is one of fish 0-4", 3, 0, {}, {}, {0.1f}, {6, 4}, 4, false, false},
        {"the first bites overrule the pity", 1, 5, {6}, {}, {0.1f}, {6, 0, 1}, 1, true, false},
        {"a kept mutant", 10, 0, {1}, {}, {0.1f, 0.05f}, {7}, 7, false, false},
        {"a kept mutant a mission asks for", 10, 0, {1}, {8, 7}, {0.1f, 0.05f}, {7}, 7, false, true},
        {"a mutant gives way to an ordinary catchable fish",
         10,
         0,
         {8, 6, 1},
         {7},
         {0.1f, 0.5f},
         {7, 1},
         1,
         true,
         false},
        {"a mutant stays when nothing ordinary is catchable",
         10,
         0,
         {8},
         {},
         {0.1f, 0.5f},
         {7},
         7,
         false,
         false},
        {"an id without a record bites nothing", 10, 0, {}, {}, {0.9f}, {2}, -1, false, false},
        {"the fourth bite in the pond is one of its fish 0-3",
         3,
         0,
         {},
         {},
         {0.1f},
         {0, -1},
         3,
         false,
         false,
         kPond},
        {"the second bite skips the easy fish the water lacks",
         1,
         0,
         {},
         {},
         {0.1f},
         {0, 1},
         2,
         false,
         false,
         {0, 2, 4, 9}},
        {"the first bite keeps the roll in a water without fish 0",
         0,
         0,
         {},
         {},
         {0.1f},
         {2},
         3,
         false,
         false,
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh queues for each row, so a surplus or missing draw cannot shift the rows after it.
        std::deque<float> values(c.values.begin(), c.values.end());
        std::deque<int> ranges(c.ranges.begin(), c.ranges.end());
        std::vector<std::pair<int, int>> rangeCalls;
        FishingController::BiteInput input;
        input.mapId = 0;
        input.totalCaught = c.totalCaught;
        input.lineBreaks = c.lineBreaks;
        input.catchable = c.catchable;
        input.missionFishIds = c.missionFishIds;
        input.waterFishIds = c.water;
        auto inWater = [&c](int id) {
            return c.water.empty() || std::find(c.water.begin(), c.water.end(), id) != c.water.end();
        };
        // The list holds pointers into records and orphan, which both outlive the call, so the
        // returned choice stays valid for the checks below.
        input.tierRecords = [&records, &orphan, &inWater](TypeFish tier) {
            std::vector<const DataFishConfig*> list;
            if (tier == TypeFish::Ten) {
                for (int id = 0; id < 10; ++id)
                    if (inWater(id)) list.push_back(&records.at(id));
            } else {
                // The water list is not applied here. The order fixes the draws: 1 is fish 21, 2
                // is the orphan.
                list = {&records.at(20), &records.at(21), &orphan};
            }
            return list;
        };
        // A null result stands for an id without a record; the orphan's id 30 ends here, which is
        // why its row expects no fish.
        input.record = [&records](int id) -> const DataFishConfig* {
            auto found = records.find(id);
            return found == records.end() ? nullptr : &found->second;
        };
        FishingController::BiteDraws draws;
        draws.value = [&values] {
            // ASSERT macros cannot be used in a lambda that returns a value, so the failure is
            // recorded and a fallback returned before front() would read an empty queue.
            EXPECT_FALSE(values.empty()) << "a Value() draw more than expected";
            if (values.empty()) return 0.0f;
            const float v = values.front();
            values.pop_front();
            return v;
        };
        draws.range = [&ranges, &rangeCalls](int from, int below) {
            rangeCalls.emplace_back(from, below);
            EXPECT_FALSE(ranges.empty()) << "a Range() draw more than expected";
            if (ranges.empty()) return from;
            // The upper bound is exclusive: with four candidates, below is 4 and a scripted -1
            // draws index 3.
            const int r = ranges.front() < 0 ? below - 1 : ranges.front();
            ranges.pop_front();
            EXPECT_GE(r, from);
            EXPECT_LT(r, below);
            return r;
        };
        const FishingController::BiteChoice choice = FishingController::ChooseBiteFish(input, draws);
        // The assertion leaves the whole test, so the rows after a missing fish do not run.
        if (c.wantId < 0)
            EXPECT_EQ(choice.record, nullptr);
        else
            ASSERT_NE(choice.record, nullptr) << "want fish " << c.wantId;
        if (choice.record) {
            EXPECT_EQ(choice.record->idFish, c.wantId);
        }
        EXPECT_EQ(choice.resetLineBreaks, c.wantReset);
        EXPECT_EQ(choice.missionMutant, c.wantMissionMutant);
        // Together with the checks inside the draws, this pins the exact number of draws a row
        // takes, not just its result.
        EXPECT_TRUE(values.empty()) << "Value() draws left over";
        EXPECT_TRUE(ranges.empty()) << "Range() draws left over";
    }
}

TEST(BiteChoiceTest, ATierWithoutRecordsIsReportedAndBitesNothingAfterTheFirstBites) {
    FishingController::BiteInput input;
    // Ten catches are past the first bites, so their fixed fish cannot stand in for the empty
    // tier.
    input.totalCaught = 10;
    input.tierRecords = [](TypeFish) { return std::vector<const DataFishConfig*>{}; };
    input.record = [](int) -> const DataFishConfig* { return nullptr; };
    FishingController::BiteDraws draws{[] { return 0.1f; }, [](int from, int) { return from; }};
    const FishingController::BiteChoice choice = FishingController::ChooseBiteFish(input, draws);
    EXPECT_TRUE(choice.tierEmpty);
    // The rolled tier is reported even though no fish comes of it; the constant 0.1 rolls Ten.
    EXPECT_EQ(choice.tier, TypeFish::Ten);
    EXPECT_EQ(choice.record, nullptr);
}

}  // namespace
