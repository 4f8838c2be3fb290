/*
 * Keeps bodies and colliders as object ids in joining order and resolves them to pointers on each
 * request, so an id that no longer resolves is skipped.
 */
#include "engine/physics/PhysicsRegistry.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Adding a member twice keeps its first place and a single entry, so it is not stepped twice.
void AddId(std::vector<ObjectId>& ids, ObjectId id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// The cast to T relies on each id list being filled solely through the Add overload for its own
// type.
template <typename T>
std::vector<T*> Live(const std::vector<ObjectId>& ids) {
    std::vector<T*> out;
    for (ObjectId id : ids)
        if (Object* object = Object::Resolve(id)) out.push_back(static_cast<T*>(object));
    return out;
}

}  // namespace

void PhysicsRegistry::Add(Rigidbody2D* body) {
    AddId(bodies_, body->GetId());
}
void PhysicsRegistry::Remove(Rigidbody2D* body) {
    std::erase(bodies_, body->GetId());
}
void PhysicsRegistry::Add(Collider2D* collider) {
    AddId(colliders_, collider->GetId());
}
void PhysicsRegistry::Remove(Collider2D* collider) {
    std::erase(colliders_, collider->GetId());
}
std::vector<Rigidbody2D*> PhysicsRegistry::Bodies() const {
    return Live<Rigidbody2D>(bodies_);
}
std::vector<Collider2D*> PhysicsRegistry::Colliders() const {
    return Live<Collider2D>(colliders_);
}

}  // namespace engine
