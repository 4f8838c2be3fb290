/*
 * Times EventBus::Raise alone: the listeners are registered before the measured loop and each
 * handler does a single integer addition, so little but dispatch is counted.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"

namespace {

class BenchListener : public engine::Object {
public:
    const std::string& GetName() const override { return name; }
    void OnSkill(const GameEvent::OnStartSkillUse& evt) { sum += evt.SkillID; }
    std::string name = "BenchListener";
    int sum = 0;
};

// One raise delivered to eight member-bound listeners, the common shape of a game event.
void BM_EventBusRaise8Listeners(benchmark::State& state) {
    // A listener left on the bus by earlier code in the process could add to the measured time.
    EventBus::ClearAll();
    BenchListener listeners[8];
    for (auto& listener : listeners) {
        EventBus::AddListener<GameEvent::OnStartSkillUse>(
            engine::Delegate<void(const GameEvent::OnStartSkillUse&)>::Bind(&listener,
                                                                            &BenchListener::OnSkill));
    }
    const GameEvent::OnStartSkillUse evt(1, 2);
    for (auto _ : state) {
        EventBus::Raise(evt);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners[0].sum);
    // The delegates are bound to elements of the local array, so they must leave the bus before it
    // is destroyed.
    EventBus::ClearAll();
}
BENCHMARK(BM_EventBusRaise8Listeners);

}  // namespace
