#pragma once
// The fight itself: each frame the rope speed follows the fish's pull against the player's, the rope
// grows or shrinks by it (never below the shortest length, where it cannot be reeled in), the fish is
// placed out over the water by the rope's length, and a rope longer than the line breaks it. The fish
// wobbles while it fights.
#include "data/Fish/TypeFish.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/Fish/FishActionBase.h"

class FishMoveAction : public FishActionBase {
public:
    static constexpr float WOBBLE_ANGLE = 10;        // degrees either side
    static constexpr float WOBBLE_STEP_TIME = 0.1f;  // seconds per side
    static constexpr double SKILL_CHANCE = 0.001;

    FishMoveAction(Common::FSM::FSMState* _owner, FishBase* _fishBase, FishContext* _ctx, bool _allowSkill)
        : FishActionBase(_owner, _fishBase, _ctx), allowSkill(_allowSkill) {}

    bool allowSkill = false;
    engine::TweenHandle seq;  // the wobble

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void ClampRope();
    void UpdateVisual();
    // Rope units per world unit along x, and world units per rope unit; 0 when the rod tip stands right
    // above the water point.
    float GetKDistance() const;
    float GetHDistance() const;

    // The rope speed after one frame; see FishCatchSimulation::CalculateVelocity.
    static float CalculateVelocity(float velocity, float ropeLength, float minRope, float maxRope,
                                   float playerBaseForce, float weight, TypeFish typeFish, int idFish,
                                   float deltaTime);

private:
    // The world distance along x between the rod tip and the water point, in rope geometry.
    float RopeSpan() const;
    // +1 with the water on the right, -1 on the left.
    float Side() const;
};
