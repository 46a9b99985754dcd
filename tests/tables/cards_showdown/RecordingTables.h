/*
 * Turns controller calls into text that a test can compare whole, without a real table behind
 * them. A template base holds the journal pointer, the line prefix and the operations the three
 * interfaces share; one final class per game adds the rest and prints arguments so that a swapped
 * or narrowed value shows. The journal and name have to be set before a hub calls in, because
 * logging writes straight through the pointer. Sessions passed to a join are also kept as copies,
 * for checks that need more than the line.
 */
#pragma once
// Recording table controllers of the three card tables: each operation the hubs reach writes one
// compact line ("poker JoinGame 1207 ...") into a shared journal, so tests compare what arrived.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "support/TableTestFixture.h"
#include "tables/cards_showdown/ba_cay/IThreeCardManager.h"
#include "tables/cards_showdown/mau_binh/IMauBinhNewManager.h"
#include "tables/cards_showdown/poker/IPokerManager.h"

namespace CardsShowdownTest {

using Journal = Platform::Testing::Journal;

// Puts a comma before an item only once there is text already, so {"Doi", "Thu"} gives "Doi,Thu"
// with no comma at the end, and an empty list gives an empty string.
inline std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ",") + i;
    return out;
}
// A template because each game has its own card type; all it needs is an OrdinalValue that
// std::to_string accepts. Cards with 12 and -1 give "12,-1".
template <class Card>
std::string Ordinals(const std::vector<Card>& cards) {
    std::vector<std::string> out;
    for (const auto& c : cards) out.push_back(std::to_string(c.OrdinalValue));
    return Join(out);
}
inline std::string Ints(const std::vector<int32_t>& values) {
    std::vector<std::string> out;
    for (int32_t v : values) out.push_back(std::to_string(v));
    return Join(out);
}

// What every recording table shares: the journal, a name and the shared operations.
template <class Face>
class RecordingTable : public Platform::Component, public Face {
public:
    // Not owned. It must be set before the first operation and must outlive the controller, and
    // also any PlayerOtherDevice routine still waiting.
    Journal* journal = nullptr;
    std::string name;
    // Lines the other-device routine wrote, after its wait.
    void PlayerLeave(const std::string& accountId) override { Log("PlayerLeave " + accountId); }
    // Empty text is still written, leaving two spaces in a row, so an empty message can be told
    // from no call at all.
    void Message(const std::string& text, int32_t seconds) override { Log("Message " + text + " " + std::to_string(seconds)); }
    // A coroutine that may resume after its controller has been destroyed. The journal pointer and
    // the name are therefore copied into locals, which live in the coroutine's own frame. After
    // the wait nothing may go through this object, so Log, which reads members, cannot be used
    // here.
    Platform::Routine PlayerOtherDevice() override {
        Journal* j = journal;
        std::string who = name;
        j->lines.push_back(who + " PlayerOtherDevice start");
        co_await Platform::WaitForSeconds(1);
        j->lines.push_back(who + " PlayerOtherDevice end");
    }
    void Error(const std::string& message, int32_t a, int32_t b) override {
        Log("Error " + message + " " + std::to_string(a) + " " + std::to_string(b));
    }
    void StopHub(const std::string& reason) override { Log("StopHub " + reason); }
    void ForceLogout(const std::string& reason) override { Log("ForceLogout " + reason); }
    std::string TypeName() const override { return "RecordingTable"; }

protected:
    // Prefixes the controller's name, so two controllers writing to one journal can be told apart,
    // as in "old ..." and "new ...". Lines are appended, which makes journal order the order of
    // the calls.
    void Log(const std::string& line) { journal->lines.push_back(name + " " + line); }
};

class RecordingPoker final : public RecordingTable<IPokerManager> {
public:
    // An absent player list prints 0, the same as an empty one. A missing game loop prints pot -1,
    // which keeps it apart from a pot of 0.
    void JoinGame(const Poker::GameSession& s, const Poker::TimerPoker& t) override {
        Log("JoinGame " + s.CurrentGameLoopId + " " + s.Name + " players " +
            std::to_string(s.Players ? s.Players->size() : 0) + " pot " +
            std::to_string(s.GameLoop ? s.GameLoop->TempPot : -1) + " timer " + std::to_string(t.Time));
        // A copy, so a test can still look into the session after the hub's own object is gone.
        sessions.push_back(s);
    }
    void PlayerJoin(const Poker::PlayerModel& p) override { Log("PlayerJoin " + p.AccountId + " " + std::to_string(p.Chips)); }
    void UpdateConnectionStatus(const std::string& id, int32_t s) override {
        Log("UpdateConnectionStatus " + id + " " + std::to_string(s));
    }
    void UpdateAccount(const AccountModelCardGame& a, int32_t chip, int32_t buy) override {
        Log("UpdateAccount " + a.AccountID + " " + std::to_string(chip) + " " + std::to_string(buy));
    }
    void NotifyChangePhrase(const Poker::GameSession& s, int32_t timer) override {
        Log("NotifyChangePhrase " + s.CurrentGameLoopId + " " + std::to_string(timer));
    }
    // Prints how many actions came, not which ones; an absent list counts as 0.
    void NotifyStartActions(int32_t time, const Poker::PokerState& s) override {
        Log("NotifyStartActions " + std::to_string(time) + " " + s.Account + " " +
            std::to_string(s.Actions ? s.Actions->size() : 0));
    }
    // Writes both the id argument and the account id inside the player record, so a test sees that
    // each arrived. The action is printed as its number: action 4 with amount 4000 and pot 9000
    // reads "4 4000 9000".
    void NotifyFinishActions(const std::string& id, const Poker::PokerRoundDetail& d, int32_t pot,
                             const Poker::PlayerModel& p) override {
        Log("NotifyFinishActions " + id + " " + std::to_string(static_cast<int>(d.Action)) + " " +
            std::to_string(d.Amount) + " " + std::to_string(pot) + " " + p.AccountId);
    }
    // Three amounts of the same type in a row, which the compiler cannot keep apart; printing them
    // in parameter order lets a test with distinct values catch a swap.
    void Refund(const std::string& id, int64_t amount, int64_t chips, int64_t pot) override {
        Log("Refund " + id + " " + std::to_string(amount) + " " + std::to_string(chips) + " " + std::to_string(pot));
    }
    void PlayerCheckAuto(Poker::PokerAuto a) override { Log("PlayerCheckAuto " + std::to_string(static_cast<int>(a))); }
    void PlayerFlipCards(const std::string& id, const std::vector<Poker::Card>& cards) override {
        Log("PlayerFlipCards " + id + " " + Ordinals(cards));
    }
    void RecieveMessage(const std::string& id, const std::string& n, const std::string& m) override {
        Log("RecieveMessage " + id + " " + n + " " + m);
    }
    // Filled by JoinGame alone, one entry per call; NotifyChangePhrase also receives a session but
    // only logs it.
    std::vector<Poker::GameSession> sessions;
};

// Stands for the one seat the Mau Binh recorder hands out. Its lines begin with the fixed "seat0"
// in place of the table's name.
class RecordingMauBinhSeat final : public IMauBinhPlayerManager {
public:
    // Filled in by the table each time the seat is asked for, so nobody has to set it separately.
    Journal* journal = nullptr;
    void SortFinish(const std::vector<int32_t>& values) override { journal->lines.push_back("seat0 SortFinish " + Ints(values)); }
};

class RecordingMauBinh final : public RecordingTable<IMauBinhNewManager> {
public:
    // Held by value: a pointer obtained from PlayerManager is good only as long as this controller
    // lives.
    RecordingMauBinhSeat seat;
    // Passes the journal on at each request, so the seat can record as soon as it is handed out,
    // provided the table's own journal was set by then. Any index other than 0 gives null.
    IMauBinhPlayerManager* PlayerManager(size_t index) override {
        seat.journal = journal;
        return index == 0 ? &seat : nullptr;
    }
    // The loop id is an integer in this game and needs converting, whereas the other two games
    // keep it as text.
    void JoinGame(const MauBinh::GameSession& s, const CardTimer& t) override {
        Log("JoinGame " + std::to_string(s.CurrentGameLoopId) + " " + s.Name + " players " +
            std::to_string(s.Players ? s.Players->size() : 0) + " timer " + std::to_string(t.Time));
        sessions.push_back(s);
    }
    void PlayerJoin(const MauBinh::PlayerModel& p) override { Log("PlayerJoin " + p.AccountId); }
    void UpdateConnectionStatus(const std::string& id, int32_t s) override {
        Log("UpdateConnectionStatus " + id + " " + std::to_string(s));
    }
    void StartGame(const MauBinh::GameSession& s) override { Log("StartGame " + std::to_string(s.CurrentGameLoopId)); }
    void HaBai(const MauBinh::GameSession& s) override { Log("HaBai " + std::to_string(s.CurrentGameLoopId)); }
    void StartActionTimer(const std::string& id, int32_t interval, const std::vector<MauBinh::MauBinhActionName>& a) override {
        // The actions are turned into plain numbers because Ints takes no enumeration values; a
        // value without a name still prints, as its number.
        std::vector<int32_t> v;
        for (auto x : a) v.push_back(static_cast<int32_t>(x));
        Log("StartActionTimer " + id + " " + std::to_string(interval) + " " + Ints(v));
    }
    void ShowAllResult(const MauBinh::GameSession& s) override { Log("ShowAllResult " + std::to_string(s.CurrentGameLoopId)); }
    void StopActionTimer() override { Log("StopActionTimer"); }
    // Keeps the parameter order, with the lists joined by commas: "20:1 Doi,Thu,SamCo 1,2 0 4,9".
    // The spaces between fields stay even when a list is empty.
    void CheckSortChi(const std::string& id, const std::vector<std::string>& names, const std::vector<int32_t>& result,
                      int32_t binhlung, const std::vector<MauBinh::Card>& cards) override {
        Log("CheckSortChi " + id + " " + Join(names) + " " + Ints(result) + " " + std::to_string(binhlung) + " " +
            Ordinals(cards));
    }
    void KetThuc(const std::string& id, const MauBinh::GameSession& s) override {
        Log("KetThuc " + id + " " + std::to_string(s.CurrentGameLoopId));
    }
    void UpdateGameSession(const std::string& id, const MauBinh::GameSession& s) override {
        Log("UpdateGameSession " + id + " " + std::to_string(s.CurrentGameLoopId));
    }
    void UpdateAccount(const AccountModelCardGame& a) override { Log("UpdateAccount " + a.AccountID); }
    // Spelled differently from RecieveMessage in the other two recorders. The names follow the
    // interfaces, and override stops the build if only one side is renamed.
    void ReceiveMessage(const std::string& id, const std::string& n, const std::string& m) override {
        Log("ReceiveMessage " + id + " " + n + " " + m);
    }
    std::vector<MauBinh::GameSession> sessions;
};

class RecordingBaCay final : public RecordingTable<IThreeCardManager> {
public:
    void JoinGame(const BaCay::GameSession& s, const CardTimer& t) override {
        Log("JoinGame " + s.CurrentGameLoopId + " " + s.Name + " players " +
            std::to_string(s.Players ? s.Players->size() : 0) + " timer " + std::to_string(t.Time));
        sessions.push_back(s);
    }
    void PlayerJoin(const BaCay::PlayerModel& p) override { Log("PlayerJoin " + p.AccountId); }
    void UpdateConnectionStatus(const std::string& id, int32_t s) override {
        Log("UpdateConnectionStatus " + id + " " + std::to_string(s));
    }
    // The timer is left unnamed and unlogged, here and in the other phase changes below; of the
    // calls that take a session, only JoinGame writes its time.
    void StartGame(const BaCay::GameSession& s, const CardTimer&) override { Log("StartGame " + s.CurrentGameLoopId); }
    void StartBettingTime(const BaCay::GameSession& s, const CardTimer&) override { Log("StartBettingTime " + s.CurrentGameLoopId); }
    void UpdateBetting(const AccountModelCardGame& a, int32_t m) override { Log("UpdateBetting " + a.AccountID + " " + std::to_string(m)); }
    void StartAnimationTime(const BaCay::GameSession& s, const CardTimer&) override { Log("StartAnimationTime " + s.CurrentGameLoopId); }
    void ShowAllResult(const BaCay::GameSession& s, const CardTimer&) override { Log("ShowAllResult " + s.CurrentGameLoopId); }
    // Writes "absent" for a list that was not sent and 0 for one that was sent empty, two cases
    // the player counts elsewhere do not separate. The brackets around each choice are needed
    // because + binds more tightly than ?:.
    void ShowPrize(const std::optional<std::vector<BaCay::ResultPrize>>& r,
                   const std::optional<std::vector<BaCay::BetOtherLog>>& b) override {
        Log("ShowPrize " + (r ? std::to_string(r->size()) : std::string("absent")) + " " +
            (b ? std::to_string(b->size()) : std::string("absent")));
    }
    void AskToSell(const CardTimer& t) override { Log("AskToSell " + std::to_string(t.Time)); }
    void AskOtherToBuy(const CardTimer& t, const std::string& n, int32_t m) override {
        Log("AskOtherToBuy " + std::to_string(t.Time) + " " + n + " " + std::to_string(m));
    }
    void ChangeOwner(const std::string& id) override { Log("ChangeOwner " + id); }
    void UpdateSession(const BaCay::GameSession& s) override { Log("UpdateSession " + s.CurrentGameLoopId); }
    void UpdateAccount(const AccountModelCardGame& a) override { Log("UpdateAccount " + a.AccountID); }
    // Labels its accounts because AcceptedBet takes the same two strings in reverse order; bare
    // ids would not show which one was meant as the giver.
    void BetOther(const std::string& from, const std::string& to, int32_t amount) override {
        Log("BetOther from=" + from + " to=" + to + " " + std::to_string(amount));
    }
    void AcceptedBet(const std::string& to, const std::string& from, bool betted, int32_t amount) override {
        // The flag is spelled out as a word, since std::to_string would print a bool as 1 or 0.
        Log("AcceptedBet to=" + to + " from=" + from + " " + (betted ? "true" : "false") + " " + std::to_string(amount));
    }
    void FeedChicken(const std::string& id, int32_t total) override { Log("FeedChicken " + id + " " + std::to_string(total)); }
    // A hand without a card list prints "absent", while an empty list prints nothing after the id.
    void FlipCards(const std::string& id, const BaCay::ThreeCardsHand& h) override {
        Log("FlipCards " + id + " " + (h.HandCards ? Ordinals(*h.HandCards) : std::string("absent")));
    }
    void PlayerMessage(const std::string& text, int32_t seconds) override {
        Log("PlayerMessage " + text + " " + std::to_string(seconds));
    }
    void RecieveMessage(const std::string& id, const std::string& n, const std::string& m) override {
        Log("RecieveMessage " + id + " " + n + " " + m);
    }
    std::vector<BaCay::GameSession> sessions;
};

}  // namespace CardsShowdownTest
