#pragma once
// A rectangle collider, `size` wide and high, centred on the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    std::vector<float> ShapeParams() const override { return {size.x, size.y}; }
    b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& base, Vector2 scale) override;
};

}  // namespace engine
