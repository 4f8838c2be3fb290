#pragma once
// The bodies and colliders of one physics world, walked around each step. Engine internals.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsRegistry {
public:
    // The current World's registry; made with its physics world when `create` is set, else null if none.
    static PhysicsRegistry* Current(bool create);

    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    // Live members, in the order they joined (a copy: a step may remove members).
    std::vector<Rigidbody2D*> Bodies() const;
    std::vector<Collider2D*> Colliders() const;

private:
    std::vector<ObjectId> bodies_;
    std::vector<ObjectId> colliders_;
};

}  // namespace engine
