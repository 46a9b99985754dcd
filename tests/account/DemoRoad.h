#pragma once
// Runs the `portal` program on a demo road (sandbox/scenarios/demo/NAME.txt) against the road's
// own sandbox scenario (NAME.scenario.json), as scripts/run.sh does, and collects its screens and
// the requests the sandbox saw.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/RoadCheck.h"

namespace DemoRoad {


namespace fs = std::filesystem;
using Platform::Testing::ReadFile;

using Platform::Testing::ReplaceAll;

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Road {
    Platform::Testing::ProgramRun run;
    std::vector<std::string> dumps;
    std::vector<Sandbox::SandboxRequest> requests;
};

// Runs the road `name` (NAME.txt) against its scenario NAME.scenario.json, with the road checks
// (support/RoadCheck.h).
inline Road RunRoad(const std::string& name) {
    Road road;
    const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
    Sandbox::HttpSandbox server;
    EXPECT_TRUE(server.Start());
    std::string scenario = ReadFile(demo / (name + ".scenario.json"));
    ReplaceAll(scenario, "@SANDBOX@", server.BaseUrl());
    ReplaceAll(scenario, "@HERE@", demo.string());
    std::string error;
    EXPECT_TRUE(Sandbox::Scenario::LoadText(scenario, demo, server, error)) << error;
    road.run = Platform::Testing::RunCheckedRoad(PORTAL_PROGRAM, name, {{"@SANDBOX@", server.BaseUrl()}},
                                                demo / (name + ".txt"));
    road.requests = server.Requests();
    server.Stop();
    road.dumps = Platform::Testing::ScreenDumps(road.run.out);
    return road;
}

}  // namespace DemoRoad
