#pragma once
// The card tables' fixture: an engine on a manual clock, the app core with the program's table
// hubs (the real Poker, Mau Binh and Ba Cay hubs), a toast and a loading overlay, the network
// replaced by an in-memory hub peer, and one recording controller a table in the scene.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RecordingTables.h"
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
#include "tables/cards_showdown/CardsShowdownHubs.h"
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"
#include "tables/cards_showdown/mau_binh/MauBinhHub.h"
#include "tables/cards_showdown/poker/PokerHub.h"
#include "tables/framework/TableHubs.h"

namespace CardsShowdownTest {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;

inline void SetPhrases(std::initializer_list<std::pair<std::string, std::string>> phrases) {
    for (const auto& [key, text] : phrases) {
        auto t = std::make_shared<VerrinTranslation>();
        t->Language = "English";
        t->Text = text;
        VerrinLocalization::Translations[key] = t;
    }
}

class CardsShowdownFixture : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;  // start-up is not under test
        VerrinLocalization::ResetTable();
        LobbyNeighbours::Clear();
        TableHubRegistry::Clear();
        TableHubs::Register();
        CardsShowdownHubs::Register();
        SetPhrases({{"me11014", "Room {0} {1} is full."}, {"me-99", "You left the table."}});
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        LoadedConfig::Set(config);
        gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Step();
        gm->AccountInfo.emplace();
        gm->CurrencyId = 1;

        auto* toast = Platform::GameObject::Create("Toast");
        auto* flash = toast->AddComponent<FlashMessageManager>();
        flash->Content = Platform::GameObject::Create("Content", toast)->AddComponent<Platform::Text>();
        toast->SetActive(false);
        gm->Message = flash;
        loading = Platform::GameObject::Create("Loading");
        gm->Loading = loading;
        Step();
    }

    void TearDown() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        GameManager::ResetStatics();
        TableHubRegistry::Clear();
        LobbyNeighbours::Clear();
        VerrinLocalization::ResetTable();
        LoadedConfig::Reset();
    }

    // A recording controller of kind T on its own object in the scene.
    template <class T>
    T* AddTable(const std::string& name) {
        auto* table = Platform::GameObject::Create(name)->AddComponent<T>();
        table->journal = &journal;
        table->name = name;
        return table;
    }
    // Connects `hub` as the table does (Init, then ClientListener with `table`), then clears the
    // wire and the journal.
    template <class Hub, class Table>
    Hub* Enter(Hub* hub, Table& table, const std::string& url = "http://tables.test/card/hub") {
        hub->Init(url);
        hub->ClientListener(table);
        EXPECT_TRUE(RunUntil([&] { return hub->IsInit; }));
        Settle();
        journal.Take();
        return hub;
    }
public:
    PokerHub* PokerClient() const { return dynamic_cast<PokerHub*>(gm->PokerHub.Get()); }
    MauBinhHub* MauBinhClient() const { return dynamic_cast<MauBinhHub*>(gm->MauBinhHub.Get()); }
    ThreeCardHub* BaCayClient() const { return dynamic_cast<ThreeCardHub*>(gm->ThreeCardHub.Get()); }

protected:

    void Settle() {
        RunFor(0.2);
        peer->ClearMessages();
    }
    // The calls sent since the last look, as the peer recorded them.
    std::vector<Platform::Testing::FakeHubPeer::Message> Sent() {
        RunFor(0.2);
        auto out = peer->messages;
        peer->ClearMessages();
        return out;
    }
    std::vector<std::string> Wire() {
        RunFor(0.2);
        auto calls = peer->Calls();
        peer->ClearMessages();
        return calls;
    }
    void Push(const std::string& target, Json arguments) {
        peer->LastSocket().Push(target, std::move(arguments));
        RunFor(0.1);
    }
    std::string ToastText() const {
        auto* f = gm->Message.Get();
        return f && f->GetGameObject()->ActiveSelf() ? f->Content->GetText() : "";
    }

    Platform::Testing::FakeHubPeerScope peer;
    GameManager* gm = nullptr;
    Platform::GameObject* loading = nullptr;
    Journal journal;
};

}  // namespace CardsShowdownTest
