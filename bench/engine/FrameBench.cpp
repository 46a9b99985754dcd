// The cost of one frame with many live components, routines and timers.
#include <benchmark/benchmark.h>

#include "platform/engine/core/Engine.h"

namespace {

using namespace Platform;

class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 0.5f; }
};

class Idle : public Component {};

Routine Blink(int* counter) {
    for (;;) {
        ++*counter;
        co_await WaitForSeconds(0.05);
    }
}

// 10,000 active components (half with an Update), 1,000 routines waiting on time and 1,000
// repeating timers, at 60 frames a second.
void BM_Frame(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    int ticks = 0, fired = 0;
    std::vector<Component*> hosts;
    for (int i = 0; i < 100; ++i) {
        auto* parent = GameObject::Create("Group" + std::to_string(i));
        for (int k = 0; k < 100; ++k) {
            auto* go = GameObject::Create("Item", parent);
            if (k % 2) go->AddComponent<Spinner>();
            else hosts.push_back(go->AddComponent<Idle>());
        }
    }
    for (int i = 0; i < 1000; ++i) hosts[static_cast<size_t>(i)]->StartCoroutine(Blink(&ticks));
    for (int i = 0; i < 1000; ++i)
        hosts[static_cast<size_t>(i + 1000)]->InvokeRepeating("Tick", 0.01 * (i % 100), 0.1, [&fired] { ++fired; });
    engine.Step();
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["updates"] = static_cast<double>(engine.UpdateListSize());
    state.counters["routines"] = static_cast<double>(engine.Routines().Count());
    state.counters["timers"] = static_cast<double>(engine.Timers().Count());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
