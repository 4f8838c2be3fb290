/*
 * Runs the lifecycle hooks behind flags, so repeated requests do not repeat a hook. awoken_ and
 * destroyed_ are set once, while live_ follows each enable and disable. During world construction
 * RunAwake and RunEnable change no flag and pass the component to DeferActivation instead.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    routineToken_.Cancel();
    if (World* world = World::TryCurrent()) world->UnregisterComponent(this);
}

Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

const std::string& Component::GetName() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->GetName() : empty;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; GameObject::PropagateActivation reads it on
    // activation.
    if (destroying_ || !gameObject_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::RunAwake() {
    if (awoken_ || destroyed_) return;
    if (World* world = World::TryCurrent(); world && world->IsConstructing()) {
        world->DeferActivation(this);
        return;
    }
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (live_ || !awoken_ || !enabled_ || destroyed_) return;
    if (World* world = World::TryCurrent(); world && world->IsConstructing()) {
        world->DeferActivation(this);
        return;
    }
    live_ = true;
    // Disabling cancelled the previous token, so a re-enabled component needs a fresh one before
    // OnEnable can start routines.
    if (routineToken_.IsCancelled()) routineToken_ = CancelToken();
    OnEnable();
}

void Component::RunDisable() {
    if (!live_) return;
    // Cleared before the hook, so disabling again from inside OnDisable does nothing.
    live_ = false;
    routineToken_.Cancel();
    OnDisable();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    RunDisable();
    destroyed_ = true;
    routineToken_.Cancel();
    // A component that never awoke gets no OnDestroy.
    if (awoken_) OnDestroy();
}

}  // namespace engine
