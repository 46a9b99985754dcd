#pragma once
// A plain road of the demo through the real `portal` program with the checks every road gets
// (tests/app/run-road.sh does the same for the roads no family test plays): the layout check
// after every dump, passing over the findings of scripts/look-pending.txt, and no phrase key looked
// up without a text in some language. The family road tests run their roads through it, so each
// road runs once in the suite with both its own assertions and these checks.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/ProgramRun.h"

namespace Platform::Testing {

// The program's options for the layout check. A sanitized build runs beside other tests: the
// script's waits for an object stretch (PORTAL_PATIENCE, 3 as for the road tests unless set), each
// still ending once met.
inline std::vector<std::string> RoadCheckArgs() {
    const char* patience = std::getenv("PORTAL_PATIENCE");
    return {"--check-layout", "--look-pending", (std::filesystem::path(PORTAL_SOURCE_DIR) / "scripts" / "look-pending.txt").string(),
            "--patience", patience && *patience ? patience : "3"};
}

// Fails the test, naming the road, on what the checks saw in `run`: the layout findings of a run
// that failed, and the phrase keys its log shows looked up without a text (scripts/phrase-gaps.sh
// reads the log). The pending findings it checked without finding them are printed, as the road
// tests print them. The check's own lines leave the output, so the test reads the screens as a
// run without the check prints them.
inline void ExpectRoadChecks(const std::filesystem::path& script, ProgramRun& run) {
    const std::string road = script.filename().string();
    std::istringstream out(run.out);
    std::string findings, stale, rest;
    for (std::string line; std::getline(out, line);) {
        if (line.rfind("layout:", 0) == 0)
            findings += line + "\n";
        else if (line.rfind("look-pending:", 0) == 0)
            stale += line + "\n";
        else if (line.rfind("look:", 0) != 0)
            rest += line + (out.eof() ? "" : "\n");
    }
    run.out = std::move(rest);
    if (!stale.empty()) std::cout << stale;
    if (run.status != 0 && !findings.empty()) ADD_FAILURE() << "road " << road << ": layout findings\n" << findings;
    const std::filesystem::path log = std::filesystem::temp_directory_path() /
                                      ("portal-road-log-" + script.stem().string() + "-" + std::to_string(getpid()));
    std::ofstream(log) << run.err;
    const ProgramRun gaps = RunProgram((std::filesystem::path(PORTAL_SOURCE_DIR) / "scripts" / "phrase-gaps.sh").string(), {log.string()}, 30);
    std::filesystem::remove(log);
    EXPECT_EQ(gaps.status, 0) << "road " << road << ": phrase keys without a text were looked up\n" << gaps.out << gaps.err;
}

// RunPortalRoad with the road checks: the program's options for them added, what they saw
// checked once the run has ended.
inline ProgramRun RunCheckedRoad(const std::string& program, const std::string& tag,
                                 const std::vector<std::pair<std::string, std::string>>& marks,
                                 const std::filesystem::path& script, double seconds = 90,
                                 const std::vector<std::string>& extraArgs = {}) {
    std::vector<std::string> args = RoadCheckArgs();
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    ProgramRun run = RunPortalRoad(program, tag, marks, script, seconds, args);
    ExpectRoadChecks(script, run);
    return run;
}

}  // namespace Platform::Testing
