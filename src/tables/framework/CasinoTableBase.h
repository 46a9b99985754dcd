#pragma once
// CasinoTableBase: what every casino table controller does alike, in both designs (Baccarat,
// Sedie and Sicbo on the first design's CasinoTableManager<G>; Dragon Tiger, Roulette and
// Blackjack on the second design's CasinoTableDesign): the hub's connection, the room picker and
// the lobby header around the table, finding a seat by index or player key, a seat's chat line,
// the guide on the account's first visit, the ranking panel, the seats' payout shows, a round's
// result applied once and the dealer's chat routine of the round.
//
// `Derived` (CRTP) supplies SeatHandles() (its seats, seat 0 the local player's), GuideKey and
// OpenGuide() (how its guide opens on a first visit); `Faces` are the table's hub faces. Each
// design keeps its own widgets (their names differ between the designs) and its phase machine.

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
        return dealerChat_.Active() && dealerChatRoutine_ && GetEngine().Routines().IsRunning(dealerChatRoutine_);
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
    // True the first time the result of round `sessionId` reaches the table (pushed or found on
    // entering); a repeated result push shows nothing again.
    bool FirstResultOf(int64_t sessionId) { return results_.First(sessionId); }
    // Entering or leaving a room: no round's result has reached the table and the last round's
    // dealer chat ends.
    void ForgetRound() {
        results_.Forget();
        StopDealerChat();
    }
    // The dealer's chat of round `sessionId`, owned by it: the one running stopped (a new round
    // ends the last one's), `routine` started while the table is shown.
    void RunDealerChat(int64_t sessionId, Platform::Routine routine) {
        dealerChat_.Enter(sessionId);
        dealerChatRoutine_ = {};
        if (GetGameObject()->ActiveInHierarchy()) dealerChatRoutine_ = dealerChat_.Start(*this, std::move(routine), "dealer chat");
        else StopDealerChat();
    }
    // The round's dealer chat ends (a phase without it, entering, leaving).
    void StopDealerChat() {
        dealerChat_.End();
        dealerChatRoutine_ = {};
    }

private:
    RecordOnce results_;
    MessageContext dealerChat_{"casino dealer chat"};
    Platform::RoutineHandle dealerChatRoutine_;
};
