#pragma once
// The Poker table's fixture: an engine on a manual clock, the app core with the real Poker hub, a
// global toast, the network replaced by an in-memory hub peer, and the Poker table as the scene
// lays it out (seats, board, controls, pot, toasts) with the buy-in dialog beside it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableTestFixture.h"
#include "tables/cards_showdown/poker/PokerHub.h"
#include "tables/cards_showdown/poker/PokerManager.h"
#include "tables/framework/BuyChipManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/TableSceneKit.h"

namespace PokerTest {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using Platform::Testing::SetPhrases;

// The own player is 10:1.
class PokerFixture : public Platform::Testing::TableTestFixture {
protected:
    void SetUp() override {
        ResetAppCore();
        TableHubRegistry::Register<PokerHub>(EGame::Poker);
        SetPhrases({{"me6", "Next hand soon"}, {"me7", "Waiting for players"}, {"me8", "You leave after this hand"},
                    {"me9", "Leave cancelled"}, {"ca124", "No buy-in possible"}, {"ca81", "Stake: "}, {"ca95", "Hand"},
                    {"tb113", "Coin table"}, {"tb112", "Gold table"}, {"na2", "Poker"}, {"ca01", "Raise"},
                    {"ca04", "Bet"}, {"ca13", "High card"}, {"ca14", "One pair"},
                    {"ca15", "Two pairs"}, {"ca16", "Three of a kind"}});
        auto config = PublicConfig();
        config->DomainConfig->PokerHubUrl = "http://tables.test/poker/hub";
        LoadedConfig::Set(config);
        StartGameManager();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 10;
        gm->AccountInfo->PortalID = 1;
        gm->CurrencyId = 1;
        for (int i = 0; i < 3; ++i) gm->AvatarSprites.push_back(Platform::Sprite::Make("avatar" + std::to_string(i), {}));
        AddToast();
        gm->Loading = Platform::GameObject::Create("Loading");
        Step();
    }

    // Opens the table as the scene does and waits until its hub is connected; wire cleared.
    void OpenTable() {
        gm->CurGame = EGame::Poker;
        gm->CurGameHub = gm->PokerHub.Get();
        auto* canvas = TableSceneKit::AddCanvas();
        table = PokerManager::Build(canvas);
        dialog = BuyChipManager::Build(canvas);
        canvas->SetActive(true);
        Step();
        background = CardGameBackgroundManager::Instance().Get();
        EXPECT_TRUE(RunUntil([&] { return Hub()->IsInit; }));
        Settle();
    }
    PokerHub* Hub() const { return dynamic_cast<PokerHub*>(gm->PokerHub.Get()); }

    // A player record at server position `pos`; `extra` adds fields.
    static std::string Player(const std::string& key, int pos, int status, int64_t chips,
                              const std::string& extra = "") {
        return "\"" + key + "\": {\"AccountId\": \"" + key + "\", \"Account\": {\"AccountID\": \"" + key +
               "\", \"Nickname\": \"n" + key + "\", \"Avatar\": \"1\", \"CoinBalance\": 500000, \"GoldBalance\": 900000}" +
               ", \"Status\": " + std::to_string(status) + ", \"Position\": " + std::to_string(pos) +
               ", \"Chips\": " + std::to_string(chips) + extra + "}";
    }
    static Json Session(const std::string& players, int count, const std::string& loop = R"({"Phrase": 1})",
                        int minBet = 1000, int elapsed = 0) {
        return Json::parse("{\"CurrentGameLoopId\": \"77\", \"Name\": \"P1\", \"MinBet\": " + std::to_string(minBet) +
                           ", \"MoneyType\": 0, \"CountPlayers\": " + std::to_string(count) +
                           ", \"ClientElapsed\": " + std::to_string(elapsed) + ", \"Players\": {" + players +
                           "}, \"GameLoop\": " + loop + "}");
    }
    void Join(const Json& session) { Push("joinGame", Json::array({session, Json::parse(R"({"Time": 0})")})); }
    // Joins as 10:1 at position 2 with 11:1 at position 1, waiting.
    void JoinTwo(int64_t myChips = 50000) {
        Join(Session(Player("10:1", 2, 2, myChips) + "," + Player("11:1", 1, 1, 40000), 2));
        Settle();
    }

    PokerPlayerManager* Seat(int i) const { return table->PlayerManagers[static_cast<size_t>(i)].Get(); }
    PokerButtonManager* Buttons() const { return table->ButtonManager.Get(); }
    PokerBettingManager* Betting() const { return table->ButtonManager->BettingManager.Get(); }
    std::string FlashText() const { return TextOf(table->FlashMessage); }
    std::string NotifyText() const { return TextOf(table->NotifyMessage); }
    // "hidden", "on" or "off".
    static std::string State(const Platform::Handle<Platform::Button>& b) {
        if (!b->GetGameObject()->ActiveSelf()) return "hidden";
        return b->Interactable() ? "on" : "off";
    }

    PokerManager* table = nullptr;
    BuyChipManager* dialog = nullptr;
    CardGameBackgroundManager* background = nullptr;
};

}  // namespace PokerTest
