/*
 * Drives a block's sprite, its two overlays and its clear effect through refs that may be empty,
 * in which case the call does nothing. Awake finds the main renderer, and OnEnable resets alphas,
 * overlays and particles. Sprite and sorting order are not part of that reset, so a reused block
 * keeps its old ones until SetColor and SetOrderLayer are called.
 */
#include "puzzle/Block/BlockView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
void SetRendererAlpha(engine::SpriteRenderer* renderer, float a) {
    if (renderer) renderer->color.a = engine::Clamp01(a);
}
void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}
}  // namespace

void BlockView::Awake() {
    sr = GetComponent<engine::SpriteRenderer>();
}

void BlockView::OnEnable() {
    // A fade begun for this copy's last use must not reach its new one.
    engine::Tweens::KillAll(this);
    SetAlpha(1);
    if (engine::ParticleSystem* particles = particleSystemClear.Get()) {
        particles->GetGameObject()->SetActive(false);
        // Drops particles left from an earlier burst, so they do not reappear when PlayVfxClear
        // activates the object again.
        particles->Clear();
    }
    SetAlphaShine(1);
    SetAlphaBrick(1);
    ActiveShine(false);
    ActiveBrick(false);
}

void BlockView::SetAlpha(float a) {
    SetRendererAlpha(sr.Get(), a);
}
void BlockView::SetAlphaShine(float a) {
    SetRendererAlpha(srShine.Get(), a);
}
void BlockView::SetAlphaBrick(float a) {
    SetRendererAlpha(srBrick.Get(), a);
}
void BlockView::ActiveShine(bool isTrue) {
    SetObjectActive(srShine.Get(), isTrue);
}
void BlockView::ActiveBrick(bool isTrue) {
    SetObjectActive(srBrick.Get(), isTrue);
}

// The overlay's active flag is the brick state itself, so re-enabling the block also ends it.
bool BlockView::CheckIsBrick() const {
    engine::SpriteRenderer* brick = srBrick.Get();
    return brick && brick->GetGameObject()->ActiveSelf();
}

// A value outside the enum gives null, and SetColor then leaves the block without a sprite.
const engine::Sprite* BlockView::ColorFor(BlockColor color) const {
    int index = static_cast<int>(color);
    if (index < 0 || index >= kBlockColorCount) return nullptr;
    return spritesColors[static_cast<size_t>(index)];
}

void BlockView::SetColor(BlockColor color) {
    if (engine::SpriteRenderer* renderer = sr.Get()) renderer->sprite = ColorFor(color);
}

// At order 5 both overlays sort at 6, so a block meant to cover this one entirely needs at least
// 7.
void BlockView::SetOrderLayer(int order) {
    if (engine::SpriteRenderer* renderer = sr.Get()) renderer->sortingOrder = order;
    if (engine::SpriteRenderer* shine = srShine.Get()) shine->sortingOrder = order + 1;
    if (engine::SpriteRenderer* brick = srBrick.Get()) brick->sortingOrder = order + 1;
}

void BlockView::PlayVfxClear() {
    engine::ParticleSystem* particles = particleSystemClear.Get();
    if (!particles) return;
    // OnEnable leaves this object inactive, so it has to be switched on before Play.
    particles->GetGameObject()->SetActive(true);
    particles->Play();
}
