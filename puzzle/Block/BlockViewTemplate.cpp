/*
 * Builds the pooled block as a small object tree in code. The build function gives the root its
 * base sprite, hangs two overlay sprites and a particle burst beneath it, then adds BlockView and
 * fills in its references. The view comes last because it points at objects made in the earlier
 * steps.
 */
#include "puzzle/Block/BlockViewTemplate.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "puzzle/Block/BlockView.h"

namespace {
// In BlockColor order.
constexpr std::array<const char*, kBlockColorCount> kColorSprites = {
    "puzzle/block_blue",   "puzzle/block_cyan",   "puzzle/block_gray", "puzzle/block_green",
    "puzzle/block_orange", "puzzle/block_purple", "puzzle/block_red",  "puzzle/block_yellow"};

// Returns the renderer rather than the child object, because that is what the view keeps a
// reference to.
engine::SpriteRenderer* Overlay(engine::GameObject& root, const char* name, const char* sprite) {
    engine::GameObject* object = engine::GameObject::Create(name, root.GetTransform());
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Get(sprite);
    return renderer;
}

void BuildBlockView(engine::GameObject& root) {
    auto* block = root.AddComponent<engine::SpriteRenderer>();
    // Only a starting sprite, the blue one; the view receives the whole table below.
    block->sprite = engine::Sprites::Get(kColorSprites[0]);
    engine::SpriteRenderer* shine = Overlay(root, "Shine", "puzzle/block_shine");
    engine::SpriteRenderer* brick = Overlay(root, "Brick", "puzzle/block_brick");

    engine::GameObject* vfx = engine::GameObject::Create("VfxClear", root.GetTransform());
    auto* particles = vfx->AddComponent<engine::ParticleSystem>();
    // The burst has to wait until it is played; otherwise it would start by itself.
    particles->playOnAwake = false;
    particles->duration = 0.6f;
    particles->startLifetime = {0.35f, 0.6f};
    particles->startSpeed = {1.5f, 3.5f};
    particles->startSize = {0.12f, 0.24f};
    particles->spreadAngle = 180;
    particles->shapeRadius = 0.3f;
    particles->gravityModifier = 0.3f;
    particles->bursts = {{0, 8}};
    particles->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    particles->sizeOverLifetime = {1, 0.3f};
    particles->sortingOrder = 2;

    auto* view = root.AddComponent<BlockView>();
    // The index doubles as the BlockColor value, so reordering the enum without the sprite table
    // would show blocks in the wrong colour.
    for (size_t i = 0; i < kColorSprites.size(); ++i)
        view->spritesColors[i] = engine::Sprites::Get(kColorSprites[i]);
    view->srShine = shine;
    view->srBrick = brick;
    view->particleSystemClear = particles;
}
}  // namespace

engine::TemplatePtr CreateBlockViewTemplate() {
    return std::make_shared<engine::Template>("BlockView", BuildBlockView);
}
