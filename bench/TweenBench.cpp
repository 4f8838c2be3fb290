#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// One frame with 1000 live tweens: half drive plain floats through a getter and a setter, half move
// transforms; all loop forever, so the count stays the same.
void BM_WorldTick1000Tweens(benchmark::State& state) {
    engine::World world;
    std::vector<float> values(500, 0.0f);
    for (size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * float(i))
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 500; ++i) {
        auto* t = engine::GameObject::Create("t")->GetTransform();
        engine::Tweens::Move(t, {float(i % 20), float(i / 20), 0}, 1.0f + 0.002f * float(i))
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Tick(1.0f / 60.0f);
    if (world.Tweens().ActiveCount() != 1000) state.SkipWithError("expected 1000 live tweens");
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_WorldTick1000Tweens);

}  // namespace
