/*
 * Times World::Tick over twenty skeletons standing in the world and one on a canvas, with or
 * without a display. The scene is built once, one untimed tick warms it up, and the timed loop
 * then steps a fixed 1/60 s while switching some animations on a schedule. Draw counters are
 * reported only when a display was created, and the display is released before the world it was
 * created with.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace {

constexpr const char* kFisher = "Assets/Characters/Fisher.skeleton";

// 20 fishers in the world (cycling through the body animations, half of them mixing into a new one now
// and then) and one on a canvas. `draw` 0: the animation phase alone (no display); 1: whole frames drawn
// by the headless display on SDL's software renderer at 540 x 960.
void BM_Skeletons20(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    engine::World world;
    std::unique_ptr<engine::Display> display;
    if (draw) display = engine::Display::Create(world, {.headless = true});
    auto data = engine::Assets::LoadAssetNow<engine::SkeletonData>(kFisher);
    if (!data) {
        state.SkipWithError("no fisher skeleton");
        return;
    }
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    const char* animations[] = {"IdleInGame", "Move", "FishBite", "skill_1_2_loop", "skill_0_2_loop"};
    std::vector<engine::SkeletonAnimation*> skeletons;
    for (int i = 0; i < 20; ++i) {
        auto* o = engine::GameObject::Create("Fisher");
        // Four rows of five, 2.0 apart in x and 2.5 in y: i = 7 is column 2, row 1, so it lands at
        // (0, -2.5).
        o->GetTransform()->SetPosition({float(i % 5) * 2.0f - 4.0f, float(i / 5) * 2.5f - 5.0f, 0});
        auto* s = o->AddComponent<engine::SkeletonAnimation>();
        s->skeletonDataAsset = data;
        // Skin and starting animation both follow i % 5, so fishers in the same column start out
        // alike.
        s->GetSkeleton()->SetSkin("character/character_0" + std::to_string(1 + i % 5));
        s->GetAnimationState()->SetAnimation(0, animations[i % 5], true);
        skeletons.push_back(s);
    }
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
    auto* graphic = engine::UiBuilder::CreateRect("Lobby", canvas->GetTransform())
                        ->GetGameObject()
                        ->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = data;
    graphic->GetAnimationState()->SetAnimation(0, "IdleLobby", true);

    world.Tick(1.0f / 60.0f);  // rasterises the parts once
    int frame = 0;
    for (auto _ : state) {
        // The first switch comes on the 30th timed tick. It touches the ten even-numbered fishers:
        // at frame 30, fisher 0 goes to entry 1 and fisher 2 to entry 3. After five switches, at
        // frame 150, each is back on its starting animation.
        if (++frame % 30 == 0)
            for (int i = 0; i < 20; i += 2)
                skeletons[static_cast<size_t>(i)]->GetAnimationState()->SetAnimation(
                    0, animations[(i + frame / 30) % 5], true);
        world.Tick(1.0f / 60.0f);
    }
    if (display) {
        state.counters["drawCalls"] = display->Device().Stats().drawCalls;
        state.counters["triangles"] = display->Device().Stats().triangles;
    }
    display.reset();
}
BENCHMARK(BM_Skeletons20)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
