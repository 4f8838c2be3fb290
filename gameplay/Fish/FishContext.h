#pragma once
// The state that a fish's actions share: its record, the one-dimensional rope model (length and speed, in
// rope units; a positive speed pays the rope out) and the forces acting on it.
#include "data/Fish/DataFishConfig.h"
#include "data/Map/TypeDirectionMap.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

struct FishContext {
    DataFishConfig data;
    float minRope = 0;     // shortest rope
    float maxRope = 0;     // the rod's line length; a longer rope breaks
    double hp = 0;         // starts at the record's maxHp
    float ropeLength = 0;  // starts at minRope
    float velocity = 0;
    bool isPulling = false;  // the player holds the fishing button
    bool isSkillForcing = false;
    float forceSkill = 0;                   // a skill's extra pull
    float playerBaseForce = 0;              // the character's pull, fixed at spawn
    engine::Ref<engine::Transform> visual;  // the fish's own transform
    engine::Vector3 posRootWater;           // where the line enters the water
    engine::Vector3 posHeadRod;             // the rod tip
    TypeDirectionMap typeDirectionMap = TypeDirectionMap::LeftWater;

    float DeltaTime() const { return engine::Time::DeltaTime(); }
};
