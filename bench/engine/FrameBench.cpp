// The cost of one frame with many live components, routines and timers, and of large scenes.
// Goal it is held to (large scenes): the cost per updated component stays within 2x of its
// 10,000-component value up to 200,000 components (no step), and an empty object with its
// transform costs at most 300 bytes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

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

// Frames of scenes of N objects in groups of 100, each with one component, half of them with an
// Update; ns_per_update is the frame's cost over the updated components.
void BM_LargeScene(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n / 100; ++i) {
        auto* parent = GameObject::Create("Group" + std::to_string(i));
        for (int k = 0; k < 100; ++k) {
            auto* go = GameObject::Create("Item", parent);
            if (k % 2) go->AddComponent<Spinner>();
            else go->AddComponent<Idle>();
        }
    }
    engine.Step();
    for (auto _ : state) engine.Step(1.0 / 60);
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations() * engine.UpdateListSize()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LargeScene)->Arg(10000)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMicrosecond);

// The heap bytes each of 10,000 roots made at once takes (`make` makes one): the general
// allocator's growth, less the object pools' new slabs, plus the pool blocks taken.
template <class Make>
void MeasureObjectBytes(benchmark::State& state, Make make) {
    Engine engine(std::make_unique<ManualClock>());
    constexpr int count = 10000;
    std::vector<GameObject*> made;
    made.reserve(count);
    double bytes = 0;
    for (auto _ : state) {
        const auto used = [] {
            return static_cast<double>(mallinfo2().uordblks) - static_cast<double>(ObjectPool::BytesReserved()) +
                   static_cast<double>(ObjectPool::BytesInUse());
        };
        const double before = used();
        for (int i = 0; i < count; ++i) made.push_back(make());
        bytes = (used() - before) / count;
        state.PauseTiming();
        for (GameObject* g : made) Destroy(g);
        engine.ProcessDestroys();
        made.clear();
        state.ResumeTiming();
    }
    state.counters["bytes_per_object"] = bytes;
}

// An empty object with its transform.
void BM_EmptyObjectBytes(benchmark::State& state) {
    MeasureObjectBytes(state, [] { return GameObject::Create("Item"); });
}
BENCHMARK(BM_EmptyObjectBytes)->Iterations(5)->Unit(benchmark::kMicrosecond);

// An object with a rectangle (its size set) that was asked where it is: the transform's pooled
// block with the stored rectangle and what is derived from it comes on top of the empty object.
void BM_RectangleObjectBytes(benchmark::State& state) {
    MeasureObjectBytes(state, [] {
        GameObject* go = GameObject::Create("Item");
        go->GetTransform()->SetSizeDelta({120, 40});
        benchmark::DoNotOptimize(go->GetTransform()->LocalToWorld());
        return go;
    });
}
BENCHMARK(BM_RectangleObjectBytes)->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
