#pragma once
// The REST side of the hostile server: a loopback HTTP server that answers each path with what
// the script said ("=/api/Lottery/GetCurrentData {...}", which answers every path it begins), and
// a 404 without a body where it said nothing (a failed request). The configuration puts every
// base address of the deployment on it, so that each REST address keeps its path and query.
//
// The engine's frames wait (in real time, at most two seconds) until every request in flight
// has ended, so that the manual clock never moves while an answer is on its way and one input
// plays the same way each time.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "net/config/Deployment.h"
#include "net/config/DomainConfig.h"
#include "net/config/GameConfig.h"
#include "platform/engine/core/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Json.h"
#include "sandbox/http/HttpSandbox.h"

namespace HostilePushes {

class RestAnswers {
public:
    RestAnswers() {
        server_.AddRoute("*", "/*", [this](const Sandbox::SandboxRequest& r) {
            std::lock_guard lock(mutex_);
            // The longest answered path that begins the request's ("/api/luckywheel/Spin" answers
            // "/api/luckywheel/Spin/1").
            const std::string* body = nullptr;
            size_t longest = 0;
            for (const auto& [path, text] : answers_)
                if (path.size() >= longest && r.path.compare(0, path.size(), path) == 0) {
                    body = &text;
                    longest = path.size();
                }
            if (!body) return Sandbox::SandboxAnswer::Text(404, "");
            return Sandbox::SandboxAnswer::Text(200, *body, "application/json; charset=utf-8");
        });
        if (!server_.Start()) {
            std::fprintf(stderr, "fuzz set-up: the loopback REST server did not start\n");
            std::abort();
        }
    }

    // The deployment's built-in addresses with every base address on this server (the hubs
    // among them go to the in-memory peer, which takes every hub connection).
    std::shared_ptr<GameConfig> Config() const {
        Deployment deployment = Deployment::Current();
        auto bases = nlohmann::json::parse(Platform::Json::Write(deployment.BaseAddresses), nullptr, false);
        if (bases.is_object())
            for (auto& [name, value] : bases.items()) value = server_.BaseUrl();
        if (auto read = Platform::Json::Read<DeploymentBaseAddresses>(bases.dump())) deployment.BaseAddresses = *read;
        Deployment::Install(deployment);
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::ALPHA);  // the built-in table
        return config;
    }

    // Answers `path` with `body` from now on; Forget drops every answer (the next input's server).
    void Answer(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(body);
    }
    void Forget() {
        {
            std::lock_guard lock(mutex_);
            answers_.clear();
        }
        server_.ClearRequests();  // the server's log of requests would grow with every input
    }

    // Ends the requests in flight: their answers are delivered now.
    static void Settle(Platform::Engine& engine) {
        auto* http = engine.FindService<Platform::Http::HttpClient>();
        if (!http) return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (http->InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
            http->Pump();
            if (http->InFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }

private:
    Sandbox::HttpSandbox server_;
    std::mutex mutex_;
    std::map<std::string, std::string> answers_;
};

}  // namespace HostilePushes
