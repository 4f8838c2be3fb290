#pragma once
// A circle collider of `radius`, centred on the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    std::vector<float> ShapeParams() const override { return {radius}; }
    b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& base, Vector2 scale) override;
};

}  // namespace engine
