#pragma once
// The character's water splashes, built apart from its skeleton: the particle and skeleton headers cannot
// share a source file (each declares its own engine::ColorKey).
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// A one-shot burst of `count` droplets at up to `speed` units per second, drawn over the character.
engine::Ref<engine::ParticleSystem> AddCharSplash(engine::GameObject& object, int count, float speed,
                                                  bool playOnAwake);
