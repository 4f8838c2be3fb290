#pragma once
// A shape of its object in the 2D physics world: on the object's Rigidbody2D when it has one, else on a
// static body of its own that follows the transform. A trigger (sensor) reports overlaps and pushes
// nothing. The shape is made when the collider is enabled and removed when it is disabled or destroyed.
// Sizes are in the object's own units, scaled by the transform's lossy scale. A change of the fields or of
// the scale shows from the next step on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    // Design time; read when the shape is made.
    bool isTrigger = false;
    Vector2 offset;

    Rigidbody2D* AttachedRigidbody() const;

    // Engine internals.
    b2Fixture* Fixture() const { return fixture_; }
    void BeforeStep();
    // Makes the shape again (after a change of the design-time fields, or of the rigidbody, while enabled).
    void Rebuild();
    // Takes the shape out of the world (its rigidbody is leaving).
    void Remove();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The subclass's shape fields, compared before each step: a change makes the shape again.
    virtual std::vector<float> ShapeParams() const = 0;
    // Adds the shape to `body` with the settings of `base`, in the body's frame, `scale` being the
    // transform's lossy scale.
    virtual b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& base, Vector2 scale) = 0;

private:
    void Create();

    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigidbody
    Vector3 lastPosition_;
    // What the shape was made from.
    bool builtTrigger_ = false;
    Vector2 builtOffset_;
    Vector3 builtScale_;
    std::vector<float> builtParams_;
};

}  // namespace engine
