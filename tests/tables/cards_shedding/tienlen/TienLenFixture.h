/*
 * Drives the table controller through its public surface and checks it from the outside: a test
 * builds a table, pushes server events at the hub, lets the manual clock run, then reads the
 * journal, the sent calls and the shown texts. The recorders override the virtual operations of a
 * seat, the own hand and the effects, and append to one shared journal, so the order of lines
 * across them is the order of the controller's calls. SetUp must run before a table is built,
 * since building uses the game manager and its hub. The Player and Session helpers produce the
 * JSON text that the pushes carry.
 */
#pragma once
// The Tien Len table's fixture: an engine on a manual clock, the app core with the program's table
// hubs (the real Tien Len hub), a global toast and loading overlay, the network replaced by an
// in-memory hub peer, and a Tien Len table whose four seats, hand and effects either record what the
// controller asks of them into one journal or are the real views and effects the scene builds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lobby/LayoutKit.h"
#include "support/TableTestFixture.h"
#include "tables/cards_shedding/tienlen/TLMNHub.h"
#include "tables/cards_shedding/tienlen/TLMNManager.h"
#include "tables/cards_shedding/tienlen/TLMNScene.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/TableSceneKit.h"

namespace TienLenTest {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;

using Journal = Platform::Testing::Journal;

// The comma is put before a value once the text has content, so {8, 9} gives "8,9" and an empty
// list gives "". A journal line for an empty list therefore ends in the space after its operation.
inline std::string Ints(const std::vector<int32_t>& values) {
    std::string out;
    for (int32_t v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}
// Ordinals are printed raw, so a card with ordinal -1 appears as "-1" and is not dropped.
inline std::string Ordinals(const std::vector<TienLenMienNam::Card>& cards) {
    std::string out;
    for (const auto& c : cards) out += (out.empty() ? "" : ",") + std::to_string(c.OrdinalValue);
    return out;
}

// A seat that writes "seat<i> <operation> <arguments>" for what changes it visibly; it has no
// parts to look for.
class RecordingSeat : public TLMNPlayerManager {
protected:
    void Awake() override {}

public:
    Journal* journal = nullptr;
    int index = 0;
    // The prefix is the seat's slot at the table, which is not always the server position. Without
    // a journal the line is dropped, which covers calls made before BuildTable has assigned the
    // pointer.
    void Write(const std::string& line) {
        if (journal) journal->lines.push_back("seat" + std::to_string(index) + " " + line);
    }
    // Resets state without writing a line, so a seat that is emptied leaves no trace in the
    // journal; tests check its AccountId instead.
    void Init() override {
        AccountId.clear();
        IsAllowChan = false;
        IsFolded = false;
    }
    // The one override here that also runs the base method, so the base's own handling of the
    // player data still happens. The avatar is left out of the line.
    void SetPlayerInfo(const std::string& id, const std::string& nick, int64_t balance, const std::string& avatar) override {
        TLMNPlayerManager::SetPlayerInfo(id, nick, balance, avatar);
        Write("SetPlayerInfo " + id + " " + nick + " " + std::to_string(balance));
    }
    void BlearPlayer(bool dimmed) override { Write(std::string("Blear ") + (dimmed ? "1" : "0")); }
    void MappingCardCount(int32_t count) override { Write("CardCount " + std::to_string(count)); }
    void ShowTimer(int32_t seconds) override { Write("Timer " + std::to_string(seconds)); }
    void FightCard(const std::vector<int32_t>& cards) override { Write("FightCard " + Ints(cards)); }
    // The last number is the position argument, not the slot: "seat1 OtherFightCard 8,9 1" carries
    // slot 1 in the prefix and position 1 at the end.
    void OtherFightCard(const std::vector<int32_t>& cards, int pos) override {
        Write("OtherFightCard " + Ints(cards) + " " + std::to_string(pos));
    }
    void ShowFold(bool end) override { Write(std::string("Fold ") + (end ? "end" : "start")); }
    void SortingCard(const std::vector<TienLenMienNam::Card>& cards) override { Write("Sorting " + Ordinals(cards)); }
    void AllowChanNgay(const std::vector<TienLenMienNam::Card>& cards) override { Write("AllowChan " + Ordinals(cards)); }
    void UpdateCoin(int64_t amount) override { Write("UpdateCoin " + std::to_string(amount)); }
    void ShowLeaveRoom(bool leaving) override { Write(std::string("Leaving ") + (leaving ? "1" : "0")); }
    // Seconds are cut to a whole number, so a duration of 3.0 is written as "3" and a difference
    // in the fraction would not show.
    void ShowMessage(const std::string& text, float seconds) override {
        Write("Chat " + text + " " + std::to_string(static_cast<int>(seconds)));
    }
    void ShowEmotion(const std::string& name, float seconds) override {
        Write("Emotion " + name + " " + std::to_string(static_cast<int>(seconds)));
    }
};

// Replaces just the drawing of the own cards; the other operations stay those of the base class.
// Two cards 4 and 9 give "hand 4,9".
class RecordingHand : public TLMNCardManager {
public:
    Journal* journal = nullptr;
    void ShowMyPlayerCards(const std::vector<TienLenMienNam::Card>& cards) override {
        if (journal) journal->lines.push_back("hand " + Ordinals(cards));
    }
};

class RecordingEffects : public TLMNTableEffects {
public:
    Journal* journal = nullptr;
    void Write(const std::string& line) {
        if (journal) journal->lines.push_back("fx " + line);
    }
    void ChiaBai(const TienLenMienNam::Players& players) override { Write("ChiaBai " + std::to_string(players.size())); }
    // Writes the number of played entries, not their cards, and then the count of cards that are
    // out. With two players holding two cards and one card, one entry and 2*13 - 3 = 23 cards out
    // give "fx FakeGamePlayed 1 23".
    void FakeGamePlayed(const std::vector<TienLenMienNam::TienLenGameLoop::CurrTurnCard>& played, int32_t out) override {
        Write("FakeGamePlayed " + std::to_string(played.size()) + " " + std::to_string(out));
    }
    void ShowSpecialFight(const std::vector<TienLenMienNam::Card>& cards) override { Write("Special " + Ordinals(cards)); }
    void CheckFightFaster(const std::vector<TienLenMienNam::Card>& cards) override { Write("Hint " + Ordinals(cards)); }
    // The hand's id alone is written, which is enough to tell a late result of one hand from that
    // of another.
    void ShowResult(const TienLenMienNam::GameSession& s) override { Write("Result " + std::to_string(s.CurrentGameLoopId)); }
    void HideResult(float) override { Write("HideResult"); }
    void FlipPlayedCards() override { Write("Flip"); }
};

using Platform::Testing::SetPhrases;

// The own player is 10:1.
class TienLenFixture : public Platform::Testing::TableTestFixture {
protected:
    void SetUp() override {
        ResetAppCore();
        TLMNHub::Register();
        // Message codes from the server are looked up as "me" plus the code: -99 finds "me-99" and
        // 11007 finds "me11007", whose {0} and {1} take the parameters. Changing a text here
        // breaks the tests that compare it.
        SetPhrases({{"me6", "Wait for the next hand"}, {"me7", "Waiting for players"}, {"me8", "You leave after this hand"},
                    {"me9", "Leave cancelled"}, {"me17", "Invalid play"}, {"ca81", "Stake: "}, {"ca95", "Hand"},
                    {"tb113", "Coin table"}, {"tb112", "Gold table"}, {"na3", "Tien Len"}, {"na5", "Tien Len Solo"},
                    {"me11007", "Bonus {0} for {1}"}, {"me-99", "You left the table."}});
        auto config = PublicConfig();
        // The two paths differ so that a test can tell from the socket's address which game's hub
        // was opened.
        config->DomainConfig->TlmnHubUrl = "http://tables.test/tlmn/hub";
        config->DomainConfig->TlmnSoloHubUrl = "http://tables.test/tlmnsolo/hub";
        LoadedConfig::Set(config);
        StartGameManager();
        gm->AccountInfo.emplace();
        // Account 10 on portal 1 forms the key "10:1" that marks the own player in pushes. The
        // match is on the whole key, so "10:10" is another player.
        gm->AccountInfo->AccountID = 10;
        gm->AccountInfo->PortalID = 1;
        gm->CurrencyId = 1;
        AddToast();
        loading = Platform::GameObject::Create("Loading");
        gm->Loading = loading;
        Step();
    }

    // Opens the table of `game` as the scene does, with recording seats, and waits until its hub
    // is connected; the wire and the journal are cleared.
    void OpenTable(EGame game = EGame::TLMN, bool realViews = false) {
        BuildTable(game, realViews);
        // The manual clock is advanced until the hub reports itself ready; pushes sent earlier
        // would not meet a connected table.
        EXPECT_TRUE(RunUntil([&] { return Hub()->IsInit; }));
        Settle();
        journal.Take();
    }
    // The table with the scene's real seats, hands, pools and effects.
    void OpenRealTable(EGame game = EGame::TLMN) { OpenTable(game, true); }
    void BuildTable(EGame game, bool realViews = false) {
        // The game and its hub are set before the controller is added, so they are in place when
        // it starts. Both the four-seat and the solo game go through the same hub object.
        gm->CurGame = game;
        gm->CurGameHub = gm->TlmnHub.Get();
        auto* canvas = TableSceneKit::AddCanvas();
        background = CardGameBackgroundManager::Build(canvas);
        table = canvas->AddComponent<TLMNManager>();
        table->PanelGame = Platform::GameObject::Create("PanelGame", canvas);
        table->BtnBack = LayoutKit::AddButton(canvas, "BtnBack", "");
        table->BtnFight = LayoutKit::AddButton(canvas, "BtnFight", "");
        table->BtnFold = LayoutKit::AddButton(canvas, "BtnFold", "");
        table->BtnUnSelect = LayoutKit::AddButton(canvas, "BtnUnSelect", "");
        table->BtnSort = LayoutKit::AddButton(canvas, "BtnSort", "");
        table->FlashMessage = TableSceneKit::AddToast(canvas, "FlashMessage");
        table->NotifyMessage = TableSceneKit::AddToast(canvas, "NotifyMessage");
        if (realViews) {
            TLMNScene::RegisterEmotions();
            for (int i = 0; i < 4; ++i) {
                auto* seat = TLMNScene::BuildSeat(table->PanelGame.Get(), "Player" + std::to_string(i), table->BtnUnSelect.Get());
                seat->GetGameObject()->SetActive(true);
                table->PlayerManagers[i] = seat;
            }
            // Slot 0 is the own seat, so the controller's hand is that seat's hand; this needs the
            // seats built by the loop above.
            table->MyCards = table->PlayerManagers[0]->Hand();
            TLMNScene::BuildCardTable(*table, table->PanelGame.Get());
            table->Effects = Platform::GameObject::Create("Effects", table->PanelGame.Get())->AddComponent<TLMNTableEffects>();
            canvas->SetActive(true);
            Step();
            // The recorders are not created on this path, so nothing here writes to the journal.
            return;
        }
        for (int i = 0; i < 4; ++i) {
            auto* seat = Platform::GameObject::Create("Seat" + std::to_string(i), table->PanelGame.Get())
                             ->AddComponent<RecordingSeat>();
            seat->journal = &journal;
            seat->index = i;
            // Slots count from the own seat: with the own player at server position 2, position 3
            // lands in slot 1, position 0 in slot 2 and position 1 in slot 3.
            table->PlayerManagers[i] = seat;
        }
        auto* hand = Platform::GameObject::Create("Hand", canvas)->AddComponent<RecordingHand>();
        hand->journal = &journal;
        table->MyCards = hand;
        auto* fx = Platform::GameObject::Create("Effects", canvas)->AddComponent<RecordingEffects>();
        fx->journal = &journal;
        table->Effects = fx;
        // Activated after the seats, hand and effects are assigned, so the controller does not run
        // its first step with any of them empty.
        canvas->SetActive(true);
        Step();
    }
    // The same table over the real network: waits in real time for the connection.
    void OpenTableOnline(bool realViews = false) {
        // The game is whatever gm->CurGame already holds, so a caller that wants a particular one
        // sets it first.
        BuildTable(gm->CurGame, realViews);
        EXPECT_TRUE(RunUntilReal([&] { return Hub()->IsInit; }));
        journal.Take();
    }

    TLMNHub* Hub() const { return dynamic_cast<TLMNHub*>(gm->TlmnHub.Get()); }

    std::string GlobalToast() const { return ToastText(); }
    std::string FlashText() const { return TextOf(table->FlashMessage); }
    std::string NotifyText() const { return TextOf(table->NotifyMessage); }
    // Reports whether the button can be pressed, not whether it is visible.
    bool On(const Platform::Handle<Platform::Button>& b) const { return b->Interactable(); }

    // A player record at server seat `pos`.
    static std::string Player(const std::string& key, int pos, int status, const std::string& cards = "") {
        // Yields a bare "key": {...} member, not a whole object: join several with commas inside
        // Session, or wrap one in braces to parse it. The cards text is inserted unescaped as the
        // inside of the HandCards array. The differing balances, 500 coins and 900 gold, show
        // which currency a seat displays.
        return "\"" + key + "\": {\"AccountId\": \"" + key + "\", \"Account\": {\"AccountID\": \"" + key +
               "\", \"Nickname\": \"n" + key + "\", \"CoinBalance\": 500, \"GoldBalance\": 900}, \"Status\": " +
               std::to_string(status) + ", \"Position\": " + std::to_string(pos) + ", \"HandCards\": [" + cards + "]}";
    }
    static std::string Session(const std::string& players, int count, bool playing = false, int64_t hand = 77) {
        // The count is taken as given and not derived from the players, so callers keep the two in
        // step when it matters. Money type 0 makes a coin table. The text ends with the session's
        // own closing brace, which lets a test remove one character and append further members.
        return "{\"CurrentGameLoopId\": " + std::to_string(hand) + ", \"Name\": \"T1\", \"MinBet\": 50000, " +
               "\"MoneyType\": 0, \"IsPlaying\": " + (playing ? "true" : "false") +
               ", \"CountActivePlayer\": " + std::to_string(count) + ", \"CountPlayers\": " + std::to_string(count) +
               ", \"Players\": {" + players + "}}";
    }
    // Joins as 10:1 at server seat 0 with 11:1 at seat 1, no turn running.
    void JoinTwo(int myStatus = 2) {
        Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 0, myStatus) + "," + Player("11:1", 1, 2), 2)),
                                      Json::parse(R"({"Time": 0})")}));
        // Drops the lines of the join itself, so the next Take holds just what the test causes.
        journal.Take();
    }

    Platform::GameObject* loading = nullptr;
    // Both this and the table are null until BuildTable runs, and the scene objects they point to
    // are not owned by the fixture's pointers.
    CardGameBackgroundManager* background = nullptr;
    TLMNManager* table = nullptr;
};

}  // namespace TienLenTest
