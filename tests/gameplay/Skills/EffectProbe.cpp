/*
 * Each query checks Get() before using the effect, so an empty reference yields false or a null
 * parent.
 */
#include "EffectProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace skills_test {

bool EffectActive(const engine::Ref<engine::ParticleSystem>& effect) {
    // Tests the object's own flag only; an active effect may have stopped, which EffectPlaying
    // tells.
    return effect.Get() && effect->GetGameObject()->ActiveSelf();
}

bool EffectPlaying(const engine::Ref<engine::ParticleSystem>& effect) {
    return effect.Get() && effect->IsPlaying();
}

engine::Transform* EffectParent(const engine::Ref<engine::ParticleSystem>& effect) {
    return effect.Get() ? effect->GetTransform()->GetParent() : nullptr;
}

}  // namespace skills_test
