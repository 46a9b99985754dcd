// Invocation round trips per second of the SignalR Core client over loopback: invoke "Echo" and
// wait for its completion, with 1 or 16 invocations in flight, the frame loop spinning as fast as
// it can. The hub is the sandbox hub at $PORTAL_HUB_URL (what bench/signalr/compare.sh starts, so
// the JavaScript client runs the same workload against the same hub), or one started in-process.
// InvokeAt60Fps runs the frame loop as the program does, 60 frames a second, starting `in_flight`
// calls a frame, and reports the process's CPU time per round trip. With $PORTAL_HUB_PID (the hub
// program's process) InvokeRoundTrip also reports the hub's CPU share over its timed loop, which
// says whether the hub was the bottleneck. Its length is --benchmark_min_time (compare.sh runs
// several short rounds of each client in turn).
//
// Goal it is held to: with 16 in flight the client reaches at least 2x the rate of the reference
// JavaScript client against the same sandbox hub, the hub not being the bottleneck (compare.sh
// prints its CPU share); CPU time per round trip at 60 frames a second is reported for both.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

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

bool Connect(Engine& engine, HubConnection& hub, benchmark::State& state) {
    hub.Start();
    if (engine.RunUntil([&] { return hub.State() == HubConnectionState::Connected; }, 10, 0)) return true;
    state.SkipWithError("the hub did not connect");
    return false;
}

// CPU seconds the process `pid` has used (all its threads, user and system), or a negative value
// when it cannot be read.
double ProcessCpuSecondsOf(const char* pid) {
    std::ifstream in(std::string("/proc/") + pid + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    size_t at = close + 2;
    for (int field = 0; field < 11; ++field) {
        at = stat.find(' ', at);
        if (at == std::string::npos) return -1;
        ++at;
    }
    if (at >= stat.size()) return -1;
    char* end = nullptr;
    const double user = std::strtod(stat.c_str() + at, &end);
    const double system = std::strtod(end, nullptr);
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The hub program's CPU share over a stretch of wall time, when $PORTAL_HUB_PID names it.
class HubCpuShare {
public:
    HubCpuShare() : pid_(std::getenv("PORTAL_HUB_PID")) {
        if (pid_ && *pid_) cpu_ = ProcessCpuSecondsOf(pid_);
        wall_ = std::chrono::steady_clock::now();
    }
    // Adds the share in per cent as "hub_cpu_share" when it was measured.
    void Report(benchmark::State& state) const {
        if (!pid_ || !*pid_ || cpu_ < 0) return;
        const double cpu = ProcessCpuSecondsOf(pid_) - cpu_;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
        if (wall > 0) state.counters["hub_cpu_share"] = 100 * cpu / wall;
    }

private:
    const char* pid_;
    double cpu_ = -1;
    std::chrono::steady_clock::time_point wall_;
};

void InvokeRoundTrip(benchmark::State& state) {
    Engine engine;
    HubConnection hub(HubUrl());
    if (!Connect(engine, hub, state)) return;
    const int window = static_cast<int>(state.range(0));
    int64_t failures = 0;
    const HubCpuShare hubShare;
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < window; ++i)
            hub.Invoke("Echo", Arguments(i), [&](const InvocationResult& r) {
                ++done;
                failures += !r.ok;
            });
        while (done < window) engine.Frame();
    }
    hubShare.Report(state);
    if (failures) state.SkipWithError("invocations failed");
    state.counters["round_trips_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * window), benchmark::Counter::kIsRate);
    hub.Stop();
    engine.RunUntil([&] { return hub.State() == HubConnectionState::Disconnected; }, 5, 0);
}

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

void InvokeAt60Fps(benchmark::State& state) {
    Engine engine;
    HubConnection hub(HubUrl());
    if (!Connect(engine, hub, state)) return;
    const int window = static_cast<int>(state.range(0));
    int64_t done = 0, failures = 0, started = 0;
    const auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
    auto next = std::chrono::steady_clock::now();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        for (int i = 0; i < window; ++i, ++started)
            hub.Invoke("Echo", Arguments(i), [&](const InvocationResult& r) {
                ++done;
                failures += !r.ok;
            });
        engine.Frame();
        next += period;
        std::this_thread::sleep_until(next);
    }
    while (done < started && engine.RunUntil([&] { return done == started; }, 5, 0)) {}
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    if (failures) state.SkipWithError("invocations failed");
    state.counters["cpu_us_per_round_trip"] = done ? 1e6 * cpu / static_cast<double>(done) : 0;
    hub.Stop();
    engine.RunUntil([&] { return hub.State() == HubConnectionState::Disconnected; }, 5, 0);
}

}  // namespace

// Two seconds of frames a case.
BENCHMARK(InvokeAt60Fps)->ArgName("in_flight")->Arg(1)->Arg(16)->UseRealTime()->Iterations(120);
BENCHMARK(InvokeRoundTrip)->ArgName("in_flight")->Arg(1)->Arg(16)->UseRealTime();
BENCHMARK_MAIN();
