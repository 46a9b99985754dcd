#pragma once
// CasinoTableBase: what every casino table controller does alike, in both designs (Baccarat,
// Sedie and Sicbo on the first design's CasinoTableManager<G>; Dragon Tiger, Roulette and
// Blackjack on the second design's CasinoTableDesign): the hub's connection, the room picker and
// the lobby header around the table, finding a seat by index or player key, a seat's chat line,
// the guide on the account's first visit, the ranking panel, the seats' payout shows and the
// round: its snapshots taken only while it is current and only moving on, its result applied
// once, and its routines (the result's show, the dealer's chat) stopped when it ends.
//
// `Derived` (CRTP) supplies SeatHandles() (its seats, seat 0 the local player's), GuideKey and
// OpenGuide() (how its guide opens on a first visit); `Faces` are the table's hub faces. Each
// design keeps its own widgets (their names differ between the designs) and its phase machine.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MessageContext.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/ChatInGameManager.h"
#include "lobby/GameRankManager.h"
#include "lobby/HeaderManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "tables/framework/CasinoGuideList.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/CasinoPrize.h"
#include "tables/framework/ChooseRoomManager.h"

template <class Derived, class Seat, class... Faces>
class CasinoTableBase : public Platform::Component, public Faces... {
public:
    // How long a seat's chat line or emoticon shows.
    static constexpr float ChatSeconds = 3;

    Seat* SeatAt(size_t index) const {
        const auto& seats = Self().SeatHandles();
        return index < seats.size() ? seats[index].Get() : nullptr;
    }
    // The first seat of `key`; none for an empty key.
    Seat* SeatOfKey(const std::string& key) const {
        if (key.empty()) return nullptr;
        for (const auto& seat : Self().SeatHandles())
            if (Seat* s = seat.Get(); s && s->AccountId == key) return s;
        return nullptr;
    }
    bool DealerChatRunning() const {
        return round_.Active() && dealerChatRoutine_ && GetEngine().Routines().IsRunning(dealerChatRoutine_);
    }

protected:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    // The signed-in account's player key, or empty.
    static std::string AccountKey() {
        auto gm = GameManager::Instance();
        return gm && gm->AccountInfo ? gm->AccountInfo->PlayerKey() : std::string();
    }
    // Opens `hub` at `url` (the domain list's address of the table's hub) and binds `face`.
    template <class Hub, class Face>
    static void ConnectHub(Hub* hub, const std::optional<std::string>& url, Face& face, const std::string& table) {
        if (!hub) return;
        if (url) hub->Init(*url);
        else Platform::Log::Warning(table + ": no hub address");
        hub->ClientListener(face);
    }

    // ---- widgets ----
    // `action` on this table when `button` is clicked, while the table lives.
    template <class Action>
    void OnClick(const Platform::Handle<Platform::Button>& button, Action action) {
        Platform::Handle<Derived> self(&Self());
        Utils::ClickListener(button.Get(), [self, action] {
            if (auto* t = self.Get()) action(*t);
        });
    }
    static void SetShown(const Platform::Handle<Platform::GameObject>& object, bool on) {
        if (auto* o = object.Get()) o->SetActive(on);
    }
    // A panel opened over the table (the chat): in front of the table's other panels and texts.
    static void OpenInFront(const Platform::Handle<Platform::GameObject>& panel) {
        if (Platform::GameObject* p = panel.Get()) {
            p->SetAsLastSibling();
            p->SetActive(true);
        }
    }
    static bool IsShown(const Platform::Handle<Platform::GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }
    static void Dim(const Platform::Handle<Platform::Button>& button) { Utils::Disable(button.Get()); }
    static void Light(const Platform::Handle<Platform::Button>& button, bool on) { Utils::Enable(button.Get(), on); }

    // ---- around the table ----
    static void ShowRoomPicker(bool on) {
        if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) on ? picker->Show() : picker->Hide();
    }
    static void ShowLobbyHeader(bool on) {
        if (auto header = HeaderManager::Instance(); header.IsAlive()) on ? header->Show() : header->Hide();
    }
    // The room picker initialised for `game` (premium rooms with over 100 gold).
    static void InitRoomPicker(EGame game) {
        auto gm = GameManager::Instance();
        const bool premium = gm && gm->AccountInfo && gm->AccountInfo->GoldBalance > 100;
        if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(game, premium ? 1 : 0);
    }
    // The ranking panel shown with the ranking of `currency`.
    static void OpenRank(const Platform::Handle<Platform::GameObject>& panel, int currency) {
        Platform::GameObject* rank = panel.Get();
        if (!rank) return;
        rank->SetActive(true);
        if (auto* list = rank->GetComponent<GameRankManager>()) list->Show(currency);
    }
    // The guide on the account's first visit of this table.
    void CheckShowGuide() {
        auto gm = GameManager::Instance();
        if (!gm || !gm->AccountInfo) return;
        if (CasinoGuideList::FirstTime(Derived::GuideKey, gm->AccountInfo->AccountID)) Self().OpenGuide();
    }

    // ---- seats ----
    // A chat line on the seat of `key`: a text carrying the emoticon marker shows, without it, as
    // an emoticon when the rest names one of `emoticons` (any name when none is given); any other
    // text shows as a bubble.
    void ShowSeatChat(const std::string& key, const std::string& text, const std::vector<std::string>* emoticons) {
        Seat* seat = SeatOfKey(key);
        if (!seat) return;
        const std::string_view marker = ChatInGameManager::EmoticonMarker;
        if (text.find(marker) != std::string::npos) {
            std::string name = text;
            for (size_t at; (at = name.find(marker)) != std::string::npos;) name.erase(at, marker.size());
            if (!emoticons || std::find(emoticons->begin(), emoticons->end(), name) != emoticons->end())
                return seat->ShowEmotion(name, ChatSeconds);
        }
        seat->ShowMessage(text, ChatSeconds);
    }
    // Each seated player's round: the win show when his payouts (on the gates `counts` accepts)
    // beat his stake, else what came back flies onto his seat.
    template <class BetLogs, class Counts>
    void ShowSeatPayouts(const std::vector<Casino::Prize>& prizes, const BetLogs& betLogs, Counts counts) {
        for (const auto& seatHandle : Self().SeatHandles()) {
            Seat* seat = seatHandle.Get();
            if (!seat || seat->IsEmpty()) continue;
            int64_t payout = 0, stake = 0;
            for (const Casino::Prize& p : prizes)
                if (p.AccountId == seat->AccountId && counts(p.Position)) payout += p.TotalPrize;
            for (const auto& b : betLogs)
                if (b.AccountId == seat->AccountId) stake += b.Amount;
            if (payout > stake) seat->ShowWin(payout, true, -1);
            else seat->AddPrizeFly(payout);
        }
    }

    // ---- the round ----
    // Every room snapshot names its round (the session id) and the round's phase: a snapshot of a
    // round that has ended (a result after the next round's betting push, or after leaving) or of
    // an earlier phase than the one shown is ignored; one of a new round ends the round before,
    // and with it every routine, timer and flight the round started. True when the snapshot may
    // change the table.
    bool ArriveRound(int64_t sessionId, int32_t phase) {
        if (round_.Arrive(sessionId, phase) == MessageContext::Arrival::Past) return false;
        roundPhase_ = phase;
        return true;
    }
    // Whether a push that names no round (a dealt card, an early payout, an action record) may
    // still change the table: only while a round is current and shown in one of its phases from
    // `first` to `last`. One that comes before the round began (on the picker, before the room's
    // snapshot, in the betting phase) or after it ended (its result shown, the next round begun)
    // changes nothing.
    bool InRoundPhases(int32_t first, int32_t last) const {
        return round_.Active() && roundPhase_ >= first && roundPhase_ <= last;
    }
    // Whether round `sessionId` is still the current one (a routine of it checks after a pause).
    bool StillInRound(int64_t sessionId) const { return round_.Active() && round_.Id() == sessionId; }
    int64_t CurrentRound() const { return round_.Active() ? round_.Id() : 0; }
    // True the first time the result of the current round reaches the table (pushed or found on
    // entering); a repeated result push shows nothing again.
    bool FirstResultOf(int64_t sessionId) { return round_.Accepts(sessionId) && round_.Once(ResultRecord); }
    // True the first time record `key` (a reply and its push alike) comes in the current round.
    bool FirstInRound(MessageKey key) { return round_.Once(key); }
    // Entering a room in round `sessionId` (a rejoin into the same round too): the round before
    // and whatever it started end, and this one is current with nothing of it shown yet (a result
    // found on entering shows again).
    void EnterRound(int64_t sessionId) {
        round_.Begin(sessionId);
        round_.Forget();
        roundPhase_ = 0;
    }
    // Leaving a room: no round is current and whatever the last one started ends.
    void ForgetRound() {
        round_.End();
        roundPhase_ = 0;
    }
    // A routine of the current round on `owner` (this table when none), stopped when the round
    // ends; started only while the table is shown.
    Platform::RoutineHandle RunInRound(Platform::Routine routine, Platform::Component* owner = nullptr) {
        if (!GetGameObject()->ActiveInHierarchy() || !round_.Active()) return {};
        return round_.Start(owner ? *owner : *this, std::move(routine));
    }
    // An undo run when the current round ends (the round's flying chips put away).
    void OnRoundEnd(std::function<void()> undo) { round_.OnEnd(std::move(undo)); }
    // The dealer's chat of round `sessionId`, owned by it: the one running stopped, `routine`
    // started while the table is shown.
    void RunDealerChat(int64_t sessionId, Platform::Routine routine) {
        StopDealerChat();
        if (!round_.Accepts(sessionId) || !GetGameObject()->ActiveInHierarchy()) return;
        dealerChatRoutine_ = round_.Start(*this, std::move(routine), "dealer chat");
    }
    // The round's dealer chat ends (a phase without it), the round going on.
    void StopDealerChat() {
        round_.Stop(*this, "dealer chat");
        dealerChatRoutine_ = {};
    }

private:
    // The record key of a round's result within its round.
    static constexpr MessageKey ResultRecord = 1;
    MessageContext round_{"casino round"};
    int32_t roundPhase_ = 0;  // the current round's phase shown (0 before its first snapshot)
    Platform::RoutineHandle dealerChatRoutine_;
};
