/*
 * Stands in for a real table so that tests can drive the betting gates directly. A component
 * answers the gate interface from plain public fields and hands bet echoes on to the gate manager.
 * SetUp loads the config and starts the game manager, builds seats, flights and gates under one
 * root, switches them on, and then connects the hub and waits until it is initialised. Tests
 * answer the hub's open calls through the peer and read the outcome back as gate texts and column
 * amounts.
 */
#pragma once
// The Baccarat table's betting half under test: the manual clock, the app core with its Baccarat
// hub on the in-memory hub peer, and a fixture table (the gate table face, filled from a fixture
// room of value 100: the local player 1001:7 on seat 0, 1002:7 on seat 1, 1003:7 on seat 2) with
// the five gates, their columns and the chip flights as the table scene lays them out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "support/TableTestFixture.h"
#include "tables/casino_a/baccarat/BaccaratGates.h"
#include "tables/framework/CasinoPlayerManager.h"

namespace BaccaratTest {

using Strings = std::vector<std::string>;
using Baccarat::EGate;

// The gate table face filled by the test.
class FixtureTable : public Platform::Component, public IBaccaratGateTable {
public:
    std::optional<PlayerGameState> me;
    int64_t value = 100;
    int32_t moneyType = 1;
    bool result = false;
    int64_t chosen = 100;
    ChipPictureMap chips;
    std::vector<CasinoPlayerManager*> seats;
    BaccaratHub* hub = nullptr;
    BaccaratBetGateManager* gates = nullptr;
    Strings messages;
    int readies = 0;

    EGame ChipTableGame() const override { return EGame::Baccarat; }
    ChipPictureMap& LsChipValue() override { return chips; }
    int64_t CurChipValue() const override { return chosen; }
    // Null while `me` is empty, which is how a test plays an unseated user. The pointer aims into
    // the optional, so resetting `me` invalidates it.
    const PlayerGameState* MyPlayer() const override { return me ? &*me : nullptr; }
    int64_t Value() const override { return value; }
    int32_t MoneyType() const override { return moneyType; }
    bool InResultPhase() const override { return result; }
    CasinoHub* TableHub() override { return hub; }
    std::vector<CasinoPlayerManager*> Seats() override { return seats; }
    // Keeps the code as decimal text, so -20023 is stored as "-20023", and drops the arguments.
    void ShowMessage(int64_t code, const nlohmann::json&) override { messages.push_back(std::to_string(code)); }
    // Counts each call, but marks only seat 0, the local player's. The empty check lets a test run
    // without seats.
    void MyPlayerReady() override {
        ++readies;
        if (!seats.empty()) seats[0]->ShowGateReady(true);
    }
    BaccaratHub* Hub() override { return hub; }
    // Needs `gates` to be set, which is why SetUp assigns it before it initialises the hub.
    void UpdateBetMoney(const BaccaratBet& bet) override { gates->RouteBetEcho(bet); }
};

class BaccaratFixture : public Platform::Testing::TableTestFixture {
protected:
    static constexpr const char* kHub = "http://tables.test/baccarat/hub";
    static constexpr const char* kMe = "1001:7";
    static constexpr const char* kOther = "1002:7";
    static constexpr const char* kThird = "1003:7";

    void SetUp() override {
        ResetAppCore();
        auto config = PublicConfig();
        CasinoConfig::Map vip;
        for (int64_t v : {100, 500, 1000, 5000, 10000}) {
            CasinoConfig c;
            c.Number = std::to_string(v);
            c.Value = v;
            // The five chips sit under key 100, the same number as the table's `value` and the
            // room's Value.
            vip[100].push_back(c);
        }
        config->CasinoVipConfig = vip;
        LoadedConfig::Set(config);
        StartGameManager();
        AddToast();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 50'000;

        root = Platform::GameObject::Create("Table", nullptr, false);
        table = root->AddComponent<FixtureTable>();
        for (int64_t v : {100, 500, 1000, 5000, 10000}) table->chips[v] = Platform::Sprite::Make("chip_" + std::to_string(v), {10, 10});
        table->me.emplace();
        table->me->AccountId = kMe;
        for (int i = 0; i < 3; ++i) table->seats.push_back(CasinoPlayerManager::Build(root, "Seat" + std::to_string(i)));
        flights = BaccaratChipMoveManager::Build(root);
        gates = BaccaratBetGateManager::Build(root, flights);
        table->gates = gates;
        // Must come after StartGameManager, and the concrete type is needed for Init and IsInit
        // below.
        table->hub = dynamic_cast<BaccaratHub*>(gm->BaccaratHub.Get());
        root->SetActive(true);
        for (auto* seat : table->seats) seat->GetGameObject()->SetActive(true);
        flights->GetGameObject()->SetActive(true);
        gates->GetGameObject()->SetActive(true);
        const Strings keys{kMe, kOther, kThird};
        for (size_t i = 0; i < keys.size(); ++i)
            table->seats[i]->SetInfo(keys[i], "P" + std::to_string(i), 50'000, "0", false, false, i == 0);
        flights->Init(Room());
        table->hub->Init(kHub);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // unconnected hub.
        ASSERT_TRUE(RunUntil([&] { return table->hub->IsInit; }));
        Settle();
    }

    BaccaratRoom Room() const {
        BaccaratRoom room;
        room.Id = 7;
        room.Value = 100;
        room.Currency = ECurrencyQuery::ZUL;
        return room;
    }
    // The default balance of 40,000 differs from the 50,000 the seats start with, so a balance
    // taken from the bet can be told apart.
    static BaccaratBet BetOf(const std::string& id, int64_t amount, EGate gate, int64_t balance = 40'000) {
        BaccaratBet bet;
        bet.id = id;
        bet.amount = amount;
        bet.gate = gate;
        bet.balance = balance;
        return bet;
    }
    static CasinoResponse<CasinoPlayerClearBet> ClearOf(const std::string& id, int64_t balance) {
        CasinoResponse<CasinoPlayerClearBet> clear;
        clear.Result.emplace();
        clear.Result->Id = id;
        clear.Result->Balance = balance;
        return clear;
    }
    BaccaratBetGateElement* Gate(EGate g) const { return gates->GateOf(g); }
    // "mine/total" texts of a gate.
    std::string Texts(EGate g) const {
        return Gate(g)->TxtMyBet->GetText() + "/" + Gate(g)->TxtTotalBet->GetText();
    }
    // The amounts of a gate's three columns, "mine other1 other2".
    std::string Columns(EGate g) const {
        auto* e = Gate(g);
        return std::to_string(e->colMybet->CurrentBet()) + " " + std::to_string(e->colEnemyBet1->CurrentBet()) + " " +
               std::to_string(e->colEnemyBet2->CurrentBet());
    }
    // Replies the oldest open invocation of `target` with `result`.
    void Answer(const std::string& target, const Platform::SignalR::Json& result) {
        // Walks from the oldest message and takes the first one still open. Clearing its id marks
        // it answered, so with two open "Bet" calls, two Answers complete them in the order they
        // were sent.
        for (auto& m : peer->messages)
            if (m.target == target && m.invocationId) {
                peer->LastSocket().Complete(*m.invocationId, result);
                m.invocationId.reset();
                // Gives the reply time to reach its handler before the test goes on.
                RunFor(0.1);
                return;
            }
        ADD_FAILURE() << "no open " << target;
    }
    // A non-zero `code` makes a refusal that still carries the bet in "r". The gate travels as its
    // number.
    static Platform::SignalR::Json BetReply(const BaccaratBet& bet, int64_t code = 0) {
        return {{"c", code}, {"m", ""}, {"r", {{"id", bet.id}, {"balance", bet.balance}, {"amount", bet.amount},
                                             {"gate", static_cast<int32_t>(bet.gate)}}}};
    }

    Platform::GameObject* root = nullptr;
    FixtureTable* table = nullptr;
    BaccaratChipMoveManager* flights = nullptr;
    BaccaratBetGateManager* gates = nullptr;
};

}  // namespace BaccaratTest
