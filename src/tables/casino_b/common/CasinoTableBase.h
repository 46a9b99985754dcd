#pragma once
// CasinoTableBase: what the second casino family's table controllers (Dragon Tiger, Roulette,
// Blackjack) do alike, whatever their hub, room and seat records: the common widgets and the
// seats, the hub's connection, the replies and pushes every table answers the same way (a
// confirmed bet, a chat line, a put-off or done leave, players removed), the room picker, guide
// and rank panels, the room texts, the clear button and the dealer's chat routine.
//
// `Derived` supplies SeatCount, GuideKey, MyPlayer, Hub(), EnterRoom(...), UpdateRoom(...),
// RenderPlayer(...), FakeGamePlaying(...), SetUpGameByCurrency(...) and HideAllResult() (what
// leaving the table clears); it may hide Hub() (a table with its own hub slot) or PlayerLeave (a
// table that clears a leaving seat further).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/HeaderManager.h"
#include "net/config/DomainConfig.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Routine.h"
#include "tables/casino_b/common/CasinoSeating.h"
#include "tables/casino_b/common/CasinoTablePanels.h"
#include "tables/casino_b/common/CasinoTableShows.h"
#include "tables/casino_b/common/CasinoTableWidgets.h"
#include "tables/framework/CasinoGuideList.h"
#include "tables/framework/CasinoPrize.h"
#include "tables/framework/ChooseRoomManager.h"

template <class Derived, class Table, class HubT, class Seat>
class CasinoTableBase : public Platform::Component, public Table, public CasinoTableWidgets {
public:
    using RoomRecord = typename Table::RoomRecord;

    // The seats, index 0 the local player's.
    std::vector<Platform::Handle<Seat>> PlayerManagers;
    ECurrencyQuery _currency = ECurrencyQuery::XU;

    // ---- the hub's pushes and replies ----
    void EnterGame(const CasinoResponse<RoomRecord>& reply) override {
        ShowPicker();
        if (reply.ErrorCode == 1 && reply.Result) Self().EnterRoom(reply, 0, 0);
    }
    void GetChatMessage(const std::string& accountId, const std::string& /*accountName*/, const std::string& message) override {
        CasinoSeatChat::Show(SeatOfKey(accountId), message, Emoticons);
    }
    void RegisterLeaveRoom(const CasinoPlayerLeave& leave) override {
        if (Seat* seat = SeatOfKey(leave.Id)) seat->ShowPlayerLeave(leave.status);
    }
    void ConfirmBetted(const CasinoResponse<CasinoPlayerLeave>& envelope) override {
        if (envelope.ErrorCode < 0) return Table::ShowCasinoMessage(envelope.ErrorCode);
        if (!envelope.Result) return;
        if (Seat* seat = SeatOfKey(envelope.Result->Id)) seat->ShowGateReady(true);
    }
    void PlayerLeave(const std::vector<CasinoPlayerLeave>& leavers) override {
        CasinoTablePanels::PlayerLeave(leavers, PlayerManagers, seating_, [this] { LeaveTable(); });
    }
    // The "ExitRoom" reply: done, back to the picker; refused, the leave is put off.
    void ExitRoom(const CasinoResponse<CasinoPlayerLeave>& reply) {
        if (reply.ErrorCode >= 0) return LeaveTable();
        CasinoTablePanels::LeavePutOff(reply, reply.Result ? SeatOfKey(reply.Result->Id) : nullptr);
    }

    // ---- buttons ----
    void Back() {
        Platform::Handle<Derived> self(&Self());
        if (HubT* hub = Self().Hub())
            hub->ExitRoom([self](CasinoResponse<CasinoPlayerLeave> reply) {
                if (auto* t = self.Get()) t->ExitRoom(reply);
            });
    }
    void ClearBet() {
        Dim(BtnClearBet);
        Dim(BtnFinishBet);
        Platform::Handle<Derived> self(&Self());
        if (HubT* hub = Self().Hub())
            hub->ClearBetting([self](const CasinoPlayerClearBet& clear) {
                if (auto* t = self.Get()) t->ClearBetting(clear);
            });
    }
    // "FinishBetting": finish, `rebet` and double dimmed.
    void SendFinishBet(const Platform::Handle<Platform::Button>& rebet) {
        Dim(BtnFinishBet);
        Dim(rebet);
        Dim(BtnBetX2);
        if (HubT* hub = Self().Hub()) hub->FinnishBetting();
    }
    void ShowGuide() { CasinoTablePanels::ShowGuide(PanelGuide.Get()); }
    void CallLeaderBoard() { CasinoTablePanels::ShowRank(PanelRank.Get(), PanelExtendButton.Get(), static_cast<int>(_currency)); }

    // ---- seats ----
    // The table's hub in the app's current casino slot.
    HubT* Hub() const {
        auto gm = GameManager::Instance();
        return gm ? dynamic_cast<HubT*>(gm->CurCasinoHub.Get()) : nullptr;
    }
    const std::string& MyKey() const { return seating_.MyKey(); }
    bool IsMe(const std::string& key) const { return seating_.IsMe(key); }
    int32_t SeatIndexOf(int32_t position) const { return seating_.SeatOf(position); }
    Seat* SeatAt(size_t index) const { return CasinoTablePanels::SeatAt(PlayerManagers, index); }
    Seat* SeatOfKey(const std::string& key) const { return CasinoTablePanels::SeatOfKey(PlayerManagers, key); }
    bool DealerChatRunning() const { return static_cast<bool>(_coDealerChat); }

protected:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    // The table opened on its room picker for `game` (premium rooms with over 100 gold).
    void OpenPicker(EGame game) {
        auto gm = GameManager::Instance();
        SetShown(PanelGame, false);
        SetShown(PanelChooseRoom, true);
        const bool premium = gm && gm->AccountInfo && gm->AccountInfo->GoldBalance > 100;
        if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(game, premium ? 1 : 0);
        if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
    }
    // Opens the hub at the address the domain list gives it under `url`, and binds this table.
    template <class Url>
    void ConnectHub(Url DomainConfig::*url) {
        HubT* hub = Self().Hub();
        if (!hub) return;
        const DomainConfig* domain = GameManager::DomainInfo();
        if (domain && domain->*url) hub->Init(*(domain->*url));
        else Platform::Log::Warning(Self().TypeName() + ": no hub address");
        hub->ClientListener(static_cast<Table&>(*this));
    }
    // The chip bar's choice and the buttons every table has: leave, clear, menu, guide, chat, rank.
    void BindTableButtons() {
        Platform::Handle<Derived> self(&Self());
        if (auto* chips = ChipManager.Get())
            chips->CallbackWhenChooseChip = [self](int64_t value) {
                if (auto* t = self.Get()) t->ChooseChip(value);
            };
        OnClick(BtnBack, [](Derived& t) { t.Back(); });
        OnClick(BtnClearBet, [](Derived& t) { t.ClearBet(); });
        OnClick(BtnMenu, [](Derived& t) { SetShown(t.PanelExtendButton, !IsShown(t.PanelExtendButton)); });
        OnClick(BtnGuide, [](Derived& t) {
            t.ShowGuide();
            SetShown(t.PanelExtendButton, false);
        });
        OnClick(BtnChat, [](Derived& t) { SetShown(t.PanelChat, true); });
        OnClick(BtnLeaderBoard, [](Derived& t) { t.CallLeaderBoard(); });
    }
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

    // Entering a room: the room's currency look (backgrounds, colours) with the rank panel closed.
    void ShowCurrencyLook() {
        SetShown(BgVip, _currency == ECurrencyQuery::ZUL);
        SetShown(BgXu, _currency != ECurrencyQuery::ZUL);
        Self().SetUpGameByCurrency(_currency);
        SetShown(PanelRank, false);
    }
    // Entering a room: the picker, the lobby header and the table's toast put away.
    void HidePicker() {
        if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Hide();
        SetShown(PanelChooseRoom, false);
        if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Hide();
        if (auto* toast = FlashMessage.Get()) toast->Hide();
    }
    // Entering a room: the players seated around the local player, the room texts, and a session
    // already running rebuilt and run through the phase machine.
    void SeatRoom(const CasinoResponse<RoomRecord>& reply) {
        const RoomRecord& room = *reply.Result;
        resultSession_.reset();
        auto gm = GameManager::Instance();
        seating_.Reset(gm && gm->AccountInfo ? gm->AccountInfo->PlayerKey() : std::string());
        const auto* me = seating_.FindMe(room.Players);
        Self().MyPlayer = me ? std::optional(*me) : std::nullopt;
        Self().RenderPlayer(room.Players);
        MappingRoomInfo(room);
        if (room.Session) {
            Self().FakeGamePlaying(room);
            Self().UpdateRoom(reply, false);
        }
    }
    void ShowPicker() {
        SetShown(PanelGame, false);
        SetShown(PanelChooseRoom, true);
        CasinoTablePanels::ShowPickerAndHeader();
    }
    // Back from the table to the room picker.
    void LeaveTable() {
        resultSession_.reset();
        Self().HideAllResult();
        CasinoTablePanels::ShowPickerOverTable(PanelExtendButton.Get(), PanelGame.Get(), PanelGuide.Get(), PanelChat.Get(),
                                               PanelChooseRoom.Get());
    }
    void MappingRoomInfo(const RoomRecord& room) {
        CasinoTablePanels::MapRoomTexts(TxtRoomId.Get(), TxtRoomValue.Get(), TxtSessionId.Get(), room);
    }
    // The guide on the account's first visit of this table.
    void CheckShowGuide() {
        auto gm = GameManager::Instance();
        if (!gm || !gm->AccountInfo) return;
        if (CasinoGuideList::FirstTime(Derived::GuideKey, gm->AccountInfo->AccountID)) ShowGuide();
    }
    // Each seated player's round: the win show when his payouts (on the gates `counts` accepts)
    // beat his stake, else what came back flies onto his seat.
    template <class BetLogs, class Counts>
    void ShowSeatPayouts(const std::vector<Casino::Prize>& prizes, const BetLogs& betLogs, Counts counts) {
        for (const auto& seatHandle : PlayerManagers) {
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
    void StopDealerChat() {
        if (_coDealerChat) StopCoroutine(_coDealerChat);
        _coDealerChat = {};
    }
    // True the first time the result of round `sessionId` reaches the table (pushed or found on
    // entering); a repeated result push shows nothing again.
    bool FirstResultOf(int64_t sessionId) {
        if (resultSession_ == sessionId) return false;
        resultSession_ = sessionId;
        return true;
    }

    CasinoSeating seating_{Derived::SeatCount};
    Platform::RoutineHandle _coDealerChat;
    std::optional<int64_t> resultSession_;
};
