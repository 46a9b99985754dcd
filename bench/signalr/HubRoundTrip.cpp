// Invocation round trips per second of the SignalR Core client over loopback: invoke "Echo" and
// wait for its completion, with 1 or 16 invocations in flight, the frame loop spinning as fast as
// it can. The hub is the sandbox hub at $PORTAL_HUB_URL (what bench/signalr/compare.sh starts, so
// the JavaScript client runs the same workload against the same hub), or one started in-process.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/engine/core/Engine.h"
#include "platform/signalr/HubConnection.h"
#include "sandbox/hubs/CoreHubServer.h"

using namespace Platform;
using namespace Platform::SignalR;

namespace {

std::string HubUrl() {
    if (const char* url = std::getenv("PORTAL_HUB_URL"); url && *url) return url;
    static std::unique_ptr<Sandbox::CoreHubServer> local;
    if (!local) {
        auto scenario = Sandbox::HubScenario::Parse(R"({"methods":[{"method":"Echo","echo":true}]})");
        local = std::make_unique<Sandbox::CoreHubServer>(*scenario, Sandbox::CoreHubOptions{});
    }
    return local->Url();
}

void InvokeRoundTrip(benchmark::State& state) {
    Engine engine;
    HubConnection hub(HubUrl());
    hub.Start();
    if (!engine.RunUntil([&] { return hub.State() == HubConnectionState::Connected; }, 10, 0)) {
        state.SkipWithError("the hub did not connect");
        return;
    }
    const int window = static_cast<int>(state.range(0));
    int64_t failures = 0;
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < window; ++i)
            hub.Invoke("Echo", Arguments(i), [&](const InvocationResult& r) {
                ++done;
                failures += !r.ok;
            });
        while (done < window) engine.Frame();
    }
    if (failures) state.SkipWithError("invocations failed");
    state.counters["round_trips_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * window), benchmark::Counter::kIsRate);
    hub.Stop();
    engine.RunUntil([&] { return hub.State() == HubConnectionState::Disconnected; }, 5, 0);
}

}  // namespace

BENCHMARK(InvokeRoundTrip)->ArgName("in_flight")->Arg(1)->Arg(16)->UseRealTime()->MinTime(3);
BENCHMARK_MAIN();
