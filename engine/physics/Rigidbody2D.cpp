/*
 * Keeps a Box2D body and a transform in step with each other. EnsureBody makes the body from the
 * transform and the stored settings and draws the object's colliders onto it; DestroyBody lets
 * them go again and saves the velocity for a later body. Around a simulation step, BeforeStep
 * passes changed settings and hand-made moves to Box2D, and AfterStep writes the result to the
 * transform. The last position and angle, shared by both, tell a hand-made move from a simulated
 * one.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRegistry.h"

namespace engine {

namespace {

// Transforms use degrees and Box2D radians: 90 degrees becomes about 1.571.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

b2BodyType BoxType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

Vector2 Rigidbody2D::Velocity() const {
    // With a body, Box2D holds the true value, since contacts and gravity change it; velocity_ is
    // then merely the last one set.
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

b2Body* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    Transform* transform = GetTransform();
    if (!transform) return nullptr;
    lastPosition_ = transform->Position();
    lastEulerZ_ = transform->EulerZ();
    b2BodyDef def;
    def.type = BoxType(bodyType);
    def.position.Set(lastPosition_.x, lastPosition_.y);
    def.angle = lastEulerZ_ * kDegToRad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation;
    // The body is kept awake even when it rests, so it goes on being simulated.
    def.allowSleep = false;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    // body_ is set before the colliders are rebuilt, because their Create calls EnsureBody again
    // and must get this same body back.
    body_ = Physics2D::BoxWorld().CreateBody(&def);
    if (PhysicsRegistry* registry = PhysicsRegistry::Current(true)) registry->Add(this);
    // Colliders made before this body stood on bodies of their own: they move onto this one.
    if (GameObject* object = GetGameObject())
        for (Collider2D* collider : object->GetComponents<Collider2D>())
            if (collider->Fixture() && collider->Fixture()->GetBody() != body_) collider->Rebuild();
    return body_;
}

void Rigidbody2D::OnEnable() {
    EnsureBody();
}

void Rigidbody2D::OnDisable() {
    DestroyBody();
}

void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    // Read while body_ is still set; EnsureBody gives this velocity to the next body.
    velocity_ = Velocity();
    b2Body* body = body_;
    body_ = nullptr;
    // The colliders drop their fixtures first. Destroying the body frees whatever is still
    // attached, which would leave their fixture pointers dangling.
    if (GameObject* object = GetGameObject())
        for (Collider2D* collider : object->GetComponents<Collider2D>())
            if (collider->Fixture() && collider->Fixture()->GetBody() == body) collider->Remove();
    if (PhysicsRegistry* registry = PhysicsRegistry::Current(false)) registry->Remove(this);
    Physics2D::BoxWorld().DestroyBody(body);
    // Enabled colliders stay in the world on static bodies of their own.
    if (GameObject* object = GetGameObject())
        for (Collider2D* collider : object->GetComponents<Collider2D>())
            if (collider->IsEnabled() && !collider->IsDestroying() && !IsDestroying()) collider->Rebuild();
}

void Rigidbody2D::BeforeStep() {
    if (!body_) return;
    if (body_->GetType() != BoxType(bodyType)) body_->SetType(BoxType(bodyType));
    if (body_->IsFixedRotation() != freezeRotation) body_->SetFixedRotation(freezeRotation);
    Transform* transform = GetTransform();
    const Vector3 position = transform->Position();
    const float eulerZ = transform->EulerZ();
    // An exact comparison is enough, because AfterStep stores the very values it reads back from
    // the transform. SetTransform leaves the velocity as it is.
    if (!(position == lastPosition_) || eulerZ != lastEulerZ_) {
        body_->SetTransform(b2Vec2(position.x, position.y), eulerZ * kDegToRad);
        lastPosition_ = position;
        lastEulerZ_ = eulerZ;
    }
}

void Rigidbody2D::AfterStep() {
    if (!body_ || bodyType == RigidbodyType2D::Static) return;
    Transform* transform = GetTransform();
    const b2Vec2 p = body_->GetPosition();
    // Starts from the current position so that z, which the 2D simulation does not know, is kept.
    Vector3 position = transform->Position();
    position.x = p.x;
    position.y = p.y;
    transform->SetPosition(position);
    if (!freezeRotation) transform->SetEulerZ(body_->GetAngle() / kDegToRad);
    // Read back from the transform and not taken from Box2D: any rounding in the transform would
    // otherwise look like a hand-made move before the next step.
    lastPosition_ = transform->Position();
    lastEulerZ_ = transform->EulerZ();
}

}  // namespace engine
