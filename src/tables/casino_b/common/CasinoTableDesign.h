#pragma once
// CasinoTableDesign: the second casino design (Dragon Tiger, Roulette, Blackjack) on the casino
// tables' one base (CasinoTableBase), whatever their hub, room and seat records: the design's
// widgets and seats, the replies and pushes every such table answers the same way (a confirmed
// bet, a chat line, a put-off or done leave, players removed), its buttons, the picker, guide and
// rank panels over the table, the room texts and entering a room.
//
// `Derived` supplies SeatCount, GuideKey, MyPlayer, EnterRoom(...), UpdateRoom(...),
// RenderPlayer(...), FakeGamePlaying(...), SetUpGameByCurrency(...) and HideAllResult() (what
// leaving the table clears); it may hide Hub() (a table with its own hub slot) or PlayerLeave (a
// table that clears a leaving seat further).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/appcore/GameManager.h"
#include "net/config/DomainConfig.h"
#include "tables/casino_b/common/CasinoSeating.h"
#include "tables/casino_b/common/CasinoTablePanels.h"
#include "tables/casino_b/common/CasinoTableShows.h"
#include "tables/casino_b/common/CasinoTableWidgets.h"
#include "tables/framework/CasinoTableBase.h"

template <class Derived, class Table, class HubT, class Seat>
class CasinoTableDesign : public CasinoTableBase<Derived, Seat, Table>, public CasinoTableWidgets {
    using Base = CasinoTableBase<Derived, Seat, Table>;

public:
    using RoomRecord = typename Table::RoomRecord;
    using Base::SeatAt;
    using Base::SeatOfKey;

    // The seats, index 0 the local player's.
    std::vector<Platform::Handle<Seat>> PlayerManagers;
    ECurrencyQuery _currency = ECurrencyQuery::XU;

    // ---- the hub's pushes and replies ----
    // The "EnterGame" answer: the picker, and the room it names entered again; a table still open
    // (the state asked again after a leave that got no answer) is left first.
    void EnterGame(const CasinoResponse<RoomRecord>& reply) override {
        if (IsShown(PanelGame) && !(reply.ErrorCode == 1 && reply.Result)) LeaveTable();
        ShowPicker();
        if (reply.ErrorCode == 1 && reply.Result) Self().EnterRoom(reply, 0, 0);
    }
    void GetChatMessage(const std::string& accountId, const std::string& /*accountName*/, const std::string& message) override {
        this->ShowSeatChat(accountId, message, &Emoticons);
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
    // The rank panel of the room's currency, the menu closed.
    void CallLeaderBoard() {
        SetShown(PanelExtendButton, false);
        this->OpenRank(PanelRank, static_cast<int>(_currency));
    }

    // ---- seats ----
    // The table's hub in the app's current casino slot.
    HubT* Hub() const {
        auto gm = GameManager::Instance();
        return gm ? dynamic_cast<HubT*>(gm->CurCasinoHub.Get()) : nullptr;
    }
    const std::string& MyKey() const { return seating_.MyKey(); }
    bool IsMe(const std::string& key) const { return seating_.IsMe(key); }
    int32_t SeatIndexOf(int32_t position) const { return seating_.SeatOf(position); }

    // The base's hooks: the seats and the guide of a first visit.
    const std::vector<Platform::Handle<Seat>>& SeatHandles() const { return PlayerManagers; }
    void OpenGuide() { ShowGuide(); }

protected:
    using Base::Dim;
    using Base::IsShown;
    using Base::Light;
    using Base::OnClick;
    using Base::Self;
    using Base::SetShown;

    // The table opened on its room picker for `game` (premium rooms with over 100 gold).
    void OpenPicker(EGame game) {
        SetShown(PanelGame, false);
        SetShown(PanelChooseRoom, true);
        this->InitRoomPicker(game);
        this->ShowLobbyHeader(true);
    }
    // Opens the hub at the address the domain list gives it under `url`, and binds this table.
    template <class Url>
    void ConnectHub(Url DomainConfig::*url) {
        const DomainConfig* domain = GameManager::DomainInfo();
        Base::ConnectHub(Self().Hub(), domain ? domain->*url : std::nullopt, static_cast<Table&>(*this), Self().TypeName());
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
        OnClick(BtnChat, [](Derived& t) { t.OpenInFront(t.PanelChat); });
        OnClick(BtnLeaderBoard, [](Derived& t) { t.CallLeaderBoard(); });
    }

    // Entering a room: the room's currency look (backgrounds, colours) with the rank panel closed.
    void ShowCurrencyLook() {
        SetShown(BgVip, _currency == ECurrencyQuery::ZUL);
        SetShown(BgXu, _currency != ECurrencyQuery::ZUL);
        Self().SetUpGameByCurrency(_currency);
        SetShown(PanelRank, false);
    }
    // Entering a room: the picker, the lobby header and the table's toast put away.
    void HidePicker() {
        this->ShowRoomPicker(false);
        SetShown(PanelChooseRoom, false);
        this->ShowLobbyHeader(false);
        if (auto* toast = FlashMessage.Get()) toast->Hide();
    }
    // Entering a room: the players seated around the local player, the room texts, and a session
    // already running rebuilt and run through the phase machine.
    void SeatRoom(const CasinoResponse<RoomRecord>& reply) {
        const RoomRecord& room = *reply.Result;
        this->EnterRound(room.SessionId);
        seating_.Reset(this->AccountKey());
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
        this->ShowRoomPicker(true);
        this->ShowLobbyHeader(true);
    }
    // Back from the table to the room picker.
    void LeaveTable() {
        this->ForgetRound();
        Self().HideAllResult();
        for (const auto* panel : {&PanelExtendButton, &PanelGame, &PanelGuide, &PanelChat}) SetShown(*panel, false);
        ShowPicker();
    }
    // Whether a "roomData" snapshot may change the table: not one with an error code (its room may
    // be partial or missing), nor one of a round that has ended or of an earlier phase of the
    // current round; one of a new round ends the round before with whatever it started.
    bool TakesSnapshot(const CasinoResponse<RoomRecord>& envelope) {
        if (envelope.ErrorCode < 0 || !envelope.Result) return false;
        const RoomRecord& room = *envelope.Result;
        return !room.Session || this->ArriveRound(room.SessionId, static_cast<int32_t>(room.Session->Phrase));
    }
    void MappingRoomInfo(const RoomRecord& room) {
        CasinoTablePanels::MapRoomTexts(TxtRoomId.Get(), TxtRoomValue.Get(), TxtSessionId.Get(), room);
    }
    CasinoSeating seating_{Derived::SeatCount};
};
