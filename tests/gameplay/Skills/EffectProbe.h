#pragma once
// Reads a particle effect without its header: it cannot share a source file with the skeleton's.
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace skills_test {

bool EffectActive(const engine::Ref<engine::ParticleSystem>& effect);
bool EffectPlaying(const engine::Ref<engine::ParticleSystem>& effect);
engine::Transform* EffectParent(const engine::Ref<engine::ParticleSystem>& effect);

}  // namespace skills_test
