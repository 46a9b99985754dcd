#pragma once
// The Ba Cay table's fixture: an engine on a manual clock, the app core with the real Ba Cay hub,
// a global toast and loading overlay, the network replaced by an in-memory hub peer, and the
// table as its scene builds it (seats, widgets, pot and templates), without the room picker and
// the lobby header. The own player is 10:1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableTestFixture.h"
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"
#include "tables/cards_showdown/ba_cay/ThreeCardManager.h"
#include "tables/cards_showdown/ba_cay/ThreeCardScene.h"
#include "tables/framework/CardGameBackgroundManager.h"

namespace BaCayTest {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using Platform::Testing::SetPhrases;

inline bool Shown(const Platform::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }

class BaCayFixture : public Platform::Testing::TableTestFixture {
protected:
    void SetUp() override {
        ResetAppCore();
        TableHubRegistry::Register<ThreeCardHub>(EGame::BaCay);
        SetPhrases({{"me6", "Wait for the next round"}, {"me25", "Place your bets"}, {"me18", "Results"},
                    {"me8", "You leave after this round"}, {"me9", "Leave cancelled"}, {"ca81", "Stake: "},
                    {"ca95", "Round"}, {"tb113", "Coin table"}, {"tb112", "Gold table"}, {"na1", "Ba Cay"},
                    {"ca59", "Sell the dealer seat?"}, {"ca25", "Another player wants it"}, {"ca60", "Buy the dealer seat?"},
                    {"ca26", "gives up the dealer seat"}, {"ca85", "Win"}, {"ca90", "Chicken!"},
                    {"me10005", "Signed in elsewhere"}});
        auto config = PublicConfig();
        config->DomainConfig->BaCayHubUrl = "http://tables.test/bacay/hub";
        LoadedConfig::Set(config);
        StartGameManager();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 10;
        gm->AccountInfo->PortalID = 1;
        gm->AccountInfo->GoldBalance = 5000;
        gm->CurrencyId = 1;
        for (int i = 0; i < 4; ++i) gm->AvatarSprites.push_back(Platform::Sprite::Make("avatar_" + std::to_string(i), {96, 96}));
        AddToast();
        loading = Platform::GameObject::Create("Loading");
        gm->Loading = loading;
        Step();
    }

    // Opens the table of `game` as the scene does (in place of the one open) and waits until its
    // hub is connected; the wire is cleared.
    void OpenTable(EGame game = EGame::BaCay) {
        if (table) {
            Platform::Destroy(table->GetGameObject()->Root());
            Step();
            table = nullptr;
        }
        BuildTable(game);
        EXPECT_TRUE(RunUntil([&] { return Hub()->IsInit; }));
        Settle();
    }
    void BuildTable(EGame game) {
        gm->CurGame = game;
        gm->CurGameHub = gm->ThreeCardHub.Get();
        auto* canvas = TableSceneKit::AddCanvas();
        table = ThreeCardScene::BuildTable(canvas);
        canvas->SetActive(true);
        background = CardGameBackgroundManager::Instance().Get();
        Step();
    }
    // The same table over the real network: waits in real time for the connection.
    void OpenTableOnline() {
        BuildTable(gm->CurGame);
        EXPECT_TRUE(RunUntilReal([&] { return Hub()->IsInit; }));
    }

    ThreeCardHub* Hub() const { return dynamic_cast<ThreeCardHub*>(gm->ThreeCardHub.Get()); }
    ThreeCardPlayerManager* SeatAt(size_t i) const { return table->PlayerManagers[i].Get(); }
    std::string FlashText() const { return TextOf(table->FlashMessage); }
    std::string NotifyText() const { return TextOf(table->NotifyMessage); }
    bool PotShown() const { return Shown(table->ChipPot.Get()); }
    std::string PotText() const { return PotShown() ? table->ChipPot->TxtChip->GetText() : ""; }
    ThreeCardButtonManager* Bar() const { return table->ButtonManager.Get(); }
    // The action bar's shown controls, "" when the bar is hidden.
    std::string BarState() const {
        auto* bar = Bar();
        if (!Shown(bar)) return "";
        std::string out;
        auto add = [&](const Platform::Component* c, const char* name) {
            if (Shown(c)) out += (out.empty() ? "" : " ") + std::string(name);
        };
        add(bar->BtnFedChicken.Get(), "chicken");
        add(bar->BtnBetOtherMin.Get(), "min");
        add(bar->BtnBetOtherMax.Get(), "max");
        add(bar->TgConfirmBetOther.Get(), "toggle");
        return out;
    }
    void Tap(const Platform::Handle<Platform::Button>& button) { button->Press(); }

    // A player record at server position `pos`.
    static Json Player(const std::string& key, int pos, int status = 1, bool fed = false, const std::string& cards = "",
                       int64_t gold = 100000, const std::string& avatar = "1") {
        return Json::parse("{\"AccountId\": \"" + key + "\", \"Account\": {\"AccountID\": \"" + key +
                           "\", \"Nickname\": \"n" + key + "\", \"Avatar\": \"" + avatar +
                           "\", \"CoinBalance\": 500, \"GoldBalance\": " + std::to_string(gold) +
                           "}, \"Status\": " + std::to_string(status) + ", \"Position\": " + std::to_string(pos) +
                           ", \"FedChicken\": " + (fed ? "true" : "false") + ", \"Hand\": {\"HandCards\": [" + cards +
                           "]}}");
    }
    // A premium session with minimum 1,000 and maximum 10,000 owned by `owner`.
    static Json Session(const std::vector<Json>& players, int active, const std::string& owner = "11:1",
                        const Strings& fed = {}) {
        Json session = {{"CurrentGameLoopId", "501"}, {"Name", "B1"}, {"OwnerId", owner}, {"MoneyType", 1},
                        {"MinBet", 1000}, {"MaxBet", 10000}, {"CountActivePlayer", active}};
        Json map = Json::object();
        for (const auto& p : players) map[p["AccountId"].get<std::string>()] = p;
        session["Players"] = map;
        session["GameLoop"] = {{"Phrase", 1}, {"FedChickenLogs", fed}};
        return session;
    }
    static Json Timer(int seconds = 10) { return {{"TotalTime", seconds}, {"Time", seconds}}; }

    // The own player 10:1 at position 0 with the dealer 11:1 at 1 and 12:1, 13:1 at 2 and 3, all playing.
    std::vector<Json> FourPlayers() const {
        return {Player("10:1", 0), Player("11:1", 1), Player("12:1", 2), Player("13:1", 3)};
    }
    void Join(const Json& session) { Push("joinGame", Json::array({session, Timer()})); }

    Platform::GameObject* loading = nullptr;
    CardGameBackgroundManager* background = nullptr;
    ThreeCardManager* table = nullptr;
};

}  // namespace BaCayTest
