/*
 * Ties one Box2D fixture to the life of a component. Create picks the body, records in the built
 * fields what the shape is made from, and registers the collider; Remove undoes this and may be
 * called repeatedly. Ahead of a step, BeforeStep compares the current values with the recorded
 * ones, remakes the shape when they differ, and moves the collider's own static body after its
 * transform.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}  // namespace

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    Rigidbody2D* body = GetComponent<Rigidbody2D>();
    return body && body->IsEnabled() && body->GetGameObject()->ActiveInHierarchy() ? body : nullptr;
}

void Collider2D::OnEnable() {
    Create();
}

void Collider2D::OnDisable() {
    Remove();
}

void Collider2D::OnDestroy() {
    Remove();
}

void Collider2D::Rebuild() {
    Remove();
    if (IsEnabled() && !IsDestroying() && GetGameObject()->ActiveInHierarchy()) Create();
}

void Collider2D::Create() {
    if (fixture_) return;
    Transform* transform = GetTransform();
    b2Body* body = nullptr;
    if (Rigidbody2D* rigidbody = AttachedRigidbody()) body = rigidbody->EnsureBody();
    // EnsureBody may have made this collider's shape already.
    if (fixture_) return;
    if (!body) {
        lastPosition_ = transform->Position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(lastPosition_.x, lastPosition_.y);
        def.angle = transform->EulerZ() * kDegToRad;
        ownBody_ = Physics2D::BoxWorld().CreateBody(&def);
        body = ownBody_;
    }
    b2FixtureDef def;
    def.isSensor = isTrigger;
    // Box2D takes a dynamic body's mass from area times density, so a 2 by 3 box weighs 6.
    def.density = 1;
    def.friction = 0;
    // ColliderOf in the physics step casts this back, so it must be stored as a Collider2D
    // pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    const Vector3 scale = transform->LossyScale();
    builtTrigger_ = isTrigger;
    builtOffset_ = offset;
    builtScale_ = scale;
    builtParams_ = ShapeParams();
    fixture_ = CreateFixture(*body, def, {std::fabs(scale.x), std::fabs(scale.y)});
    if (PhysicsRegistry* registry = PhysicsRegistry::Current(true)) registry->Add(this);
}

void Collider2D::Remove() {
    if (PhysicsRegistry* registry = PhysicsRegistry::Current(false)) registry->Remove(this);
    if (!fixture_ && !ownBody_) return;
    b2World& world = Physics2D::BoxWorld();
    if (ownBody_) {
        // The body takes its fixture with it; Box2D reports the ended contacts at once.
        b2Body* body = ownBody_;
        // Both fields are cleared before the destroy call, which frees the fixture too, so neither
        // is left dangling.
        ownBody_ = nullptr;
        fixture_ = nullptr;
        world.DestroyBody(body);
        return;
    }
    // A fixture on a rigidbody's body goes alone; the body and its other shapes stay.
    b2Fixture* fixture = fixture_;
    fixture_ = nullptr;
    fixture->GetBody()->DestroyFixture(fixture);
}

void Collider2D::BeforeStep() {
    if (fixture_ && (builtTrigger_ != isTrigger || !(builtOffset_ == offset) ||
                     !(builtScale_ == GetTransform()->LossyScale()) || builtParams_ != ShapeParams())) {
        Rebuild();
        // Rebuild removes the shape first and makes no new one while the collider is disabled or
        // inactive.
        if (!fixture_) return;
    }
    if (!ownBody_) return;
    const Vector3 position = GetTransform()->Position();
    if (position == lastPosition_) return;
    lastPosition_ = position;
    ownBody_->SetTransform(b2Vec2(position.x, position.y), GetTransform()->EulerZ() * kDegToRad);
}

}  // namespace engine
