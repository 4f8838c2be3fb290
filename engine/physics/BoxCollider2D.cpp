/*
 * Turns the scaled size and offset into a Box2D polygon fixture on the given body.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

namespace engine {

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, const b2FixtureDef& base, Vector2 scale) {
    b2PolygonShape shape;
    // SetAsBox takes half extents: a size of 2 at scale 3 gives 3.
    shape.SetAsBox(size.x * scale.x * 0.5f, size.y * scale.y * 0.5f,
                   b2Vec2(offset.x * scale.x, offset.y * scale.y), 0);
    b2FixtureDef def = base;
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace engine
