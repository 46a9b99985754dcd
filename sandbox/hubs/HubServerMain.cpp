// The sandbox hubs as a program, for the JavaScript peer check, the benchmark and the demo:
//   sandbox_hubs_server [--core SCENARIO.json [--core-path PATH]]... [--classic SCENARIO.json]
//                       [--core-token TOKEN] [--core-identity URL] [--core-rest URL] [--marks URL] [--tls]
//                       [--log-messages]
// Each --core adds a SignalR Core hub with its scenario at the path of the --core-path that
// follows it ("/hub" without one); all of them share one port. --core-token accepts only that
// bearer token; --core-identity accepts the bearer tokens that the identity service at URL (the
// HTTP sandbox) has issued and still honours; --core-rest passes every other HTTP request to the
// server at URL (the HTTP sandbox), so the slot servers' REST answers at the hubs' address; --marks
// raises the marks that scenario messages set ("sets") on the HTTP sandbox at URL and keeps their
// books there. It prints one JSON line with the addresses,
// {"core": <first core hub>, "cores": {<path>: <address>, ...}, "classic": ...}, and serves until
// its standard input closes. A line "settle" on its standard input lets go of every message held
// by a timing rule (the end of a perturbed road, scripts/perturb.sh). --log-messages writes each
// kind of scenario message a core hub makes, once, to the standard error:
//   message SCENARIO push TARGET    or    message SCENARIO answer METHOD
// and each message a timing rule held ("after") as it is let go, every time: by a later message,
// or only by the settling (NAME as "after" names it, the target or method unless the scenario
// names it):
//   released hub NAME next|settle

#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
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
    bool tls = false, logMessages = false;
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
        else if (arg == "--log-messages") logMessages = true;
        else {
            std::cerr << "usage: " << argv[0]
                      << " [--core SCENARIO [--core-path PATH]]... [--classic SCENARIO] [--core-token TOKEN]"
                         " [--core-identity URL] [--core-rest URL] [--marks URL] [--tls] [--log-messages]\n";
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
        if (!marks.empty()) options.keepBooks = Sandbox::HttpBooksKeeper(marks);
        if (logMessages) {
            std::map<std::string, std::string> fileAt;  // hub path -> scenario file
            for (const auto& [file, path] : cores) fileAt[path] = file;
            auto seen = std::make_shared<std::pair<std::mutex, std::set<std::string>>>();
            options.noteMessage = [fileAt, seen](const std::string& path, bool answer, const std::string& name) {
                auto at = fileAt.find(path);
                const std::string line = "message " + (at == fileAt.end() ? path : at->second) +
                                         (answer ? " answer " : " push ") + name;
                std::lock_guard lock(seen->first);
                if (seen->second.insert(line).second) std::cerr << line << std::endl;
            };
            // Each held message's release, every time: a hold only the settling ended is a
            // message the road never got in time.
            options.noteRelease = [](const std::string& name, bool atSettle) {
                std::cerr << "released hub " << name << (atSettle ? " settle" : " next") << std::endl;
            };
        }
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
    std::string input;
    while (std::getline(std::cin, input)) {
        if (input != "settle") continue;
        if (core) core->Settle();
        if (classic) classic->Settle();
    }
    return 0;
}
