#pragma once
// The one pooled sprite object of the puzzle: a coloured block with a shine and a brick overlay on
// objects of their own, and a particle burst for clears. Every hand-out from the pool (OnEnable) resets
// it to a plain opaque block with both overlays hidden.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/Block/BlockColor.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class BlockView : public engine::Component {
public:
    // Design time.
    std::array<const engine::Sprite*, kBlockColorCount> spritesColors{};  // indexed by BlockColor
    engine::Ref<engine::SpriteRenderer> srShine;
    engine::Ref<engine::SpriteRenderer> srBrick;
    engine::Ref<engine::ParticleSystem> particleSystemClear;

    // State.
    engine::Ref<engine::SpriteRenderer> sr;  // on this object, found on wake

    // Alphas are clamped to 0..1; the colour is kept.
    void SetAlpha(float a);
    void SetAlphaShine(float a);
    void SetAlphaBrick(float a);
    void ActiveShine(bool isTrue);
    void ActiveBrick(bool isTrue);
    bool CheckIsBrick() const;
    void SetColor(BlockColor color);
    const engine::Sprite* ColorFor(BlockColor color) const;
    // The block at `order`, its overlays at order + 1.
    void SetOrderLayer(int order);
    void PlayVfxClear();

protected:
    void Awake() override;
    void OnEnable() override;
};
