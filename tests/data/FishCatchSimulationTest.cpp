/*
 * Pins the fish fight to worked numbers: the speed of the rope in one step, the outcome of a whole
 * fight, and the lists of catchable fish and map tiers built around it. A positive speed pays line
 * out and a negative one brings it in. A fight is lost once the rope reaches the line length, or
 * if line is still paying out after the last step. The last test compares Simulate with a plain
 * step loop over the loaded fish records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DataTestSupport.h"
#include "data/Fish/FishCatchSimulation.h"
#include "data/Services/DataFish.h"

namespace {

DataFishConfig Fish(int id, float pounds, TypeFish type) {
    DataFishConfig fish;
    fish.idFish = id;
    fish.pounds = pounds;
    fish.typeFish = type;
    return fish;
}

// Burst is decided by the id alone, so the same four ids can be used as bursting fish in the other
// tests.
TEST(FishCatchSimulationTest, BurstFishBelowOneHundredAreExactlyTheKnownFour) {
    std::vector<int> bursting;
    for (int id = 0; id < 100; ++id)
        if (FishCatchSimulation::IsBurstFish(id)) bursting.push_back(id);
    EXPECT_EQ(bursting, (std::vector<int>{14, 35, 58, 81}));
    // The draw is a plain function of the id, also for ids the content never uses.
    EXPECT_EQ(FishCatchSimulation::BurstDraw(-14), FishCatchSimulation::BurstDraw(14));
    // INT32_MIN has no positive counterpart in 32 bits, so it is the id where dropping the sign
    // could overflow; the draw must still land in [0, 1).
    const double extreme = FishCatchSimulation::BurstDraw(INT32_MIN);
    EXPECT_GE(extreme, 0.0);
    EXPECT_LT(extreme, 1.0);
}

TEST(FishCatchSimulationTest, VelocityMatchesTheWorkedValues) {
    struct Case {
        const char* what;
        int id;
        float weight;
        TypeFish type;
        float rope;
        float force;
        float expected;
    };
    // Each case starts at speed 0 with a shortest rope of 0.7 and a step of 0.02. Rope 2.2 is
    // half-way because it lies midway between 0.7, where force has no leverage, and 3.7, where
    // leverage is full. The first and third cases differ only in the id, so the gap between
    // 0.0045382 and 0.0124041 is the burst.
    const Case cases[] = {
        {"no force at the shortest rope", 0, 10.0f, TypeFish::Ten, 0.7f, 0.0f, 0.0045382f},
        {"force 100 at full leverage", 0, 10.0f, TypeFish::Ten, 3.7f, 100.0f, -0.0466036f},
        {"a bursting fish", 14, 10.0f, TypeFish::Ten, 0.7f, 0.0f, 0.0124041f},
        {"a heavier tier half-way out", 5, 100.0f, TypeFish::OneThousand, 2.2f, 50.0f, 0.00383f},
    };
    for (const Case& c : cases) {
        const float speed = FishCatchSimulation::CalculateVelocity(0.0f, c.rope, 0.7f, 10.0f, c.force,
                                                                   c.weight, c.type, c.id, 0.02f);
        // The expected speeds are as small as 0.004, so the tolerance has to be far tighter than
        // usual to notice a changed term.
        EXPECT_NEAR(speed, c.expected, 5e-7f) << c.what;
    }
}

TEST(FishCatchSimulationTest, ReleasedLinePaysOutAndShortestRopeIgnoresThePlayer) {
    for (TypeFish type : {TypeFish::Ten, TypeFish::OneHundred, TypeFish::OneThousand, TypeFish::TenThousand,
                          TypeFish::OneHundredThousand, static_cast<TypeFish>(9)}) {
        const float released =
            FishCatchSimulation::CalculateVelocity(0.0f, 2.0f, 0.7f, 10.0f, 0.0f, 50.0f, type, 3, 0.02f);
        EXPECT_GT(released, 0.0f);
        // At the shortest rope the player's force has no leverage at all.
        const float weak =
            FishCatchSimulation::CalculateVelocity(0.0f, 0.7f, 0.7f, 10.0f, 0.0f, 50.0f, type, 3, 0.02f);
        const float strong =
            FishCatchSimulation::CalculateVelocity(0.0f, 0.7f, 0.7f, 10.0f, 1e6f, 50.0f, type, 3, 0.02f);
        // Exact equality is intended: with zero leverage even a force of 1e6 must leave the result
        // untouched.
        EXPECT_EQ(weak, strong);
    }
    // An unknown tier pulls like the lightest one.
    EXPECT_EQ(
        FishCatchSimulation::CalculateVelocity(0, 2.0f, 0.7f, 10, 5, 50, static_cast<TypeFish>(9), 3, 0.02f),
        FishCatchSimulation::CalculateVelocity(0, 2.0f, 0.7f, 10, 5, 50, TypeFish::Ten, 3, 0.02f));
}

TEST(FishCatchSimulationTest, SimulationOutcomesFollowTheWorkedExamples) {
    const DataFishConfig fish = Fish(0, 10.0f, TypeFish::Ten);

    // A duration of 20 in steps of 0.02 gives 1000 steps, so a step count of 1000 means the line
    // held to the end.
    const auto strong = FishCatchSimulation::Simulate(100.0f, 0.7f, 0.7f, 10.0f, fish, 20.0f, 0.02f);
    EXPECT_TRUE(strong.catchable);
    EXPECT_EQ(strong.steps, 1000);
    EXPECT_NEAR(strong.rope, 0.7185f, 5e-4f);
    // The fish counts as caught because the final speed is not positive, although the rope ends
    // slightly longer than its start of 0.7.
    EXPECT_NEAR(strong.speed, -0.0922f, 5e-4f);

    // Not monotonic in force: a weaker pull keeps the rope short but ends paying out.
    const auto weak = FishCatchSimulation::Simulate(20.0f, 0.7f, 0.7f, 10.0f, fish, 20.0f, 0.02f);
    EXPECT_FALSE(weak.catchable);
    EXPECT_EQ(weak.steps, 1000);
    // The line never broke here; the catch fails only because the last speed is above zero.
    EXPECT_LT(weak.rope, 10.0f);
    EXPECT_NEAR(weak.speed, 0.1226f, 5e-4f);

    const auto feeble = FishCatchSimulation::Simulate(5.0f, 0.7f, 0.7f, 10.0f, fish, 20.0f, 0.02f);
    EXPECT_FALSE(feeble.catchable);
    // The rope reached the line length at step 440, that is after 440 × 0.02 = 8.8 of the 20
    // allowed, and the simulation stopped there.
    EXPECT_EQ(feeble.steps, 440);

    EXPECT_TRUE(FishCatchSimulation::CanCatchFishBySim(100.0f, 0.7f, 0.7f, 10.0f, fish, 20.0f, 0.02f));
    EXPECT_FALSE(FishCatchSimulation::CanCatchFishBySim(0.0f, 0.7f, 0.7f, 10.0f, fish, 20.0f, 0.02f));
}

TEST(FishCatchSimulationTest, LineLengthReachedExactlyBreaksAndNoStepsMeansCatchable) {
    const DataFishConfig fish = Fish(0, 10.0f, TypeFish::Ten);
    // A line no longer than the start breaks in the first step, whatever the pull.
    EXPECT_FALSE(FishCatchSimulation::CanCatchFishBySim(1e6f, 0.7f, 0.7f, 0.7f, fish, 20.0f, 0.02f));
    // The rope after one step of the weakest fish, used as the line length: reaching it exactly breaks.
    const float oneStep =
        0.7f +
        FishCatchSimulation::CalculateVelocity(0, 0.7f, 0.7f, 1, 0, 10, TypeFish::Ten, 0, 0.02f) * 0.02f;
    // Force 0 and fish 0 repeat the inputs of the single step above, so the rope lands on the line
    // length to the bit. A strict greater-than test would let the fight run past step 1.
    const auto exact = FishCatchSimulation::Simulate(0.0f, 0.7f, 0.7f, oneStep, fish, 20.0f, 0.02f);
    EXPECT_FALSE(exact.catchable);
    EXPECT_EQ(exact.steps, 1);

    // With duration 0 no step runs, so the length check is not reached and the fish counts as
    // catchable even on a line as short as the start.
    EXPECT_TRUE(FishCatchSimulation::CanCatchFishBySim(0.0f, 0.7f, 0.7f, 0.7f, fish, 0.0f, 0.02f));
}

TEST(FishCatchSimulationTest, CatchableIdsKeepRecordOrderAndNeedForce) {
    DataFishConfig a = Fish(7, 10.0f, TypeFish::Ten);
    DataFishConfig b = Fish(0, 10.0f, TypeFish::Ten);
    // Id 7 stands before id 0 so that sorting by id would show if both are caught. The null record
    // must be skipped.
    const std::vector<const DataFishConfig*> records{&a, &b, nullptr};
    EXPECT_TRUE(FishCatchSimulation::GetCatchableFishIds(0.0f, 0.7f, 0.7f, 10.0f, records).empty());
    const std::vector<int> ids = FishCatchSimulation::GetCatchableFishIds(100.0f, 0.7f, 0.7f, 10.0f, records);
    std::vector<int> expected;
    for (const DataFishConfig* fish : {&a, &b})
        if (FishCatchSimulation::CanCatchFishBySim(100.0f, 0.7f, 0.7f, 10.0f, *fish, 20.0f, 0.02f))
            expected.push_back(fish->idFish);
    EXPECT_EQ(ids, expected);
    // Fish 0 is caught with these same inputs in the worked examples, so an empty list would mean
    // the filter is broken.
    EXPECT_FALSE(ids.empty());
}

TEST(FishCatchSimulationTest, TiersOfMapFollowTheMapTable) {
    using T = TypeFish;
    EXPECT_EQ(FishCatchSimulation::TiersOfMap(0), (std::vector<T>{T::Ten, T::OneHundred, T::OneThousand}));
    EXPECT_EQ(FishCatchSimulation::TiersOfMap(1),
              (std::vector<T>{T::OneHundred, T::OneThousand, T::TenThousand}));
    for (int map : {2, 3})
        EXPECT_EQ(FishCatchSimulation::TiersOfMap(map),
                  (std::vector<T>{T::OneThousand, T::TenThousand, T::OneHundredThousand}));
    for (int map : {4, 5})
        EXPECT_EQ(FishCatchSimulation::TiersOfMap(map),
                  (std::vector<T>{T::TenThousand, T::OneHundredThousand}));
    // Maps outside 0 to 5, negative ones included, fall back to the two lightest tiers.
    EXPECT_EQ(FishCatchSimulation::TiersOfMap(6), (std::vector<T>{T::Ten, T::OneHundred}));
    EXPECT_EQ(FishCatchSimulation::TiersOfMap(-1), (std::vector<T>{T::Ten, T::OneHundred}));
}

}  // namespace

namespace {

// The simulation as it was first written: every step asks CalculateVelocity, which draws the fish's
// burst afresh. The simulation proper works the burst out once per record; results must not move a bit.
FishCatchSimulation::SimResult SimulateStepByStep(float traction, float startRope, float maxRope,
                                                  const DataFishConfig& fish) {
    FishCatchSimulation::SimResult result;
    result.rope = startRope;
    for (int i = 0; i < 1000; ++i) {
        result.speed =
            FishCatchSimulation::CalculateVelocity(result.speed, result.rope, 0.7f, maxRope, traction,
                                                   fish.pounds, fish.typeFish, fish.idFish, 0.02f);
        // The rope moves by the speed just computed, not the previous one; swapping the two
        // updates would change the rounding and the results.
        result.rope = result.rope + result.speed * 0.02f;
        result.steps = i + 1;
        // Leaves catchable at its default; the step that breaks the line is already counted in
        // steps.
        if (result.rope >= maxRope) return result;
    }
    result.catchable = result.speed <= 0.0f;
    return result;
}

class ShippedFishSimulationTest : public data_test::DataFixture {};

TEST_F(ShippedFishSimulationTest, EveryShippedFishSimulatesBitForBitAsStepByStep) {
    DataFish fish;
    engine::Task<bool> load = fish.LoadDatabaseIfNeeded();
    // Loading needs frames to pass, which Run steps through; without the records the rest of the
    // test has nothing to compare.
    ASSERT_TRUE(Run(load));
    std::vector<DataFishConfig> records;
    for (int tier = 0; tier <= 4; ++tier)
        for (const DataFishConfig* record : fish.GetFishConfigList(static_cast<TypeFish>(tier)))
            records.push_back(*record);
    // Bursting ids too, whatever the content holds.
    for (int id : {14, 35, 58, 81}) records.push_back(Fish(id, 10.0f, TypeFish::Ten));
    // Four of these are the bursting fish added above, so at least 41 must come from the content.
    // This guards against a nearly empty load passing unnoticed.
    ASSERT_GE(records.size(), 45u);
    int caught = 0, broken = 0;
    for (const DataFishConfig& record : records)
        for (float traction : {0.0f, 5.0f, 20.0f, 100.0f, 450.0f, 3000.0f})
            for (float line : {6.0f, 10.0f, 25.0f}) {
                const auto expected = SimulateStepByStep(traction, 0.7f, line, record);
                const auto got =
                    FishCatchSimulation::Simulate(traction, 0.7f, 0.7f, line, record, 20.0f, 0.02f);
                ASSERT_EQ(got.catchable, expected.catchable)
                    << record.idFish << " " << traction << " " << line;
                ASSERT_EQ(got.steps, expected.steps) << record.idFish;
                // Comparing bytes is stricter than ==, which treats 0.0 and -0.0 as equal.
                ASSERT_EQ(std::memcmp(&got.rope, &expected.rope, sizeof(float)), 0) << record.idFish;
                ASSERT_EQ(std::memcmp(&got.speed, &expected.speed, sizeof(float)), 0) << record.idFish;
                caught += got.catchable ? 1 : 0;
                broken += got.steps < 1000 ? 1 : 0;
            }
    // The table reaches both endings.
    EXPECT_GT(caught, 0);
    EXPECT_GT(broken, 0);
}

}  // namespace
