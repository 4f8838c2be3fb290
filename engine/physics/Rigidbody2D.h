#pragma once
// A body in the 2D physics world for its GameObject. The transform follows the body after every step; a
// transform moved by hand between steps moves the body there (a teleport). Colliders on the same object
// are its shapes. A dynamic body that is disabled or destroyed leaves the world, ending its contacts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    // Design time; a change shows from the next step on.
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool freezeRotation = false;

    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);

    // Engine internals.
    b2Body* Body() const { return body_; }
    // The body, made first when the component is live but has none yet.
    b2Body* EnsureBody();
    void BeforeStep();
    void AfterStep();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DestroyBody();

    b2Body* body_ = nullptr;
    float gravityScale_ = 1;
    Vector2 velocity_;      // kept while there is no body
    Vector3 lastPosition_;  // where the last step left the transform
    float lastEulerZ_ = 0;
};

}  // namespace engine
