// Peak resident memory of the program with the lobby signed in and with one table of each family
// open, so that growth shows. Goals: the lobby under 80 MB, each table under 120 MB.
//
// Each figure is the real `portal` program of this build, a fresh process, run headless at
// 1280x720 against the sandbox that scripts/sandbox-up.sh starts (as the road tests and
// scripts/run.sh start it), with a short road of bench/memory/roads/ that signs in and opens that
// screen, then waits a few seconds on it. A fresh process a figure because a process's peak never
// goes down: one that had opened a table would report that table's peak for the lobby. The figure
// is the peak resident set of that process over its whole life (the kernel's VmHWM, which wait4
// returns as ru_maxrss once the process ends), counted in MB of 2^20 bytes; the sandbox's servers
// are other processes and are not counted. A road that fails skips its figure with what the
// program logged.
//
// Counters: peak_rss_MB, goal_MB, and over_goal (1 when the peak reaches the goal).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Screen {
    const char* road;       // bench/memory/roads/NAME.txt: what the program does
    const char* sandboxOf;  // the demo road whose sandbox it plays against (its own HTTP scenario)
    double goalMb;
};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value of NAME=VALUE in sandbox-up.sh's output (its values are paths printed with %q, which
// leaves a path of plain characters as it is and prints an empty one as '').
std::string Assignment(const std::string& text, const std::string& name) {
    const std::string key = "\n" + name + "=";
    const std::string padded = "\n" + text;
    const auto at = padded.find(key);
    if (at == std::string::npos) return {};
    const auto from = at + key.size();
    std::string value = padded.substr(from, padded.find('\n', from) - from);
    return value == "''" ? std::string() : value;
}

std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        if (pclose(p) != 0) out.clear();
    }
    return out;
}

// Runs the program once on SCREEN's road; returns its peak resident set in KB, or -1 with ERROR.
long PeakOfOneRun(const Screen& screen, std::string& error) {
    const fs::path source = PORTAL_SOURCE_DIR;
    char pattern[] = "/tmp/portal-memory-XXXXXX";
    if (!mkdtemp(pattern)) return error = "no temporary folder", -1;
    const fs::path folder = pattern;
    const std::string up = Run("'" + (source / "scripts/sandbox-up.sh").string() + "' --build '" PORTAL_BINARY_DIR
                               "' --folder '" + (folder / "sandbox").string() + "' --owner " +
                               std::to_string(getpid()) + " '" +
                               (source / "sandbox/scenarios/demo" / screen.sandboxOf).string() + "'");
    const std::string deployment = Assignment(up, "deployment");
    const std::string trust = Assignment(up, "trust");
    long peakKb = -1;
    if (deployment.empty()) {
        error = "the sandbox did not start";
    } else {
        std::vector<std::string> args = {PORTAL_PROGRAM,
                                         "--deployment", deployment,
                                         "--data", (folder / "data").string(),
                                         "--size", "1280x720",
                                         "--script", (source / "bench/memory/roads" / screen.road).string()};
        if (!trust.empty()) args.insert(args.end(), {"--trust-certificate", trust});
        const std::string log = (folder / "err.txt").string();
        const pid_t pid = fork();
        if (pid == 0) {
            // A device of its own, as in the road tests: its own settings folder, no desktop bus.
            setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
            const int out = open("/dev/null", O_WRONLY);
            const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (pid > 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            peakKb = usage.ru_maxrss;
        } else {
            const std::string logged = Slurp(log);
            error = "the road " + std::string(screen.road) + " failed: " +
                    logged.substr(logged.size() > 600 ? logged.size() - 600 : 0);
        }
    }
    Run("'" + (source / "scripts/sandbox-up.sh").string() + "' --stop '" + (folder / "sandbox").string() + "'");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return peakKb;
}

void BM_PeakResidentMemory(benchmark::State& state, Screen screen) {
    double peakMb = 0;
    for (auto _ : state) {
        std::string error;
        const long kb = PeakOfOneRun(screen, error);
        if (kb < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        peakMb = std::max(peakMb, kb / 1024.0);
    }
    state.counters["peak_rss_MB"] = peakMb;
    state.counters["goal_MB"] = screen.goalMb;
    state.counters["over_goal"] = peakMb >= screen.goalMb ? 1 : 0;
}

// One run a figure: each takes the seconds its road plays, and the peak of a road varies little.
#define PORTAL_MEMORY(name, road, sandboxOf, goal)                                          \
    BENCHMARK_CAPTURE(BM_PeakResidentMemory, name, Screen{road, sandboxOf, goal})            \
        ->Iterations(1)                                                                       \
        ->Unit(benchmark::kSecond)                                                            \
        ->UseRealTime()

PORTAL_MEMORY(lobby_signed_in, "lobby.txt", "login.txt", 80);
PORTAL_MEMORY(card_table_tienlen, "cards.txt", "tables.txt", 120);
PORTAL_MEMORY(casino_table_baccarat, "casino.txt", "tables.txt", 120);
PORTAL_MEMORY(mini_game_taixiu, "minigames.txt", "taixiu.txt", 120);
PORTAL_MEMORY(slot_dancing, "slots.txt", "slots.txt", 120);
PORTAL_MEMORY(predict, "predict.txt", "predict.txt", 120);
PORTAL_MEMORY(fish_a_table, "fish-a.txt", "fish-a-table.txt", 120);
PORTAL_MEMORY(fish_b_table, "fish-b.txt", "fish-b-table.txt", 120);

}  // namespace

BENCHMARK_MAIN();
