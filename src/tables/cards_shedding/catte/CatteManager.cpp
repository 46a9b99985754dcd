#include "tables/cards_shedding/catte/CatteManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/HeaderManager.h"
#include "lobby/LayoutKit.h"
#include "net/config/DomainConfig.h"
#include "platform/engine/core/Log.h"
#include "tables/cards_shedding/catte/CatteHub.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ICasinoTable.h"
#include "tables/framework/ChooseRoomManager.h"

using Catte::ActionModel;
using Catte::LeaveModel;
using Catte::PlayerModel;
using Catte::RoomModel;

namespace {

std::string Text(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

void HideHeader() {
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Hide();
}
void ShowHeader() {
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
}
void HidePicker() {
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Hide();
}
void ShowPicker() {
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Show();
}
void HidePanel(const Platform::Handle<FlashMessageManager>& panel) {
    if (auto* p = panel.Get()) p->Hide();
}
void ShowOnPanel(const Platform::Handle<FlashMessageManager>& panel, const std::string& text) {
    if (auto* p = panel.Get()) p->ShowMessage(text, 3, 0);
}

}  // namespace

// ---- seats ----

void CatteManager::SetSeats(std::vector<ICatteSeat*> seats) {
    seats_.clear();
    for (ICatteSeat* seat : seats) {
        SeatRef ref{seat, {}, false};
        if (auto* object = dynamic_cast<const Platform::Object*>(seat)) {
            ref.life = object->LifeToken();
            ref.tracked = true;
        }
        seats_.push_back(std::move(ref));
    }
}

ICatteSeat* CatteManager::Seat(size_t index) const {
    if (index >= seats_.size()) return nullptr;
    const SeatRef& ref = seats_[index];
    return ref.tracked && ref.life.expired() ? nullptr : ref.seat;
}

ICatteSeat* CatteManager::SeatOf(const std::string& accountId) const {
    for (size_t i = 0; i < seats_.size(); ++i)
        if (ICatteSeat* seat = Seat(i); seat && seat->AccountId() == accountId) return seat;
    return nullptr;
}

CatteHub* CatteManager::Hub() const {
    auto gm = GameManager::Instance();
    return gm.IsAlive() ? dynamic_cast<CatteHub*>(gm->CatteHub.Get()) : nullptr;
}

std::string CatteManager::MyKey() const {
    auto gm = GameManager::Instance();
    if (!gm.IsAlive() || !gm->AccountInfo) return {};
    return std::to_string(gm->AccountInfo->AccountID) + ":" + std::to_string(gm->AccountInfo->PortalID);
}

std::vector<int32_t> CatteManager::SeatWalk(int32_t myPos, int32_t maxPlayer, size_t seats) {
    std::vector<int32_t> walk;
    if (seats == 0) return walk;
    walk.push_back(myPos);
    int32_t index = myPos >= 0 && myPos <= 5 ? myPos : -1;
    const size_t length = std::min(static_cast<size_t>(std::max(maxPlayer, 1)), seats);
    while (walk.size() < length) {
        if (++index >= maxPlayer) index = 0;
        walk.push_back(index);
    }
    return walk;
}

std::optional<size_t> CatteManager::ConvertPosFromServer(int32_t pos) const {
    if (!Room || !myPlayer_) return std::nullopt;
    const auto walk = SeatWalk(myPlayer_->Position, Room->MaxPlayer, seats_.size());
    auto it = std::find(walk.begin(), walk.end(), pos);
    if (it == walk.end()) return std::nullopt;
    return static_cast<size_t>(it - walk.begin());
}

// ---- scene start ----

void CatteManager::Start() {
    auto gm = GameManager::Instance();
    if (!gm.IsAlive()) return;
    if (CatteHub* hub = Hub()) {
        const ::DomainConfig* domain = GameManager::DomainInfo();
        if (domain && domain->CatteHubUrl) hub->Init(*domain->CatteHubUrl);
        else Platform::Log::Warning("Catte: no domain configuration for the hub address");
        hub->ClientListener(*this);
    } else {
        Platform::Log::Warning("Catte: the app core keeps no Catte hub");
    }
    const bool premium = gm->AccountInfo && gm->AccountInfo->GoldBalance > 100;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(EGame::Catte, premium ? 1 : 0);
    LayoutKit::Bind(this, BtnBack, static_cast<void (CatteManager::*)()>(&CatteManager::RegisterLeaveRoom));
    if (auto* fold = BtnFold.Get()) fold->OnClick().AddListener(this, [this] { ShowCard(true); });
    if (auto* fight = BtnFight.Get()) fight->OnClick().AddListener(this, [this] { ShowCard(false); });
    DisableButton();
    ShowHeader();
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
}

// ---- entering ----

void CatteManager::EnterGame(const CasinoResponse<RoomModel>& response) {
    if (response.ErrorCode < 0) {
        ShowMessage(response.ErrorCode);
        return;
    }
    if (response.ErrorCode == 1 && response.Result) EnterRoom(response, 0, 0);
    else if (response.ErrorCode == 0) ShowPicker();
}

void CatteManager::EnterRoom(const CasinoResponse<Platform::Json::Raw>& response, int64_t roomBet, uint8_t currency) {
    std::string error;
    auto typed = ReadRoomReply<RoomModel>(response, &error);
    if (!typed) {
        Platform::Log::Warning("Catte: the EnterRoom reply does not read as a room: " + error);
        if (response.ErrorCode < 0) ShowMessage(response.ErrorCode);
        return;
    }
    EnterRoom(*typed, roomBet, currency);
}

void CatteManager::EnterRoom(const CasinoResponse<RoomModel>& response, int64_t /*roomBet*/, uint8_t /*currency*/) {
    if (response.ErrorCode < 0) {
        ShowMessage(response.ErrorCode);
        return;
    }
    if (!response.Result) {
        Platform::Log::Warning("Catte: EnterRoom reply without its room");
        return;
    }
    const std::string me = MyKey();
    const auto& players = response.Result->Players;
    auto own = std::find_if(players.begin(), players.end(), [&](const PlayerModel& p) { return p.AccountId == me; });
    if (me.empty() || own == players.end()) {
        Platform::Log::Warning("Catte: the room entered does not list the own player; it is not drawn");
        return;
    }
    Room = *response.Result;
    myPlayer_ = *own;
    if (Room->MaxPlayer > static_cast<int32_t>(seats_.size()))
        Platform::Log::Warning("Catte: a table of " + std::to_string(Room->MaxPlayer) + " seats is drawn on " +
                               std::to_string(seats_.size()));
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive())
        background->SetBackGround(Room->Currency == Catte::MoneyType::ZUL);
    Init();
}

void CatteManager::Init() {
    HidePanel(FlashMessage);
    HidePicker();
    HideHeader();
    for (size_t i = 0; i < seats_.size(); ++i)
        if (ICatteSeat* seat = Seat(i)) seat->Init();
    MappingRoomInfo();
    MappingPlayer(Room->Players);
    DisableButton();
    if (!myPlayer_->Confirmed) {
        HidePanel(NotifyMessage);
        if (Room->Players.size() == 1) ShowOnPanel(NotifyMessage, Text("me10009"));
        else ShowOnPanel(FlashMessage, Text("me6"));
    }
    if (Room->Players.size() > 1 && Room->Session) StartActionTimer(Room->Session->Role, Room->Session->Timeout);
}

void CatteManager::MappingRoomInfo() {
    auto background = CardGameBackgroundManager::Instance();
    if (!background.IsAlive() || !Room) return;
    const bool premium = Room->Currency == Catte::MoneyType::ZUL;
    const std::string line1 = Text(premium ? "tb112" : "tb113") + ": " + std::to_string(Room->Id);
    const std::string line2 = Text("ca81") + Utils::NumberGroup(Room->Value) + " " + (premium ? "ZUL" : "XU");
    const std::string line3 = Text("ca95") + " #" + std::to_string(Room->SessionId);
    background->MappingRoomInfo(line1, line2, line3, std::string());
    background->SetGameName(Text("na30"));
}

void CatteManager::Fill(const std::vector<PlayerModel>& players, bool withHands) {
    if (!Room || !myPlayer_) return;
    const auto walk = SeatWalk(myPlayer_->Position, Room->MaxPlayer, seats_.size());
    const std::string me = MyKey();
    for (size_t i = 0; i < walk.size(); ++i) {
        auto player = std::find_if(players.begin(), players.end(), [&](const PlayerModel& p) { return p.Position == walk[i]; });
        ICatteSeat* seat = Seat(i);
        if (player == players.end() || !seat) continue;
        seat->SetPlayerInfo(player->AccountId, player->Nickname, player->Balance, player->AvatarId);
        seat->ActivePlayer(true);
        if (withHands && player->Hand) seat->ShowCard(*player->Hand, player->AccountId == me);
    }
}

void CatteManager::MappingPlayer(const std::vector<PlayerModel>& playerModels) { Fill(playerModels, true); }
void CatteManager::RenderPlayer(const std::vector<PlayerModel>& playerModels) { Fill(playerModels, false); }

// ---- pushes ----

void CatteManager::JoinRoom(const RoomModel& room) {
    if (!Room || !myPlayer_) {
        Platform::Log::Warning("Catte: joinRoom before the own room is known; ignored");
        return;
    }
    try {
        for (const PlayerModel& player : room.Players) {
            const bool known = std::any_of(Room->Players.begin(), Room->Players.end(),
                                           [&](const PlayerModel& p) { return p.AccountId == player.AccountId; });
            if (known) continue;
            const auto index = ConvertPosFromServer(player.Position);
            ICatteSeat* seat = index ? Seat(*index) : nullptr;
            if (!seat) {
                Platform::Log::Warning("Catte: no seat for server seat " + std::to_string(player.Position));
                continue;
            }
            seat->Init();
            seat->SetPlayerInfo(player.AccountId, player.Nickname, player.Balance, player.AvatarId);
            seat->ActivePlayer(player.Confirmed);
        }
    } catch (const std::exception& e) {
        if (auto gm = GameManager::Instance()) gm->ShowMessage(std::string(e.what()) + "\n  at CatteManager JoinRoom", 10);
    }
}

void CatteManager::RoomData(const RoomModel& room) {
    if (!myPlayer_) {
        Platform::Log::Warning("Catte: roomData before the own room is known; ignored");
        return;
    }
    Room = room;
    try {
        StepPhase();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Catte: the phase step failed: ") + e.what());
    }
}

void CatteManager::StepPhase() {
    HideHeader();
    HidePicker();
    HidePanel(FlashMessage);
    if (!Room->Session) return;
    const Catte::SessionModel session = *Room->Session;
    if (!session.Role.empty()) ShowTimer(session.Role, session.Timeout);
    switch (session.Phrase) {
        case Catte::CattePhrase::DEAL:
            HideResult(0);
            StartGame(*Room);
            break;
        case Catte::CattePhrase::KING: {
            std::vector<PlayerModel> kings;
            for (const PlayerModel& p : Room->Players)
                if (p.Hand && p.Hand->SpecialHand.Cards && !p.Hand->SpecialHand.Cards->empty()) kings.push_back(p);
            Final(kings);
            break;
        }
        case Catte::CattePhrase::SHOWCARD: {
            const auto& players = Room->Players;
            if (std::any_of(players.begin(), players.end(), [](const PlayerModel& p) { return p.Hand && !p.Hand->ShownCards.empty(); }))
                CheckStatus();
            EndRound(false);
            for (const PlayerModel& p : Room->Players)
                if (p.Hand && p.Hand->Status == Catte::HandStatus::GUCTUNG)
                    if (ICatteSeat* seat = SeatOf(p.AccountId)) seat->ShowGucTung();
            if (session.Role == MyKey()) {
                myAllowActions_ = session.Actions;
                if (CardValue >= 0) EnableButton();
            }
            break;
        }
        case Catte::CattePhrase::RESULT:
            EndRound(false);
            ShowResult();
            break;
        default: break;
    }
}

// ---- turn and buttons ----

void CatteManager::StartActionTimer(const std::string& role, int32_t time) {
    if (role != MyKey()) DisableButton();
    ShowTimer(role, time);
}

void CatteManager::ShowTimer(const std::string& accountId, int32_t timer) {
    for (size_t i = 0; i < seats_.size(); ++i) {
        ICatteSeat* seat = Seat(i);
        if (!seat) continue;
        if (!accountId.empty() && seat->AccountId() == accountId) seat->ShowTimer(timer);
        else seat->HideTimer();
    }
}

void CatteManager::SelectCard(bool select) {
    if (select && Room && Room->Session && Room->Session->Role == MyKey()) EnableButton();
    else DisableButton();
}

void CatteManager::Disable(const Platform::Handle<Platform::Button>& button) {
    if (auto* b = button.Get()) Utils::Disable(b);
}
void CatteManager::Enable(const Platform::Handle<Platform::Button>& button) {
    if (auto* b = button.Get()) Utils::Enable(b);
}

void CatteManager::EnableButton() {
    DisableButton();
    for (int32_t code : myAllowActions_) {
        if (code == Catte::kActionFaceDown) Enable(BtnFold);
        else if (code == Catte::kActionFaceUp) Enable(BtnFight);
    }
}

void CatteManager::DisableButton() {
    Disable(BtnFold);
    Disable(BtnFight);
}

void CatteManager::CancelSelectedCard() {
    if (CardValue < 0) return;
    if (ICatteSeat* own = Seat(0)) own->CancelSelectedCard(CardValue);
    CardValue = -1;
}

void CatteManager::SortingCard(const std::vector<int32_t>& cards) {
    CancelSelectedCard();
    if (ICatteSeat* own = Seat(0)) own->SortingCard(cards);
}

void CatteManager::ShowCard(bool faceDown) {
    const int32_t card = CardValue;
    if (card < 0) return;
    CatteHub* hub = Hub();
    if (!hub) return;
    Platform::Handle<CatteManager> self(this);
    hub->ShowCard(card, faceDown, [self, card](const ActionModel& reply) {
        CatteManager* table = self.Get();
        if (!table) return;
        ActionModel action = reply;
        // A face-down play comes back without its face: it is the card played.
        if (action.card < 0) action.card = card;
        table->showCard(action, false);
        table->CancelSelectedCard();
    });
}

// ---- leaving ----

void CatteManager::RegisterLeaveRoom() {
    CatteHub* hub = Hub();
    if (!hub) return;
    Platform::Handle<CatteManager> self(this);
    hub->ExitRoom([self](CasinoResponse<CasinoPlayerLeave> reply) {
        if (CatteManager* table = self.Get()) table->registerLeavingRoom(reply);
    });
}

void CatteManager::RegisterLeaveRoom(bool /*isLeave*/) { RegisterLeaveRoom(); }

void CatteManager::registerLeavingRoom(const CasinoResponse<CasinoPlayerLeave>& leaveResponse) {
    const std::string me = MyKey();
    if (!leaveResponse.Result) {
        leaveRoom({LeaveModel{me, 0}});
        return;
    }
    const CasinoPlayerLeave& leave = *leaveResponse.Result;
    if (ICatteSeat* seat = SeatOf(leave.Id)) seat->ShowLeaveRoom(leave.status);
    if (leave.Id == me) ShowOnPanel(NotifyMessage, Text(leave.status ? "me8" : "me9"));
}

void CatteManager::leaveRoom(const std::vector<LeaveModel>& list) {
    const std::string me = MyKey();
    auto own = std::find_if(list.begin(), list.end(), [&](const LeaveModel& l) { return l.id == me; });
    if (own != list.end()) {
        HideResult(0);
        HidePanel(FlashMessage);
        HidePanel(NotifyMessage);
        ShowHeader();
        ShowPicker();
        for (size_t i = 0; i < seats_.size(); ++i)
            if (ICatteSeat* seat = Seat(i)) {
                seat->HideChat();
                seat->ResetData(true);
            }
        ShowMessage(own->reason);
        return;
    }
    for (const LeaveModel& leave : list) {
        ICatteSeat* seat = SeatOf(leave.id);
        if (!seat) continue;
        seat->Init();
        seat->HideChat();
        size_t seated = 0;
        for (size_t i = 0; i < seats_.size(); ++i)
            if (ICatteSeat* s = Seat(i); s && !s->AccountId().empty()) ++seated;
        if (seated <= 1) {
            HidePanel(NotifyMessage);
            ShowOnPanel(FlashMessage, Text("me10009"));
        }
    }
}

// ---- messages ----

void CatteManager::ShowMessage(int64_t code) {
    ICasinoTableBase::ShowCasinoMessage(code);
}

void CatteManager::ShowChatMessage(const std::string& accountId, const std::string& /*accountName*/,
                                   const std::string& message) {
    ICatteSeat* seat = SeatOf(accountId);
    if (!seat) return;
    static const std::string marker = "__<emoticon>";
    if (message.find(marker) == std::string::npos) {
        seat->ShowMessage(message, 3);
        return;
    }
    std::string name = message;
    for (size_t at; (at = name.find(marker)) != std::string::npos;) name.erase(at, marker.size());
    seat->ShowEmotion(name, 3);
}

// Touches nothing of the table, so it runs on after the scene has closed.
Platform::Routine CatteManager::ExitGamePlayerOtherDevice() { return ICasinoTableBase::OtherDeviceRoutine(); }
