#pragma once
// The second casino family's hubs under test: an engine on a manual clock, the app core with the
// program's table hubs, a toast, the network replaced by an in-memory hub peer, and recording
// stand-ins of the Dragon Tiger, Roulette and Blackjack table controllers, each writing
// "<operation> <record as JSON>" into a shared journal.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/json/Json.h"
#include "support/TableTestFixture.h"

namespace CasinoFamilyTest {

using Strings = std::vector<std::string>;

using Journal = Platform::Testing::Journal;

template <class Face>
class RecordingTable : public Platform::Component, public Face {
public:
    using Room = typename Face::RoomRecord;
    Journal* journal = nullptr;

    void EnterGame(const CasinoResponse<Room>& reply) override { Note("EnterGame", reply); }
    void UpdateRoom(const CasinoResponse<Room>& envelope, bool isBegin) override {
        Note(isBegin ? "UpdateRoom begin" : "UpdateRoom", envelope);
    }
    void PlayerJoin(const typename Face::PlayerRecord& player) override { Note("PlayerJoin", player); }
    void GetChatMessage(const std::string& id, const std::string& name, const std::string& text) override {
        journal->lines.push_back("GetChatMessage " + id + "|" + name + "|" + text);
    }
    void RegisterLeaveRoom(const CasinoPlayerLeave& leave) override { Note("RegisterLeaveRoom", leave); }
    void ClearBetting(const CasinoPlayerClearBet& clear) override { Note("ClearBetting", clear); }
    void PlayerBet(const typename Face::BetRecord& bet) override { Note("PlayerBet", bet); }
    void ConfirmBetted(const CasinoResponse<CasinoPlayerLeave>& envelope) override { Note("ConfirmBetted", envelope); }
    void PlayerLeave(const std::vector<CasinoPlayerLeave>& leavers) override { Note("PlayerLeave", leavers); }

protected:
    template <class T>
    void Note(const std::string& op, const T& value) {
        journal->lines.push_back(op + " " + Platform::Json::Write(value));
    }
};

using RecordingDragonTiger = RecordingTable<IDragonTigerTable>;
using RecordingRoulette = RecordingTable<IRouletteTable>;

class RecordingBlackjack final : public RecordingTable<IBlackjackTable> {
public:
    void ConnectionChanged() override { journal->lines.push_back("ConnectionChanged"); }
    void UpdateDealerHand(const BlackjackHand& hand) override { Note("UpdateDealerHand", hand); }
    // Pays in two steps a second apart, so a test sees it run as a routine.
    Platform::Routine UpdatePrizes(std::vector<BlackjackPrize> prizes) override {
        Note("UpdatePrizes", prizes);
        co_await Platform::WaitForSeconds(1);
        journal->lines.push_back("UpdatePrizes paid");
    }
    void PlayerRequest(const BlackjackPlayerAction& action) override { Note("PlayerRequest", action); }
};

class CasinoFamilyFixture : public Platform::Testing::TableTestFixture {
protected:
    static constexpr const char* kDragonTigerHub = "http://tables.test/dragontiger/hub";
    static constexpr const char* kRouletteHub = "http://tables.test/roulette/hub";
    static constexpr const char* kBlackjackHub = "http://tables.test/blackjack/hub";

    void SetUp() override {
        ResetAppCore();
        StartGameManager();
        AddToast();

        tables = Platform::GameObject::Create("Tables");
        dragonTiger = Add<RecordingDragonTiger>();
        roulette = Add<RecordingRoulette>();
        blackjack = Add<RecordingBlackjack>();
        dragonTigerHub = dynamic_cast<DragonTigerHub*>(gm->DragonTigerHub.Get());
        rouletteHub = dynamic_cast<RouletteHub*>(gm->RouletteHub.Get());
        blackjackHub = dynamic_cast<BlackjackHub*>(gm->BlackjackHub.Get());
        ASSERT_TRUE(dragonTigerHub && rouletteHub && blackjackHub);
    }

    template <class T>
    T* Add() {
        auto* table = tables->AddComponent<T>();
        table->journal = &journal;
        return table;
    }

    // Init, ClientListener (as a table scene does), connected, the EnterGame reply taken; the
    // wire and the journal cleared.
    template <class Hub, class Table>
    void Connect(Hub* hub, Table* table, const char* url) {
        // The type named: clang before 17 drops the destructor of a braced list assigned to a
        // json in a template, so each Connect would leak the reply it replaces.
        peer->results["EnterGame"] = Platform::SignalR::Json{{"c", 0}};
        ASSERT_TRUE(ConnectHub(hub, *table, url));
    }
    void ConnectAll() {
        Connect(dragonTigerHub, dragonTiger, kDragonTigerHub);
        Connect(rouletteHub, roulette, kRouletteHub);
        Connect(blackjackHub, blackjack, kBlackjackHub);
    }
    // The socket a hub's connection runs on (they open in the order connected).
    Platform::Testing::FakeHubPeer::FakeSocket& SocketOf(const char* url) {
        for (auto& s : peer->sockets)
            if (s->url.find(std::string(url).substr(std::string("http://tables.test").size())) != std::string::npos &&
                !s->ended)
                return *s;
        throw std::runtime_error("no socket for " + std::string(url));
    }
    // "playerOtherDevice" on `url`: the -20024 text for 3.5 s, and 3 s later the game closes
    // (ExitGame, the hub reset, no current casino hub).
    void ExpectOtherDeviceClosesTheGame(const char* url, ICasinoHub* hub) {
        gm->CurCasinoHub = hub;
        HideToast();
        SocketOf(url).Push("playerOtherDevice", Platform::SignalR::Json::array({nullptr}));
        RunFor(0.1);
        EXPECT_EQ(ToastText(), "ca-20024");
        RunFor(2.7);
        EXPECT_TRUE(hub->IsInit);
        EXPECT_TRUE(peer->Calls().empty());
        RunFor(0.3);
        EXPECT_EQ(peer->Calls(), (Strings{"ExitGame()"}));
        EXPECT_FALSE(hub->IsInit);
        EXPECT_FALSE(gm->CurCasinoHub.IsAlive());
        peer->ClearMessages();
    }
    // `hub` connected with `table` on `url`, then closed by "playerOtherDevice" as above.
    template <class Hub, class Table>
    void ExpectOtherDeviceClosesTheGameAfterConnect(Hub* hub, Table* table, const char* url) {
        SCOPED_TRACE(url);
        Connect(hub, table, url);
        ExpectOtherDeviceClosesTheGame(url, hub);
    }
    // One hub call whose reply codes are checked: its outcome per code is "callback", a toast
    // text, or "" for nothing.
    struct ReplyCall {
        const char* name;
        const char* method;
        Platform::SignalR::Json result;
        std::function<void()> send;
        Strings outcomes;
        bool onTable = false;  // the error goes through the table's ShowMessage
    };
    // Each call answered with each of `codes` (its reply carrying the call's record): `called`
    // counts the callbacks, the toast shows the outcome's text; `check` then looks further.
    void ExpectReplyOutcomes(const std::vector<ReplyCall>& calls, const std::vector<int64_t>& codes, int& called,
                             const std::function<void(const ReplyCall&, const std::string&)>& check = {}) {
        for (const auto& c : calls) {
            for (size_t i = 0; i < codes.size(); ++i) {
                SCOPED_TRACE(std::string(c.name) + " code " + std::to_string(codes[i]));
                peer->results[c.method] = {{"c", codes[i]}, {"m", "server text"}, {"r", c.result}};
                called = 0;
                HideToast();
                c.send();
                RunFor(0.2);
                const std::string& expected = c.outcomes[i];
                const bool success = expected == "callback";
                EXPECT_EQ(called, success ? 1 : 0);
                EXPECT_EQ(ToastText(), success ? "" : expected);
                if (check) check(c, expected);
            }
        }
    }
    void HideToast() {
        if (auto* f = gm->Message.Get()) f->GetGameObject()->SetActive(false);
    }

    Platform::GameObject* tables = nullptr;
    RecordingDragonTiger* dragonTiger = nullptr;
    RecordingRoulette* roulette = nullptr;
    RecordingBlackjack* blackjack = nullptr;
    DragonTigerHub* dragonTigerHub = nullptr;
    RouletteHub* rouletteHub = nullptr;
    BlackjackHub* blackjackHub = nullptr;
};

}  // namespace CasinoFamilyTest
