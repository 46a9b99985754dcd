#pragma once
// The fish scene's connection on loopback: the sandbox fish server (fish game A's scenario) on the
// engine's manual clock, the stand-in screens and the connection against the server's key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FishServer.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/support/HeadlessScreenManager.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace FishTesting {

class FishFixture : public Platform::Testing::EngineTest {
protected:
    // `withTable`: the stand-in screens bring the stand-in table, which the table screen opens.
    explicit FishFixture(bool withTable = false) {
        std::string error;
        auto loaded = Sandbox::FishScenario::Load(PORTAL_SOURCE_DIR "/sandbox/fish/scenarios/fish-a.json", &error);
        EXPECT_TRUE(loaded) << error;
        if (loaded) scenario = std::move(*loaded);
        Sandbox::FishServer::Options options;
        options.clock = &Clock();
        server = std::make_unique<Sandbox::FishServer>(scenario, options);
        EXPECT_TRUE(server->Start(&error)) << error;
        engine.AddSystem(Platform::FramePhase::Pump, [this] { server->Service(); });
        RivuDazaruApiConfig::Instance() = RivuDazaruApiConfig{};
        screens = Vurev::HeadlessScreenManager::Build(Platform::GameObject::Create("FishCanvas"), withTable);
        root = Platform::GameObject::Create("FishScene");
        photon = root->AddComponent<Vurev::PhotonServer>();
        photon->peerSettings.serverKey = server->ServerKey();
        photon->peerSettings.clock = &Clock();
    }

    // Connects straight to the server and waits for the link; then hides the loading panel, as
    // the lobby does once the login is answered, so that its time-out stays out of the test.
    bool Connect() {
        photon->CONNECTION_STRING = server->Address();
        photon->Connect();
        const bool up = RunUntilReal([&] { return photon->isConnect; });
        screens->HiddenLoadingScreen();
        return up;
    }

    // The requests of one code the server received, oldest first.
    std::vector<Sandbox::FishServer::Received> Requests(int32_t code) const {
        std::vector<Sandbox::FishServer::Received> out;
        for (const auto& r : server->ReceivedRequests())
            if (const int32_t* c = r.request.parameters.Get<int32_t>(200); c && *c == code) out.push_back(r);
        return out;
    }

    Sandbox::FishScenario scenario;
    std::unique_ptr<Sandbox::FishServer> server;
    Vurev::HeadlessScreenManager* screens = nullptr;
    Platform::GameObject* root = nullptr;
    Vurev::PhotonServer* photon = nullptr;
};

}  // namespace FishTesting
