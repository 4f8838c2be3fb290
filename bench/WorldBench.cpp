#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class Spinner : public engine::Component {
protected:
    void Update() override {
        auto* t = GetTransform();
        t->SetLocalEulerZ(t->LocalEulerZ() + 1.0f);
    }
};

// One frame over 1000 live objects, each with a Transform and one updating component.
void BM_WorldTick1000Objects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_WorldTick1000Objects);

}  // namespace
