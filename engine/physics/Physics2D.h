#pragma once
// The 2D physics world of the current World: a Box2D world (units are world units, no gravity by default)
// stepped once in each fixed step, after FixedUpdate. Around the step it moves bodies whose transforms were
// moved by hand, writes the simulated poses back to the transforms, and then delivers the contacts that
// began or ended, queued while Box2D was locked, to the IContactHandler2D components of both objects. The
// world and its hook are made on first use and die with their World.
#include "engine/core/Math.h"

class b2World;

namespace engine {

class Physics2D {
public:
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    // The Box2D world of the current World, made on first use. Engine internals (bodies and colliders).
    static b2World& BoxWorld();
    // Steps the current World's physics by `dt` seconds. The fixed-step hook calls it.
    static void Step(float dt);
};

}  // namespace engine
