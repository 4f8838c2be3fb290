#pragma once
// Earlier force formulas of the fight, kept beside the rope model; the fight does not use them.
class FishingForceFormula {
public:
    static float CalculatePlayerPullForce(float baseForce, float minRope, float ropeLength,
                                          float /*maxRope*/) {
        return (ropeLength - minRope) / 10.0f * baseForce;
    }
    static float CalculateFishResistance(float hp, float maxHp, float mass) {
        return (hp / maxHp + 0.5f) * mass;
    }
};
