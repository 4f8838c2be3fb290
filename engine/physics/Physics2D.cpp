/*
 * Owns the Box2D world that belongs to the current World and runs its steps. State finds or makes
 * the shared PhysicsState, which holds the Box2D world, the contact queue and the registry of
 * bodies and colliders. Step lets bodies and colliders push their changes in, simulates, lets
 * bodies write their poses back, and last hands the queued contacts to the handlers through
 * Deliver. Handlers thus run while the Box2D world is unlocked, when bodies and shapes can be
 * created and destroyed.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/IContactHandler2D.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Holds Refs instead of plain pointers because a collider can be destroyed between the queueing of
// a contact and its delivery.
struct ContactEvent {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool begin = false;
    bool trigger = false;
};

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Box2D calls this while its world is locked: the contacts are only queued here.
class ContactQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Push(contact, true); }
    void EndContact(b2Contact* contact) override { Push(contact, false); }
    std::vector<ContactEvent> events;

private:
    void Push(b2Contact* contact, bool begin) {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        // One sensor is enough to make the pair a trigger contact; both sides then get the trigger
        // calls.
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        events.push_back({a, b, begin, trigger});
    }
};

struct PhysicsState {
    World* world = nullptr;
    b2World box{b2Vec2(0, 0)};
    ContactQueue contacts;
    PhysicsRegistry registry;
};

// Weak, so that this static does not keep a Box2D world alive after the World whose hook owns it.
std::weak_ptr<PhysicsState>& CurrentState() {
    static std::weak_ptr<PhysicsState> current;
    return current;
}

PhysicsState* State(bool create) {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    // A state made for a different World does not count, even if it is still alive.
    if (auto state = CurrentState().lock(); state && state->world == world) return state.get();
    if (!create) return nullptr;
    // The hook owns the state, so the Box2D world dies with its World.
    auto state = std::make_shared<PhysicsState>();
    state->world = world;
    state->box.SetContactListener(&state->contacts);
    world->AddHook(WorldHook::PhysicsStep, [state] { Physics2D::Step(Time::FixedDeltaTime()); });
    CurrentState() = state;
    return state.get();
}

void Deliver(Collider2D* self, Collider2D* other, const ContactEvent& event) {
    GameObject* object = self->GetGameObject();
    if (!object) return;
    // A snapshot of the handlers: a handler may add or destroy components.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->Components())
        if (dynamic_cast<IContactHandler2D*>(component.get()) && component->IsActiveAndEnabled())
            handlers.emplace_back(component.get());
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();
        // A handler earlier in the snapshot may have destroyed this component.
        if (!component || !other->GetGameObject()) continue;
        auto* handler = dynamic_cast<IContactHandler2D*>(component);
        // A std::exception ends only the handler that threw it; the remaining handlers still get
        // the event.
        try {
            if (event.trigger)
                event.begin ? handler->OnTriggerEnter2D(other) : handler->OnTriggerExit2D(other);
            else
                event.begin ? handler->OnCollisionEnter2D(other) : handler->OnCollisionExit2D(other);
        } catch (const std::exception& e) {
            Log::Error(std::string("Physics2D: a contact handler of ") + object->GetName() +
                       " threw: " + e.what());
        }
    }
}

}  // namespace

PhysicsRegistry* PhysicsRegistry::Current(bool create) {
    PhysicsState* state = State(create);
    return state ? &state->registry : nullptr;
}

Vector2 Physics2D::Gravity() {
    const b2Vec2 g = BoxWorld().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 gravity) {
    BoxWorld().SetGravity(b2Vec2(gravity.x, gravity.y));
}

b2World& Physics2D::BoxWorld() {
    PhysicsState* state = State(true);
    if (!state) throw std::logic_error("Physics2D: no World exists");
    return state->box;
}

void Physics2D::Step(float dt) {
    PhysicsState* state = State(false);
    // With a zero or negative dt nothing is simulated or delivered, and contacts already queued
    // wait for the next real step.
    if (!state || dt <= 0) return;
    // This must come before the simulation: AfterStep overwrites the transforms, so a move made by
    // hand and not yet passed to Box2D would be lost.
    for (Rigidbody2D* body : state->registry.Bodies()) body->BeforeStep();
    for (Collider2D* collider : state->registry.Colliders()) collider->BeforeStep();
    // Box2D runs 8 velocity and 3 position iterations; more of them cost time and make contacts
    // stiffer.
    state->box.Step(dt, 8, 3);
    for (Rigidbody2D* body : state->registry.Bodies()) body->AfterStep();

    // Contacts queued during the step, and any that shapes removed since the last one ended.
    std::vector<ContactEvent> events;
    // The swap leaves the queue empty, so contacts ended by a handler that removes a shape are
    // queued for the next step and do not disturb the loop below.
    events.swap(state->contacts.events);
    for (const ContactEvent& event : events) {
        Collider2D* a = event.a.Get();
        Collider2D* b = event.b.Get();
        if (!a || !b) continue;
        Deliver(a, b, event);
        // Fetched again because the handlers on the first side may have destroyed either collider.
        a = event.a.Get();
        b = event.b.Get();
        if (a && b) Deliver(b, a, event);
    }
}

}  // namespace engine
