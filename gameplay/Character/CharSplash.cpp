/*
 * Attaches a non-looping particle system to the given object and sets it up entirely in code,
 * handing the caller a reference to it.
 */
#include "gameplay/Character/CharSplash.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprites.h"

namespace {
constexpr int kEffectOrder = 45;
}  // namespace

engine::Ref<engine::ParticleSystem> AddCharSplash(engine::GameObject& object, int count, float speed,
                                                  bool playOnAwake) {
    auto* splash = object.AddComponent<engine::ParticleSystem>();
    splash->playOnAwake = playOnAwake;
    splash->looping = false;
    // The whole burst fires at time 0 and the longest lifetime is also 0.8 s, so the last droplets
    // die as the duration ends.
    splash->duration = 0.8f;
    splash->bursts = {{0, count}};
    splash->startLifetime = {0.4f, 0.8f};
    // A speed of 4 gives droplets between 2 and 4.
    splash->startSpeed = {speed * 0.5f, speed};
    splash->startSize = {0.15f, 0.3f};
    splash->spreadAngle = 50;
    splash->shapeRadius = 0.2f;
    splash->gravityModifier = 0.8f;
    splash->sizeOverLifetime = {1, 0.4f};
    splash->colorOverLifetime = {{0, engine::Color::White()}, {1, engine::Color{1, 1, 1, 0}}};
    splash->sprite = engine::Sprites::Get("world/water_splash");
    splash->sortingOrder = kEffectOrder;
    return splash;
}
