#pragma once
// The demo's servers for a road through the real program: the HTTP sandbox serving
// sandbox/scenarios/demo.json and one hub server on loopback with the hub scenarios the road
// needs (the bearer token checked against the sandbox, other requests passed on to it), and the run of `portal` on a road script
// with every deployment marker pointing at them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/IdentityTokenCheck.h"
#include "support/RoadCheck.h"

namespace Platform::Testing {

class DemoSandbox {
public:
    // A hub scenario file of sandbox/scenarios/demo and the path it is served on.
    using Hub = std::pair<std::string, std::string>;

    // False, with the reason, when a scenario does not load or the sandbox does not start.
    bool Start(const std::vector<Hub>& hubList, std::string* error) {
        std::string why;
        if (!Sandbox::Scenario::Load(scenarios / "demo.json", http, why) || !http.Start()) {
            if (error) *error = "the HTTP sandbox: " + why;
            return false;
        }
        std::vector<Sandbox::CoreHubRoute> routes;
        for (const auto& [file, path] : hubList) {
            auto s = Sandbox::HubScenario::Load((scenarios / "demo" / file).string(), &why);
            if (!s) {
                if (error) *error = file + ": " + why;
                return false;
            }
            routes.push_back({path, *s});
        }
        Sandbox::CoreHubOptions options;
        options.tokenCheck = Sandbox::IdentityTokenCheck(http.BaseUrl());
        options.restFallback = http.BaseUrl();
        hubs = std::make_unique<Sandbox::CoreHubServer>(std::move(routes), options);
        return true;
    }

    // Runs the road sandbox/scenarios/demo/`road` (tagged `tag` for its scratch folder) with the
    // road checks (support/RoadCheck.h); the HTTP sandbox stops after the run, so what it saw can be
    // read at leisure.
    ProgramRun Run(const std::string& program, const std::string& tag, const std::string& road, double seconds = 90) {
        ProgramRun run = RunCheckedRoad(program, tag, Markers(), scenarios / "demo" / road, seconds);
        http.Stop();
        return run;
    }

    // Every deployment marker and the address of the server it stands for.
    std::vector<std::pair<std::string, std::string>> Markers() const {
        const std::string hubBase = hubs ? hubs->BaseUrl() : std::string();
        return {{"@SANDBOX@", http.BaseUrl()}, {"@CHATHUB@", hubBase}, {"@TABLEHUBS@", hubBase},
                {"@SLOTHUBS@", hubBase}, {"@MINIGAMEHUB@", hubBase}};
    }

    // The demo's deployment file pointing at these servers, written to `path` (for a program the
    // test starts itself, as the window tests do).
    void WriteDeployment(const std::filesystem::path& path) const {
        std::string text = ReadFile(scenarios / "demo/deployment.json");
        for (const auto& [mark, value] : Markers()) ReplaceAll(text, mark, value);
        std::ofstream(path) << text;
    }

    // Two sandboxes with the same hubs, one for each of two programs run side by side (a window
    // run and a headless one, each on a fresh device: a sandbox's answers may change from one
    // request to the next); their deployments are folder/deployment0.json and deployment1.json.
    static bool StartPair(DemoSandbox (&pair)[2], const std::vector<Hub>& hubList, const std::filesystem::path& folder,
                          std::string* error) {
        for (int i = 0; i < 2; ++i) {
            if (!pair[i].Start(hubList, error)) return false;
            pair[i].WriteDeployment(folder / ("deployment" + std::to_string(i) + ".json"));
        }
        return true;
    }

    const std::filesystem::path scenarios = std::filesystem::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox http;
    std::unique_ptr<Sandbox::CoreHubServer> hubs;
};

}  // namespace Platform::Testing
