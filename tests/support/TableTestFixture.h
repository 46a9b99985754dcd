#pragma once
// The part the table fixtures share: an engine on a manual clock, the network replaced by an
// in-memory hub peer, the app core's statics reset with the framework's casino hubs and plain card
// and Catte hubs registered (a family's fixture registers its own game's hub over them), the
// GameManager with a toast, one journal for recording stand-ins, and the wire and push helpers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/FlashMessageManager.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/TableHubRegistry.h"
#include "lobby/LobbyNeighbours.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/FakeHubPeer.h"
#include "support/Phrases.h"
#include "tables/framework/CardGameHub.h"
#include "tables/framework/CasinoHub.h"
#include "tables/framework/TableHubs.h"
#include "tables/framework/TableSceneKit.h"

namespace Platform::Testing {

// The lines recording stand-ins write, taken by the test.
struct Journal {
    std::vector<std::string> lines;
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class TableTestFixture : public EngineTest {
protected:
    // The app core's statics cleared, the framework's casino hubs registered, and the base card
    // hub (with the shared calls and the "message" push only) for the card games and the base
    // casino hub for Catte, whose own hubs live above the framework.
    static void ResetAppCore() {
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;  // start-up is not under test
        VerrinLocalization::ResetTable();
        LobbyNeighbours::Clear();
        TableHubRegistry::Clear();
        TableHubs::Register();
        for (EGame game : {EGame::BaCay, EGame::TLMN, EGame::MauBinh, EGame::SamLoc, EGame::Poker})
            TableHubRegistry::Register<CardGameHub>(game);
        TableHubRegistry::Register<CasinoHub>(EGame::Catte);
    }
    // A configuration for the public domain.
    static std::shared_ptr<GameConfig> PublicConfig() {
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        return config;
    }
    // The GameManager on its object, one frame run.
    void StartGameManager() {
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        Step();
    }
    // The global toast, hidden.
    void AddToast() { gm->Message = TableSceneKit::AddToast(nullptr, "Toast"); }

    void TearDown() override {
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
        GameManager::ResetStatics();
        TableHubRegistry::Clear();
        LobbyNeighbours::Clear();
        VerrinLocalization::ResetTable();
        LoadedConfig::Reset();
    }

    // Connects `hub` as a table does (Init, then ClientListener with `table`), then clears the
    // wire and the journal; false when it did not connect.
    template <class Hub, class Table>
    bool ConnectHub(Hub* hub, Table& table, const std::string& url) {
        hub->Init(url);
        hub->ClientListener(table);
        const bool connected = RunUntil([&] { return hub->IsInit; });
        Settle();
        journal.Take();
        return connected;
    }

    // A few frames for sends and replies to pass, then the wire cleared.
    void Settle() {
        RunFor(0.2);
        peer->ClearMessages();
    }
    // The calls sent since the last look, as "Target(args)".
    std::vector<std::string> Wire() {
        RunFor(0.2);
        auto calls = peer->Calls();
        peer->ClearMessages();
        return calls;
    }
    // A push on the last socket opened, then `seconds` for it to arrive.
    void Push(const std::string& target, SignalR::Json arguments, double seconds = 0.1) {
        peer->LastSocket().Push(target, std::move(arguments));
        RunFor(seconds);
    }
    // The text a toast shows, "" while hidden.
    static std::string TextOf(const Handle<FlashMessageManager>& toast) {
        auto* f = toast.Get();
        return f && f->GetGameObject()->ActiveSelf() ? f->Content->GetText() : "";
    }
    std::string ToastText() const { return TextOf(gm->Message); }

    FakeHubPeerScope peer;
    GameManager* gm = nullptr;
    Journal journal;
};

}  // namespace Platform::Testing
