/*
 * Predicts whether a given traction can hold a fish by stepping the rope's speed and length
 * through time. GetCatchableFishIds runs Simulate once per record; Simulate draws the fish's burst
 * flag once and then calls Velocity for each step. CalculateVelocity applies the same Velocity
 * formula to a single frame, so a change to the formula affects both. Positive speed lengthens the
 * rope and negative speed shortens it.
 */
#include "data/Fish/FishCatchSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The generator's arithmetic is 32-bit with wrap-around; int64 plus an explicit wrap keeps it defined.
int32_t Wrap(int64_t value) {
    // Going through unsigned keeps the low 32 bits, so 2147483648 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

}  // namespace

double FishCatchSimulation::BurstDraw(int idFish) {
    constexpr int32_t MBIG = 2147483647;
    constexpr int32_t MSEED = 161803398;
    int32_t table[56] = {};
    // The sign of the id is dropped, so 5 and -5 give the same draw. INT32_MIN has no positive
    // counterpart and negating it would overflow, hence its own case.
    const int32_t subtraction = idFish == INT32_MIN ? INT32_MAX : (idFish < 0 ? -idFish : idFish);
    int32_t mj = MSEED - subtraction;
    table[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1..54 reaches each slot 1..54 exactly once: 21, 42, 8
        // and so on. Slot 55 is filled above and slot 0 stays unused.
        const int j = 21 * i % 55;
        table[j] = mk;
        mk = Wrap(static_cast<int64_t>(mj) - mk);
        // Brings a negative difference back up by MBIG. For id 0 the second step gives 1 -
        // 161803397 = -161803396, which becomes 1985680251.
        if (mk < 0) mk = Wrap(static_cast<int64_t>(mk) + MBIG);
        mj = table[j];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            // The partner index runs 32..55 for i = 1..24 and then 1..31. From i = 25 on it reads
            // entries already changed in this pass, so the loop must run in place and in ascending
            // order.
            table[i] = Wrap(static_cast<int64_t>(table[i]) - table[1 + (i + 30) % 55]);
            if (table[i] < 0) table[i] = Wrap(static_cast<int64_t>(table[i]) + MBIG);
        }
    }
    // The first draw: p and q step from 0 and 21 to 1 and 22.
    const int p = 1;
    const int q = 22;
    int32_t r = Wrap(static_cast<int64_t>(table[p]) - table[q]);
    // MBIG itself would scale to 1.0; stepping down keeps the result below 1.
    if (r == MBIG) --r;
    if (r < 0) r = Wrap(static_cast<int64_t>(r) + MBIG);
    return r * (1.0 / MBIG);
}

bool FishCatchSimulation::IsBurstFish(int idFish) {
    // The single-precision 0.05, compared in double precision.
    return BurstDraw(idFish) < static_cast<double>(0.05f);
}

namespace {

// CalculateVelocity with the fish's burst already drawn: the draw depends on the id alone.
float Velocity(float velocity, float ropeLength, float playerBaseForce, float weight, TypeFish typeFish,
               int idFish, bool burst, float deltaTime) {
    // t is the rope's position between MIN_ROPE and 3 units above it: 0 at 0.7 or shorter, 0.5 at
    // 2.2, 1 at 3.7 or longer.
    float t = std::clamp(ropeLength - FishCatchSimulation::MIN_ROPE, 0.0f, 3.0f) / 3.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    float b;
    // b scales the weight part of the fish's pull by tier. A tier value outside the listed ones is
    // treated like Ten.
    switch (typeFish) {
        case TypeFish::Ten:
            b = 0.8f;
            break;
        case TypeFish::OneHundred:
            b = 1.2f;
            break;
        case TypeFish::OneThousand:
            b = 1.5f;
            break;
        case TypeFish::TenThousand:
            b = 2.0f;
            break;
        case TypeFish::OneHundredThousand:
            b = 3.0f;
            break;
        default:
            b = 0.8f;
            break;
    }
    // k rises from 0.8 at t = 0 to 1.4 at t = 1, so the fish pulls harder on a long rope.
    const float k = 1.4f + (0.8f - 1.4f) * (1.0f - t);
    const float pull = k * (0.14f + 0.015f * static_cast<float>(idFish) + 0.002f * weight * b);
    // The player's force is scaled by t and has no effect at the shortest length. With t = 1, id
    // 0, tier Ten, weight 100 and force 100, pull is 1.4 * (0.14 + 0.16) = 0.42 and net is (0.42 -
    // 1.5) / 2 = -0.54: the rope comes in.
    const float net = (pull - 0.015f * t * playerBaseForce) / (1.0f + 0.01f * weight);
    // The burst share is added after the division by weight, so a heavy fish gets it undamped.
    const float a = burst ? net + 0.15f * pull : net;
    return velocity + 2.0f * a * deltaTime;
}

}  // namespace

float FishCatchSimulation::CalculateVelocity(float velocity, float ropeLength, float /*minRope*/,
                                             float /*maxRope*/, float playerBaseForce, float weight,
                                             TypeFish typeFish, int idFish, float deltaTime) {
    return Velocity(velocity, ropeLength, playerBaseForce, weight, typeFish, idFish, IsBurstFish(idFish),
                    deltaTime);
}

FishCatchSimulation::SimResult FishCatchSimulation::Simulate(float totalTraction, float startRope,
                                                             float minRope, float maxRope,
                                                             const DataFishConfig& fish, float simTime,
                                                             float dt) {
    SimResult result;
    result.rope = startRope;
    const float steps = std::ceil(simTime / dt);
    // Written as a negation so that NaN, as from 0 / 0, is caught along with zero and negative
    // counts. Nothing is simulated then: the fish counts as catchable with the rope at startRope.
    if (!(steps >= 1.0f)) {
        result.catchable = true;
        return result;
    }
    // More steps than an int holds cannot be meant; the cap keeps the loop finite.
    const int count = steps >= 2147483520.0f ? 2147483520 : static_cast<int>(steps);
    (void)minRope;  // the shortest length is always MIN_ROPE
    // The burst generator (56 entries) runs once per record, not once per step.
    const bool burst = IsBurstFish(fish.idFish);
    for (int i = 0; i < count; ++i) {
        // The speed is computed from the rope length before this step, and the new speed then
        // moves the rope. Swapping the two lines changes the results.
        result.speed = Velocity(result.speed, result.rope, totalTraction, fish.pounds, fish.typeFish,
                                fish.idFish, burst, dt);
        result.rope = result.rope + result.speed * dt;
        result.steps = i + 1;
        // Leaves `catchable` at its initial false. The test follows the step, so a rope that
        // starts at maxRope still gets one step to shorten.
        if (result.rope >= maxRope) return result;
    }
    // A speed of exactly 0 counts as caught.
    result.catchable = result.speed <= 0.0f;
    return result;
}

bool FishCatchSimulation::CanCatchFishBySim(float totalTraction, float startRope, float minRope,
                                            float maxRope, const DataFishConfig& fish, float simTime,
                                            float dt) {
    return Simulate(totalTraction, startRope, minRope, maxRope, fish, simTime, dt).catchable;
}

std::vector<int> FishCatchSimulation::GetCatchableFishIds(float tractionTotal, float startRope, float minRope,
                                                          float maxRope,
                                                          const std::vector<const DataFishConfig*>& allFish) {
    std::vector<int> ids;
    ids.reserve(allFish.size());
    for (const DataFishConfig* fish : allFish) {
        // Null entries are skipped. 20 seconds at 0.02 make up to 1000 steps per fish, fewer when
        // the line breaks.
        if (fish && CanCatchFishBySim(tractionTotal, startRope, minRope, maxRope, *fish, 20.0f, 0.02f))
            ids.push_back(fish->idFish);
    }
    return ids;
}

std::vector<TypeFish> FishCatchSimulation::TiersOfMap(int mapId) {
    switch (mapId) {
        case 0:
            return {TypeFish::Ten, TypeFish::OneHundred, TypeFish::OneThousand};
        case 1:
            return {TypeFish::OneHundred, TypeFish::OneThousand, TypeFish::TenThousand};
        case 2:
        case 3:
            return {TypeFish::OneThousand, TypeFish::TenThousand, TypeFish::OneHundredThousand};
        case 4:
        case 5:
            return {TypeFish::TenThousand, TypeFish::OneHundredThousand};
        // Any other map id, negative ones included, gets these two tiers.
        default:
            return {TypeFish::Ten, TypeFish::OneHundred};
    }
}
