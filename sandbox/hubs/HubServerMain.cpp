// The sandbox hubs as a program, for the JavaScript peer check, the benchmark and the demo:
//   sandbox_hubs_server [--core SCENARIO.json [--core-path PATH]]... [--classic SCENARIO.json]
//                       [--core-token TOKEN] [--core-identity URL] [--core-rest URL] [--marks URL] [--tls]
// Each --core adds a SignalR Core hub with its scenario at the path of the --core-path that
// follows it ("/hub" without one); all of them share one port. --core-token accepts only that
// bearer token; --core-identity accepts the bearer tokens that the identity service at URL (the
// HTTP sandbox) has issued and still honours; --core-rest passes every other HTTP request to the
// server at URL (the HTTP sandbox), so the slot servers' REST answers at the hubs' address; --marks
// raises the marks that scenario messages set ("sets") on the HTTP sandbox at URL. It prints one JSON line with the addresses,
// {"core": <first core hub>, "cores": {<path>: <address>, ...}, "classic": ...}, and serves until
// its standard input closes.

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/hubs/ClassicHubServer.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/IdentityTokenCheck.h"

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, std::string>> cores;  // scenario file, hub path
    std::string classicPath;
    std::optional<std::string> coreToken, identity;
    std::string rest, marks;
    bool tls = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--core" && i + 1 < argc) cores.emplace_back(argv[++i], "/hub");
        else if (arg == "--core-path" && i + 1 < argc && !cores.empty()) cores.back().second = argv[++i];
        else if (arg == "--classic" && i + 1 < argc) classicPath = argv[++i];
        else if (arg == "--core-token" && i + 1 < argc) coreToken = argv[++i];
        else if (arg == "--core-identity" && i + 1 < argc) identity = argv[++i];
        else if (arg == "--core-rest" && i + 1 < argc) rest = argv[++i];
        else if (arg == "--marks" && i + 1 < argc) marks = argv[++i];
        else if (arg == "--tls") tls = true;
        else {
            std::cerr << "usage: " << argv[0]
                      << " [--core SCENARIO [--core-path PATH]]... [--classic SCENARIO] [--core-token TOKEN]"
                         " [--core-identity URL] [--core-rest URL] [--marks URL] [--tls]\n";
            return 2;
        }
    }
    std::unique_ptr<Sandbox::CoreHubServer> core;
    std::unique_ptr<Sandbox::ClassicHubServer> classic;
    Sandbox::Json line = Sandbox::Json::object();
    std::string error;
    if (!cores.empty()) {
        std::vector<Sandbox::CoreHubRoute> routes;
        for (const auto& [file, path] : cores) {
            auto scenario = Sandbox::HubScenario::Load(file, &error);
            if (!scenario) {
                std::cerr << "core scenario " << file << ": " << error << "\n";
                return 1;
            }
            routes.push_back({path, std::move(*scenario)});
        }
        Sandbox::CoreHubOptions options;
        options.tls = tls;
        options.requiredToken = coreToken;
        if (identity) options.tokenCheck = Sandbox::IdentityTokenCheck(*identity);
        options.restFallback = rest;
        if (!marks.empty()) options.raiseMark = Sandbox::HttpMarkRaiser(marks);
        core = std::make_unique<Sandbox::CoreHubServer>(std::move(routes), options);
        line["core"] = core->Url();
        line["cores"] = Sandbox::Json::object();
        for (const std::string& path : core->Paths()) line["cores"][path] = core->Url(path);
    }
    if (!classicPath.empty()) {
        auto scenario = Sandbox::HubScenario::Load(classicPath, &error);
        if (!scenario) {
            std::cerr << "classic scenario: " << error << "\n";
            return 1;
        }
        Sandbox::ClassicHubOptions options;
        options.tls = tls;
        if (!marks.empty()) options.raiseMark = Sandbox::HttpMarkRaiser(marks);
        classic = std::make_unique<Sandbox::ClassicHubServer>(std::move(*scenario), options);
        line["classic"] = classic->Url();
    }
    if (tls) line["certificate"] = core ? core->CertificatePem() : classic ? classic->CertificatePem() : "";
    std::cout << line.dump() << std::endl;
    std::string ignored;
    while (std::getline(std::cin, ignored)) {
    }
    return 0;
}
