#pragma once
// The fight's rope model and the catchability simulation built on it. Pure functions of their
// arguments with no shared state, so the simulation can run on a worker thread over read-only records.
#include <vector>

#include "data/Fish/DataFishConfig.h"
#include "data/Fish/TypeFish.h"

class FishCatchSimulation {
public:
    // Shortest rope length, in rope units.
    static constexpr float MIN_ROPE = 0.7f;

    // The first value of the subtractive generator seeded with the fish id, in [0, 1). It depends on the
    // id alone: a fish bursts in every frame or never.
    static double BurstDraw(int idFish);
    static bool IsBurstFish(int idFish);

    // The rope speed after one frame. Positive pays the rope out (the fish gets away). minRope and maxRope
    // are taken but not used: the shortest length is always MIN_ROPE here.
    static float CalculateVelocity(float velocity, float ropeLength, float minRope, float maxRope,
                                   float playerBaseForce, float weight, TypeFish typeFish, int idFish,
                                   float deltaTime);

    struct SimResult {
        bool catchable = false;
        int steps = 0;  // steps run; the step that reached the line length when the line broke
        float rope = 0.0f;
        float speed = 0.0f;
    };
    // CanCatchFishBySim with the state it ended in.
    static SimResult Simulate(float totalTraction, float startRope, float minRope, float maxRope,
                              const DataFishConfig& fish, float simTime, float dt);

    // Pulls without pause for simTime seconds: catchable when the rope never reaches maxRope and is no
    // longer paying out at the end. Unlike the live fight, the rope is not clamped at its shortest length.
    static bool CanCatchFishBySim(float totalTraction, float startRope, float minRope, float maxRope,
                                  const DataFishConfig& fish, float simTime, float dt);

    // The ids of the records that CanCatchFishBySim(…, 20, 0.02) holds for, in record order.
    static std::vector<int> GetCatchableFishIds(float tractionTotal, float startRope, float minRope,
                                                float maxRope,
                                                const std::vector<const DataFishConfig*>& allFish);

    // The weight tiers whose fish the simulation considers on a map, in order.
    static std::vector<TypeFish> TiersOfMap(int mapId);
};
