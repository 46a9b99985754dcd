#pragma once
// One screen of the game families under a hostile hub server: an engine on a manual clock, the
// network replaced by the in-memory hub peer, the app core on its object with a signed-in player,
// and the script of the fuzz input played against the screen (HostilePushes.h). Everything is
// built afresh for each input and torn down after it, so that one input never depends on another.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/TableHubRegistry.h"
#include "fuzz/support/HostilePushes.h"
#include "lobby/LobbyNeighbours.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Settings.h"
#include "platform/signalr/HubProtocol.h"
#include "tests/support/FakeHubPeerCore.h"

namespace HostilePushes {

// A screen a family's target can open: `open` builds it (the hub connects on its own), `enter`
// takes the "&" records where the screen has an entry step of its own.
struct Screen {
    std::string name;
    std::function<void()> open;
    std::function<void(const Json& record)> enter;
};

// A configuration whose every hub address points at the in-memory peer, the REST addresses
// left absent (no request leaves the process).
inline std::shared_ptr<GameConfig> HubsOnlyConfig() {
    Json members = {{"type", 1}};
    for (const auto& m : DomainConfig::Members())
        if (std::string_view(m.name).find("Hub") != std::string_view::npos)
            members[std::string(m.name)] = "http://hub.test/" + std::string(m.name);
    auto config = std::make_shared<GameConfig>();
    config->DomainConfig = Platform::Json::Read<DomainConfig>(members.dump()).value_or(DomainConfig(DomainType::PUBLIC));
    return config;
}

class ScreenRun {
public:
    ScreenRun() : engine(std::make_unique<Platform::ManualClock>()) { Platform::Random::Seed(12345); }
    ~ScreenRun() {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        Platform::Testing::FakeHubPeer::Uninstall();
    }

    // The app core as the program has it once a player signed in; `install` registers what the
    // program registers before the app core starts (hub classes, scenes).
    GameManager* StartAppCore(const std::shared_ptr<GameConfig>& config, const std::function<void()>& install = {}) {
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;  // no configuration fetch
        VerrinLocalization::ResetTable();
        LobbyNeighbours::Clear();
        TableHubRegistry::Clear();
        Platform::Settings::Shared().DeleteAll();  // no guide shown or choice kept from an earlier input
        LoadedConfig::Set(config);
        if (install) install();
        gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        engine.Step();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 2'500'000;
        gm->AccountInfo->CoinBalance = 50'000;
        gm->CurrencyId = 1;
        loading = Platform::GameObject::Create("Loading");
        loading->SetActive(false);
        gm->Loading = loading;
        return gm;
    }
    // What StartAppCore set that lives past the engine.
    static void StopAppCore() {
        GameManager::ResetStatics();
        TableHubRegistry::Clear();
        LobbyNeighbours::Clear();
        VerrinLocalization::ResetTable();
        LoadedConfig::Reset();
    }

    // Opens the screen the script names (else the one the first byte picks), lets it connect and
    // plays the script.
    void Play(const std::vector<Screen>& screens, const uint8_t* data, size_t size) {
        if (screens.empty() || size == 0) return;
        const Script script = Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        const Screen* screen = &screens[data[0] % screens.size()];
        for (const Screen& s : screens)
            if (s.name == script.screen) screen = &s;
        screen->open();
        engine.RunFor(1.0);
        HostilePushes::Play(script, HubLink(screen->enter));
    }

    // The hub peer as the script's link.
    Link HubLink(std::function<void(const Json&)> enter) {
        Link link;
        link.push = [this](const std::string& target, const std::string& args, uint64_t socket) {
            if (peer->sockets.empty()) return;
            auto& s = *peer->sockets[peer->sockets.size() - 1 - socket % peer->sockets.size()];
            s.SendText(R"({"type":1,"target":)" + Json(target).dump(-1, ' ', false, Json::error_handler_t::replace) + R"(,"arguments":)" + args + "}" +
                       Platform::SignalR::HubProtocol::RecordSeparator);
        };
        link.answer = [this](const std::string& method, const Json& result, const std::string& text) {
            peer->results[method] = result;
            for (auto& m : peer->messages) {
                if (m.target != method || !m.invocationId || !answered.insert(*m.invocationId).second) continue;
                if (m.socket >= peer->sockets.size()) continue;
                peer->sockets[m.socket]->SendText(R"({"type":3,"invocationId":)" + Json(*m.invocationId).dump() +
                                                  R"(,"result":)" + text + "}" +
                                                  Platform::SignalR::HubProtocol::RecordSeparator);
            }
        };
        link.enter = std::move(enter);
        link.drop = [this] {
            if (!peer->sockets.empty()) peer->LastSocket().Drop();
        };
        link.wait = [this](double seconds) { engine.RunFor(seconds, seconds > 0.5 ? 0.1 : 1.0 / 60); };
        return link;
    }

    Platform::Engine engine;
    std::shared_ptr<Platform::Testing::FakeHubPeer> peer = Platform::Testing::FakeHubPeer::Install();
    std::set<std::string> answered;
    GameManager* gm = nullptr;
    Platform::GameObject* loading = nullptr;
};

}  // namespace HostilePushes
