#pragma once
// The Mau Binh table's fixture: an engine on a manual clock, the app core with the program's table
// hubs (the real Mau Binh hub), a toast and a loading overlay, the network replaced by an in-memory
// hub peer, and the real Mau Binh scene with its controller, seats and arrangement panel. The own
// player is 10:1. Hands are real 13-card hands by ordinal (each suit block runs ace, two, ...,
// king: spades 0-12, clubs 13-25, hearts 26-38, diamonds 39-51).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableTestFixture.h"
#include "tables/cards_showdown/CardsShowdownHubs.h"
#include "tables/cards_showdown/mau_binh/MauBinhHub.h"
#include "tables/cards_showdown/mau_binh/MauBinhNewManager.h"
#include "tables/cards_showdown/mau_binh/MauBinhScene.h"
#include "tables/framework/CardGameBackgroundManager.h"

namespace MauBinhTest {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using Ints = std::vector<int32_t>;

// Row 1 a straight 5-9, row 2 a pair of kings, row 3 ace high: "sảnh", "đôi", "mậu thầu".
inline const Ints kStraightPairHigh{4, 31, 19, 46, 8, 12, 38, 14, 41, 36, 13, 50, 29};
// The same with the five-card rows swapped: the pair in front, a mis-set hand.
inline const Ints kSwapped{12, 38, 14, 41, 36, 4, 31, 19, 46, 8, 13, 50, 29};
// Row 1 three sevens, row 2 two pairs (queens, tens), row 3 a pair of fives.
inline const Ints kRivalHand{6, 45, 32, 1, 15, 11, 24, 35, 48, 2, 30, 43, 33};
// Row 1 two pairs (nines, fours), row 2 a pair of aces, row 3 jack high. The three hands share no
// card: against kStraightPairHigh's owner, row 1 is won from both, row 2 lost to both and row 3
// won from the third and lost to the rival.
inline const Ints kThirdHand{21, 47, 3, 42, 44, 0, 39, 16, 28, 5, 9, 23, 40};

inline std::string Join(const Ints& values) {
    std::string out;
    for (int32_t v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}
inline Json Cards(const Ints& ordinals, const Ints& highlighted = {}) {
    Json cards = Json::array();
    for (int32_t o : ordinals) {
        const bool lit = highlighted.empty() || std::find(highlighted.begin(), highlighted.end(), o) != highlighted.end();
        cards.push_back(Json{{"OrdinalValue", o}, {"HighLight", lit}});
    }
    return cards;
}

class MauBinhFixture : public Platform::Testing::TableTestFixture {
protected:
    void SetUp() override {
        ResetAppCore();
        CardsShowdownHubs::Register();
        Platform::Testing::SetPhrases(
            {{"me6", "Wait for the next hand"}, {"me7", "Waiting for players"}, {"me8", "You leave after this hand"},
             {"me9", "Leave cancelled"}, {"me18", "Result"}, {"ca28", "Row"}, {"ca29", "Scoop"}, {"ca31", "Dragon"},
             {"ca32", "Straight dragon"}, {"ca33", "Six pairs"}, {"ca34", "Scoop win"}, {"ca36", "One colour"},
             {"ca37", "Five pairs and trips"}, {"ca38", "Three flushes"}, {"ca39", "Three straights"},
             {"ca85", "Win"}, {"ca42", "Draw"}, {"ca145", "Arrange your cards"}, {"ca146", "seconds"}, {"ca81", "Stake: "},
             {"ca95", "Hand"}, {"tb113", "Coin table"}, {"tb112", "Gold table"}, {"na7", "Mau Binh"},
             {"me10005", "Signed in elsewhere"}});
        auto config = PublicConfig();
        config->DomainConfig->MauBinhHubUrl = "http://tables.test/maubinh/hub";
        LoadedConfig::Set(config);
        StartGameManager();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 10;
        gm->AccountInfo->PortalID = 1;
        gm->AccountInfo->GoldBalance = 5000;
        gm->CurrencyId = 1;
        AddToast();
        loading = Platform::GameObject::Create("Loading");
        gm->Loading = loading;
        Step();
    }

    // Opens the real table scene and waits until its hub is connected; wire and journal cleared.
    void OpenTable() {
        gm->CurGame = EGame::MauBinh;
        gm->CurGameHub = gm->MauBinhHub.Get();
        MauBinhScene::Build();
        Step();
        table = MauBinhNewManager::Instance().Get();
        ASSERT_NE(table, nullptr);
        background = CardGameBackgroundManager::Instance().Get();
        EXPECT_TRUE(RunUntil([&] { return Hub()->IsInit; }));
        Settle();
    }

    MauBinhHub* Hub() const { return dynamic_cast<MauBinhHub*>(gm->MauBinhHub.Get()); }
    MauBinhPlayerManager* Seat(size_t i) const { return table->PlayerManagers[i].Get(); }
    std::string FlashText() const { return TextOf(table->FlashMessage); }
    std::string NotifyText() const { return TextOf(table->NotifyMessage); }
    static bool On(const Platform::Handle<Platform::Button>& b) { return b->Interactable(); }
    bool Arranging() const { return table->PanelMyPlayerCard->ActiveSelf(); }
    // The faces the arrangement panel shows, slot by slot.
    Strings PanelFaces() const {
        Strings out;
        for (const auto& card : table->ZoomCards) out.push_back(card->SpriteName());
        return out;
    }
    // The sprite names of `ordinals`.
    Strings FacesOf(const Ints& ordinals) const {
        Strings out;
        for (int32_t o : ordinals) out.push_back(table->Face(o) ? table->Face(o)->name : "-");
        return out;
    }
    Strings RowFaces(size_t seat) const {
        Strings out;
        for (int i = 0; i < 13; ++i) {
            auto* image = Seat(seat)->Cards()->SlotImage(i);
            out.push_back(image && image->GetGameObject()->ActiveSelf() ? image->SpriteName() : "");
        }
        return out;
    }

    // A player record at server place `pos` holding `cards`.
    static Json Player(const std::string& key, int pos, int status, const Ints& cards = {}, Json extra = Json::object()) {
        Json p{{"AccountId", key},
               {"Account", {{"AccountID", key}, {"Nickname", "n" + key}, {"Avatar", "2"}, {"CoinBalance", 500},
                            {"GoldBalance", 900000}}},
               {"Status", status},
               {"Position", pos},
               {"BaiRac", Cards(cards)}};
        for (auto& [k, v] : extra.items()) p[k] = v;
        return p;
    }
    static Json Session(Json players, int step = 0, int elapsed = 0, Json loop = Json::object()) {
        const int count = static_cast<int>(players.size());
        int active = 0;
        for (auto& [k, v] : players.items())
            if (v["Status"] == 1) ++active;
        loop["Elapsed"] = elapsed;
        return Json{{"CurrentGameLoopId", 77},
                    {"CountActivePlayer", active},
                    {"Players", std::move(players)},
                    {"CountPlayers", count},
                    {"GameLoop", std::move(loop)},
                    {"GameSessionStep", step},
                    {"OwnerId", "11:1"},
                    {"Name", "MB1"},
                    {"MinBet", 5000},
                    {"MoneyType", 1}};
    }
    static Json Timer(const std::string& who = "", int total = 60) {
        return Json{{"TotalTime", total}, {"Time", total}, {"AccountId", who}, {"AllowedActions", Json::array({1})}};
    }
    // Seated as 10:1 at place 0 with 11:1 at place 1, waiting for a hand.
    void JoinTwo() {
        Json players{{"10:1", Player("10:1", 0, 2)}, {"11:1", Player("11:1", 1, 2)}};
        Push("joinGame", Json::array({Session(players), Timer()}));
        peer->ClearMessages();
    }
    // A hand dealt to both: the own hand `mine`, and the deal run out (panel open, first check sent).
    // Deals hand `hand` (77 unless told) to 10:1 and 11:1.
    void Deal(const Ints& mine = kStraightPairHigh, double seconds = 5, int hand = 77) {
        Json players{{"10:1", Player("10:1", 0, 1, mine)}, {"11:1", Player("11:1", 1, 1)}};
        Json session = Session(players, 1, 30);
        session["CurrentGameLoopId"] = hand;
        Push("startGame", Json::array({session}), seconds);
    }
    // Dealt and checked, then the row swap and Done: Done waits on the swap's check.
    void DoneDuringASwap() {
        Deal();
        CheckAnswer("10:1", kStraightPairHigh, Json::array({"sảnh", "đôi", "mậu thầu"}));
        Wire();
        table->BtnChangeChi->OnClick().Invoke();
        table->BtnDone->OnClick().Invoke();
    }
    void CheckAnswer(const std::string& who, const Ints& cards, Json names, int binhlung = 0) {
        Push("checkSortChi", Json::array({who, std::move(names), Json::array({4, 1, 0}), binhlung, Cards(cards)}));
    }

    Platform::GameObject* loading = nullptr;
    CardGameBackgroundManager* background = nullptr;
    MauBinhNewManager* table = nullptr;
};

}  // namespace MauBinhTest
