/*
 * Turns the scaled radius and offset into a Box2D circle fixture.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, const b2FixtureDef& base, Vector2 scale) {
    b2CircleShape shape;
    // The shape stays round, so the larger axis counts: radius 0.5 at scale (2, 3) gives 1.5.
    shape.m_radius = radius * std::max(scale.x, scale.y);
    shape.m_p.Set(offset.x * scale.x, offset.y * scale.y);
    b2FixtureDef def = base;
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace engine
