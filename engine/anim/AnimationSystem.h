#pragma once
// Runs the frame's skeletal animation phase: every registered skeleton component that is active and
// enabled advances, in the order the components were enabled. Components register when enabled and
// leave when disabled; the phase's hook is added to the current World on the first registration.
#include "engine/core/Object.h"

namespace engine {

class Component;
class SkeletonPlayer;

class AnimationSystem {
public:
    static void Register(Component* owner, SkeletonPlayer* player);
    static void Unregister(Component* owner);
    // Advances every registered skeleton by `delta` seconds of scaled time (the hook passes the frame's).
    static void UpdateAll(float delta);
};

}  // namespace engine
