/*
 * Builds the rope's object as a template: a two-point line on the root, a bobber and a one-shot
 * splash as children, then the view and the Rope component on the root. Line, bobber and splash
 * all start hidden, so nothing is drawn until RopeVeiw starts a cast. The HUD panel and the rod
 * tip stay unset here and have to be supplied to the Rope afterwards.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "gameplay/Rope/Rope.h"
#include "gameplay/Rope/RopeVeiw.h"

namespace {
// Over the water and the fish, under the character's own parts.
constexpr int kLineOrder = 30;
constexpr int kSplashOrder = 31;
// Highest of the three (30, 31, 32), so the bobber stays visible over the end of the line it flies
// with.
constexpr int kPhaoOrder = 32;
constexpr engine::Color kLineColor{0.96f, 0.96f, 0.92f, 0.95f};
}  // namespace

engine::TemplatePtr Rope::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>("Rope", [](GameObject& root) {
        auto* line = root.AddComponent<LineRenderer>();
        line->SetPositionCount(2);
        line->SetColor(kLineColor);
        line->sortingOrder = kLineOrder;
        line->SetEnabled(false);

        GameObject* phao = GameObject::Create("Phao", root.GetTransform());
        auto* bobber = phao->AddComponent<SpriteRenderer>();
        bobber->sprite = Sprites::Get("world/bobber");
        bobber->sortingOrder = kPhaoOrder;
        phao->SetActive(false);

        // A short upward burst of droplets that fall back.
        GameObject* splashObject = GameObject::Create("WaterSplash", root.GetTransform());
        auto* splash = splashObject->AddComponent<ParticleSystem>();
        // ShowSplash activates the object and then calls Play; the system must not also start from
        // the activation.
        splash->playOnAwake = false;
        splash->looping = false;
        splash->duration = 0.6f;
        // All 18 droplets leave at time 0, and the longest of them lives exactly the 0.6 s
        // duration.
        splash->bursts = {{0, 18}};
        splash->startLifetime = {0.35f, 0.6f};
        splash->startSpeed = {1.5f, 3.0f};
        splash->startSize = {0.12f, 0.22f};
        splash->spreadAngle = 40;
        splash->shapeRadius = 0.1f;
        splash->gravityModifier = 0.8f;
        splash->sizeOverLifetime = {1, 0.4f};
        splash->colorOverLifetime = {{0, Color::White()}, {1, Color{1, 1, 1, 0}}};
        splash->sprite = Sprites::Get("world/water_splash");
        splash->sortingOrder = kSplashOrder;
        splashObject->SetActive(false);

        auto* view = root.AddComponent<RopeVeiw>();
        view->lineRenderer = line;
        view->objPhao = phao;
        view->particleSystemWater = splash;

        auto* rope = root.AddComponent<Rope>();
        rope->ropeVeiw = view;
    });
}
