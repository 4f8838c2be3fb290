/*
 * Keeps one static list of skeleton components and, from a hook in the world's animation phase,
 * advances them in registration order. UpdateAll first drops entries whose object no longer
 * exists, then walks a copy of the list, because the track callbacks run inside it and may
 * register or unregister components.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldHookOnce.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct Entry {
    ObjectId id;
    SkeletonPlayer* player;  // valid while id resolves
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

void EnsureHook() {
    static WorldHookOnce hook(WorldHook::Animation, [] { AnimationSystem::UpdateAll(Time::DeltaTime()); });
    hook.Ensure();
}

}  // namespace

void AnimationSystem::Register(Component* owner, SkeletonPlayer* player) {
    EnsureHook();
    auto& entries = Registry();
    ObjectId id = owner->GetId();
    // A second registration under the same id is ignored, so a component is not advanced twice in
    // a frame.
    if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; }))
        entries.push_back({id, player});
}

void AnimationSystem::Unregister(Component* owner) {
    ObjectId id = owner->GetId();
    std::erase_if(Registry(), [&](const Entry& e) { return e.id == id; });
}

void AnimationSystem::UpdateAll(float delta) {
    auto& entries = Registry();
    std::erase_if(entries, [](const Entry& e) { return Object::Resolve(e.id) == nullptr; });
    // Callbacks may enable or disable skeletons: walk a snapshot and resolve each afresh.
    const std::vector<Entry> snapshot = entries;
    for (const Entry& e : snapshot) {
        auto* owner = static_cast<Component*>(Object::Resolve(e.id));
        if (!owner || !owner->IsActiveAndEnabled()) continue;
        // Skips a component that an earlier callback in this pass unregistered. One registered
        // during the pass is absent from the snapshot and first advances in the next pass.
        if (std::none_of(Registry().begin(), Registry().end(), [&](const Entry& r) { return r.id == e.id; }))
            continue;
        // One skeleton's exception is logged here, so the rest still advance this frame.
        try {
            e.player->UpdateAnimation(delta);
        } catch (const std::exception& ex) {
            Log::Error("[Skeleton] Exception in the animation of " + owner->GetName() + ": " + ex.what());
        }
    }
}

}  // namespace engine
