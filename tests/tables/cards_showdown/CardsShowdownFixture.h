#pragma once
// The card tables' fixture: an engine on a manual clock, the app core with the program's table
// hubs (the real Poker, Mau Binh and Ba Cay hubs), a toast and a loading overlay, the network
// replaced by an in-memory hub peer, and one recording controller a table in the scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RecordingTables.h"
#include "support/TableTestFixture.h"
#include "tables/cards_showdown/CardsShowdownHubs.h"
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"
#include "tables/cards_showdown/mau_binh/MauBinhHub.h"
#include "tables/cards_showdown/poker/PokerHub.h"

namespace CardsShowdownTest {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using Platform::Testing::SetPhrases;

class CardsShowdownFixture : public Platform::Testing::TableTestFixture {
protected:
    void SetUp() override {
        ResetAppCore();
        CardsShowdownHubs::Register();
        SetPhrases({{"me11014", "Room {0} {1} is full."}, {"me-99", "You left the table."}});
        LoadedConfig::Set(PublicConfig());
        StartGameManager();
        gm->AccountInfo.emplace();
        gm->CurrencyId = 1;
        AddToast();
        loading = Platform::GameObject::Create("Loading");
        gm->Loading = loading;
        Step();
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
        EXPECT_TRUE(ConnectHub(hub, table, url));
        return hub;
    }
public:
    PokerHub* PokerClient() const { return dynamic_cast<PokerHub*>(gm->PokerHub.Get()); }
    MauBinhHub* MauBinhClient() const { return dynamic_cast<MauBinhHub*>(gm->MauBinhHub.Get()); }
    ThreeCardHub* BaCayClient() const { return dynamic_cast<ThreeCardHub*>(gm->ThreeCardHub.Get()); }

protected:

    // The calls sent since the last look, as the peer recorded them.
    std::vector<Platform::Testing::FakeHubPeer::Message> Sent() {
        RunFor(0.2);
        auto out = peer->messages;
        peer->ClearMessages();
        return out;
    }

    Platform::GameObject* loading = nullptr;
};

}  // namespace CardsShowdownTest
