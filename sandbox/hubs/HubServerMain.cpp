// The sandbox hubs as a program, for the JavaScript peer check, the benchmark and the demo:
//   sandbox_hubs_server --core SCENARIO.json --classic SCENARIO.json [--core-token TOKEN]
//                       [--core-path PATH] [--tls]
// It prints one JSON line with the hubs' addresses ({"core": ..., "classic": ...}) and serves until
// its standard input closes.

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/hubs/ClassicHubServer.h"
#include "sandbox/hubs/CoreHubServer.h"

int main(int argc, char** argv) {
    std::string corePath, classicPath;
    std::optional<std::string> coreToken, coreHubPath;
    bool tls = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--core" && i + 1 < argc) corePath = argv[++i];
        else if (arg == "--classic" && i + 1 < argc) classicPath = argv[++i];
        else if (arg == "--core-token" && i + 1 < argc) coreToken = argv[++i];
        else if (arg == "--core-path" && i + 1 < argc) coreHubPath = argv[++i];
        else if (arg == "--tls") tls = true;
        else {
            std::cerr << "usage: " << argv[0]
                      << " [--core SCENARIO] [--classic SCENARIO] [--core-token TOKEN] [--core-path PATH] [--tls]\n";
            return 2;
        }
    }
    std::unique_ptr<Sandbox::CoreHubServer> core;
    std::unique_ptr<Sandbox::ClassicHubServer> classic;
    Sandbox::Json line = Sandbox::Json::object();
    std::string error;
    if (!corePath.empty()) {
        auto scenario = Sandbox::HubScenario::Load(corePath, &error);
        if (!scenario) {
            std::cerr << "core scenario: " << error << "\n";
            return 1;
        }
        Sandbox::CoreHubOptions options;
        options.tls = tls;
        options.requiredToken = coreToken;
        if (coreHubPath) options.path = *coreHubPath;
        core = std::make_unique<Sandbox::CoreHubServer>(std::move(*scenario), options);
        line["core"] = core->Url();
    }
    if (!classicPath.empty()) {
        auto scenario = Sandbox::HubScenario::Load(classicPath, &error);
        if (!scenario) {
            std::cerr << "classic scenario: " << error << "\n";
            return 1;
        }
        Sandbox::ClassicHubOptions options;
        options.tls = tls;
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
