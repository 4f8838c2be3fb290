#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {

// One whole frame (World::Tick with its UI routing and render phases) of 200 world sprites and 50 UI
// elements (35 images, 15 labels), drawn by the headless display on SDL's software renderer at 540 x 960.
// The software renderer's cost is mostly fill: the counters report the draw calls and triangles.
void BM_RenderFrame200Sprites50Ui(benchmark::State& state) {
    engine::World world;
    auto display = engine::Display::Create(world, {.headless = true});
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();

    // A ground of 40 tiles (a 5 x 8 grid, a little wider than the view), and 160 fish, bobbers and
    // characters over it, some turned.
    for (int i = 0; i < 40; ++i) {
        auto* o = engine::GameObject::Create("Tile");
        o->GetTransform()->SetPosition({float(i % 5) * 2.5f - 5.0f, float(i / 5) * 2.5f - 8.75f, 0});
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprites::Get(i % 3 ? "world/water_tile" : "world/sand_tile");
        r->sortingOrder = -1;
    }
    const char* props[] = {"world/fish", "world/bobber", "world/character", "world/fish"};
    for (int i = 0; i < 160; ++i) {
        auto* o = engine::GameObject::Create("Prop");
        o->GetTransform()->SetPosition({float(i % 8) * 0.7f - 2.45f, float(i / 8) * 0.5f - 4.75f, 0});
        if (i % 4 == 3) o->GetTransform()->SetLocalEulerZ(float(i * 7 % 360));
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprites::Get(props[i % 4]);
        r->sortingOrder = i % 3;
    }

    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
    const char* uiArt[] = {"ui/button_green", "ui/panel_wood", "ui/coin", "ui/star", ""};
    for (int i = 0; i < 35; ++i) {
        auto* image =
            engine::UiBuilder::CreateImage("Image", canvas->GetTransform(), uiArt[i % 5], {160, 90});
        engine::UiBuilder::Place(engine::RectTransform::Of(image->GetGameObject()), {0, 0}, {0.5f, 0.5f},
                                 {float(100 + (i % 5) * 200), float(150 + (i / 5) * 250)});
    }
    for (int i = 0; i < 15; ++i) {
        auto* text = engine::UiBuilder::CreateText(
            "Label", canvas->GetTransform(),
            "Xu: " + std::to_string(1000 * i) + " — Cấp " + std::to_string(i), 40, engine::Color::White());
        engine::UiBuilder::Place(engine::RectTransform::Of(text->GetGameObject()), {0, 0}, {0.5f, 0.5f},
                                 {float(250 + (i % 2) * 500), float(100 + i * 120)});
    }

    world.Tick(1.0f / 60.0f);  // rasterises sprites and texts once
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.counters["drawCalls"] = display->Device().Stats().drawCalls;
    state.counters["triangles"] = display->Device().Stats().triangles;
    display.reset();
}
BENCHMARK(BM_RenderFrame200Sprites50Ui)->Unit(benchmark::kMillisecond);

}  // namespace
