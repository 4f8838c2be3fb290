#pragma once
// Implemented by components that want to hear of their object's contacts. The physics step delivers them
// after the world has stepped, to every component of each side's object that implements this, in
// component order. `other` is the collider on the other side; it is alive during the call.
namespace engine {

class Collider2D;

class IContactHandler2D {
public:
    virtual ~IContactHandler2D() = default;
    // A trigger (sensor) collider and another collider began or stopped overlapping.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // Two solid colliders began or stopped touching.
    virtual void OnCollisionEnter2D(Collider2D* /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
