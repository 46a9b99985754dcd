#include "tables/cards_shedding/tienlen/TLMNManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/HeaderManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Log.h"
#include "tables/cards_shedding/tienlen/TLMNHub.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"

using namespace TienLenMienNam;

namespace {
constexpr int64_t PremiumRoomsAbove = 1000;

bool Contains(const std::vector<int32_t>& actions, ActionName action) {
    return std::find(actions.begin(), actions.end(), static_cast<int32_t>(action)) != actions.end();
}
std::string Text(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// Closes the game a while after the account signed in elsewhere; touches nothing of the table,
// which may be gone by then.
Platform::Routine CloseForOtherDevice() {
    if (auto gm = GameManager::Instance()) gm->ShowMessage(Text("me10005"), TLMNManager::OtherDeviceToastSeconds);
    co_await Platform::WaitForSeconds(TLMNManager::OtherDeviceDelay);
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}
}  // namespace

int TLMNManager::SeatIndex(int pos, int myPos, bool solo) {
    if (solo) return 2;
    if (pos > myPos) return pos - myPos;
    if (pos < myPos) return pos - myPos + 4;
    return pos;
}

std::vector<Card> TLMNManager::ConvertCardFromOrd(const std::vector<int32_t>& ordinalCards) {
    std::vector<Card> cards;
    cards.reserve(ordinalCards.size());
    for (int32_t o : ordinalCards) cards.push_back(Card::FromOrdinal(o));
    return cards;
}

std::optional<std::string> TLMNManager::ConvertGameRule(GameRule gameRule) {
    switch (gameRule) {
        case GameRule::DEM_LA: return Text("ca61");
        case GameRule::NHAT_AN_TAT: return std::string();
        default: return std::nullopt;
    }
}

TLMNHub* TLMNManager::Hub() const {
    auto gm = GameManager::Instance();
    return gm ? dynamic_cast<TLMNHub*>(gm->CurGameHub.Get()) : nullptr;
}

void TLMNManager::Start() {
    auto gm = GameManager::Instance();
    if (gm) game_ = gm->CurGame == EGame::TLMN ? EGame::TLMN : EGame::TLMNSolo;
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    if (auto* hub = Hub()) {
        const ::DomainConfig* domain = GameManager::DomainInfo();
        const std::optional<std::string> url =
            domain ? (game_ == EGame::TLMN ? domain->TlmnHubUrl : domain->TlmnSoloHubUrl) : std::nullopt;
        if (url)
            hub->Init(*url);
        else
            Platform::Log::Warning("TLMNManager: no Tien Len hub address");
        hub->ClientListener(*this);
    } else {
        Platform::Log::Warning("TLMNManager: no Tien Len hub");
    }
    if (IsSolo()) {
        for (size_t i : {1u, 3u})
            if (auto* seat = Seat(i)) seat->GetGameObject()->SetActive(false);
    }
    LayoutKit::Bind(this, BtnBack, &TLMNManager::RegisterLeaveRoom);
    LayoutKit::Bind(this, BtnFold, &TLMNManager::Fold);
    LayoutKit::Bind(this, BtnSort, &TLMNManager::Sort);
    LayoutKit::Bind(this, BtnFight, &TLMNManager::Fight);
    LayoutKit::Bind(this, BtnUnSelect, &TLMNManager::CancelSelectedCards);
    Enable(BtnUnSelect, false);
    const bool premium = gm && gm->AccountInfo && gm->AccountInfo->GoldBalance > PremiumRoomsAbove;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(game_, premium ? 1 : 0);
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
    if (auto* panel = PanelGame.Get()) panel->SetActive(false);
}

void TLMNManager::Enable(Platform::Handle<Platform::Button>& button, bool on) {
    if (auto* b = button.Get()) b->SetInteractable(on);
}

void TLMNManager::DisableButton() {
    Enable(BtnFight, false);
    Enable(BtnFold, false);
}

void TLMNManager::Flash(const std::string& key, float seconds) {
    if (auto* f = FlashMessage.Get()) {
        f->Hide();
        f->ShowMessage(Text(key), seconds);
    }
}

void TLMNManager::Notify(const std::string& key, float seconds) {
    if (auto* n = NotifyMessage.Get()) n->ShowMessage(Text(key), seconds);
}

TLMNPlayerManager* TLMNManager::SeatOf(const std::string& accountId, int* index) const {
    if (accountId.empty()) return nullptr;
    for (size_t i = 0; i < PlayerManagers.size(); ++i) {
        auto* seat = Seat(i);
        if (seat && seat->AccountId == accountId) {
            if (index) *index = static_cast<int>(i);
            return seat;
        }
    }
    return nullptr;
}

int64_t TLMNManager::Balance(const AccountModelCardGame& account) const {
    return session_ && session_->MoneyType == MoneyType::ZUL ? account.GoldBalance : account.CoinBalance;
}

// ---- Joining and the table set-up ----

void TLMNManager::JoinGame(const GameSession& session, const TimerTlmn& timer) {
    auto gm = GameManager::Instance();
    const std::string myKey = gm && gm->AccountInfo ? gm->AccountInfo->PlayerKey() : std::string();
    const PlayerModel* me = session.Players.Find(myKey);
    if (!me) {
        // The server always lists the own player; without it there is no seat to build on.
        Platform::Log::Error("TLMNManager: joinGame without the own player " + myKey + "; staying on the room picker");
        seated_ = false;
        return;
    }
    if (auto* panel = PanelGame.Get()) panel->SetActive(true);
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Hide();
    if (gm) gm->IsInLobby = false;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Hide();
    if (auto* f = FlashMessage.Get()) f->Hide();
    auto background = CardGameBackgroundManager::Instance();
    if (background.IsAlive()) background->SetGameName(Text(IsSolo() ? "na5" : "na3"));
    if (gm && gm->AccountInfo) accountInfo_ = gm->AccountInfo;
    session_ = session;
    _minBet = session.MinBet;
    timer_ = timer;
    myPlayer_ = *me;
    seated_ = true;
    if (background.IsAlive()) background->SetBackGround(session.MoneyType == MoneyType::ZUL);
    SetUp();
}

void TLMNManager::SetUp() {
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->Init();
    if (auto* fx = Effects.Get()) fx->ClearTable();
    DisableButton();
    MappingRoomInfo();
    MappingPlayer(session_->Players);
    Enable(BtnSort, false);
    if (myPlayer_.Status != PlayerStatus::PLAYING) {
        if (auto* n = NotifyMessage.Get()) n->Hide();
        if (auto* f = FlashMessage.Get()) f->ShowMessage(Text(session_->CountPlayers == 1 ? "me7" : "me6"), GameInfoSeconds);
    }
    if (timer_.State.AccountId.empty()) return;
    int32_t held = 0;
    for (const auto& [key, player] : session_->Players) {
        held += static_cast<int32_t>(player.HandCards.size());
        if (key == myPlayer_.AccountId && player.Status == PlayerStatus::PLAYING) {
            if (auto* hand = MyCards.Get()) hand->ShowMyPlayerCards(player.HandCards);
            Enable(BtnSort, true);
        }
    }
    if (held > 0 && session_->IsPlaying) {
        if (auto* fx = Effects.Get())
            fx->FakeGamePlayed(session_->GameLoop.CurrTurnCards, session_->CountActivePlayer * 13 - held);
    } else {
        for (auto& seat : PlayerManagers)
            if (auto* s = seat.Get()) s->MappingCardCount(0);
    }
    StartActionTimer(timer_.State.AccountId, timer_.Time, timer_.State.AllowedActions);
    timer_.State.AccountId.clear();
}

void TLMNManager::MappingRoomInfo() {
    auto background = CardGameBackgroundManager::Instance();
    if (!background.IsAlive() || !session_) return;
    const bool premium = session_->MoneyType == MoneyType::ZUL;
    background->MappingRoomInfo(Text(premium ? "tb112" : "tb113") + ": " + session_->Name,
                                Text("ca81") + Utils::NumberGroup(_minBet) + " " + (premium ? "ZUL" : "XU"),
                                Text("ca95") + " #" + std::to_string(session_->CurrentGameLoopId), std::string());
}

void TLMNManager::MappingPlayer(const Players& players) {
    for (const auto& [key, player] : players) {
        const auto& a = player.Account;
        if (key == myPlayer_.AccountId) {
            myPlayer_ = player;
            auto* seat = Seat(0);
            if (!seat) continue;
            seat->SetPlayerInfo(a.AccountID, a.Nickname, Balance(a), a.Avatar);
            if (player.Status == PlayerStatus::PLAYING)
                if (auto* hand = MyCards.Get()) hand->ShowMyPlayerCards(player.HandCards);
            if (players.size() > 1) seat->BlearPlayer(player.Status == PlayerStatus::VIEWER);
        } else if (auto* seat = Seat(static_cast<size_t>(ConvertPosFromServer(player.Position, myPlayer_.Position)))) {
            seat->SetPlayerInfo(a.AccountID, a.Nickname, Balance(a), a.Avatar);
            seat->BlearPlayer(player.Status == PlayerStatus::VIEWER);
            if (player.Status == PlayerStatus::PLAYING)
                seat->MappingCardCount(static_cast<int32_t>(player.HandCards.size()));
        }
    }
}

void TLMNManager::RenderPlayer(const Players& players) {
    for (const auto& [key, player] : players) {
        const auto& a = player.Account;
        size_t index = 0;
        if (key == myPlayer_.AccountId)
            myPlayer_ = player;
        else
            index = static_cast<size_t>(ConvertPosFromServer(player.Position, myPlayer_.Position));
        if (auto* seat = Seat(index)) seat->SetPlayerInfo(a.AccountID, a.Nickname, Balance(a), a.Avatar);
    }
}

// ---- The hand ----

void TLMNManager::StartGame(const GameSession& session) {
    if (!seated_) return;
    if (auto* fx = Effects.Get()) fx->ClearTable();
    if (auto* n = NotifyMessage.Get()) n->Hide();
    session_ = session;
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive())
        background->MappingRoomInfo(std::string(), std::string(),
                                    Text("ca95") + " #" + std::to_string(session.CurrentGameLoopId), std::string());
    if (auto* fx = Effects.Get()) fx->ChiaBai(session.Players);
    Enable(BtnSort, true);
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->Init();
    RenderPlayer(session_->Players);
}

void TLMNManager::ShowTimer(const std::string& accountId, int32_t time) {
    for (auto& seat : PlayerManagers) {
        auto* s = seat.Get();
        if (!s) continue;
        if (!accountId.empty() && s->AccountId == accountId)
            s->ShowTimer(time);
        else
            s->HideTimer();
    }
}

void TLMNManager::StartActionTimer(const std::string& accountId, int32_t time, const std::vector<int32_t>& allowActions) {
    if (!seated_) return;
    ShowTimer(accountId, time);
    if (Contains(allowActions, ActionName::START_GAME)) {
        if (auto* fx = Effects.Get()) fx->HideResult(0);
        Flash("me6", GameInfoSeconds);
    }
    if (accountId == myPlayer_.AccountId) {
        DisableButton();
        for (int32_t action : allowActions) {
            switch (static_cast<ActionName>(action)) {
                case ActionName::WAIT: Flash("me6", GameInfoSeconds); break;
                case ActionName::DANH_BAI:
                    if (session_) MappingPlayer(session_->Players);
                    Enable(BtnFight, true);
                    break;
                case ActionName::BO_LUOT: Enable(BtnFold, true); break;
                case ActionName::CHAT_BAI: Enable(BtnFight, true); break;
                case ActionName::START_GAME:
                    if (auto* fx = Effects.Get()) fx->HideResult(0);
                    break;
                default: break;
            }
        }
    } else {
        auto* me = Seat(0);
        if (!me || !me->IsAllowChan) DisableButton();
    }
    if (Contains(allowActions, ActionName::WAIT)) return;
    if (time >= InviteMinimumTime && !Contains(allowActions, ActionName::START_GAME)) {
        if (_coInvite.id) StopCoroutine(_coInvite);
        _coInvite = StartCoroutine(InviteRoutine(time * 0.5));
    }
}

Platform::Routine TLMNManager::InviteRoutine(double delay) {
    co_await Platform::WaitForSeconds(delay);
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) background->OnInvite();
}

void TLMNManager::Fight() {
    if (auto* hub = Hub()) hub->DanhBai(CardValues);
}

void TLMNManager::Fold() {
    if (auto* hub = Hub()) hub->BoLuot();
}

void TLMNManager::Sort() {
    if (auto* hub = Hub()) hub->SortHandCards();
}

void TLMNManager::DanhBaiConfirm(bool isSuccess) {
    if (isSuccess) return;
    if (auto* f = FlashMessage.Get()) f->ShowMessage(Text("me17"), RefusedSeconds);
    CancelSelectedCards();
}

void TLMNManager::CancelSelectedCards() {
    CardValues.clear();
    if (auto* me = Seat(0)) me->CancelSelectedCard();
    Enable(BtnUnSelect, false);
}

void TLMNManager::SortingCard(const std::vector<Card>& cards) {
    CancelSelectedCards();
    Enable(BtnSort, false);
    if (auto* me = Seat(0)) me->SortingCard(cards);
}

void TLMNManager::DanhBai(const std::string& accountId, const std::vector<int32_t>& cards, const GameSession& gameSession) {
    if (!seated_) return;
    _isEndRound = false;
    session_ = gameSession;
    const bool mine = accountId == myPlayer_.AccountId;
    if (mine) {
        if (auto* me = Seat(0)) me->FightCard(cards);
        DisableButton();
        Enable(BtnUnSelect, false);
        CancelSelectedCards();
    } else {
        int pos = 0;
        if (auto* seat = SeatOf(accountId, &pos)) seat->OtherFightCard(cards, pos);
    }
    const auto played = ConvertCardFromOrd(cards);
    if (auto* fx = Effects.Get()) {
        fx->ShowSpecialFight(played);
        if (!mine) fx->CheckFightFaster(played);
    }
    MappingPlayer(session_->Players);
}

void TLMNManager::BoLuot(const std::string& accountId) {
    if (!seated_) return;
    if (accountId == myPlayer_.AccountId) {
        DisableButton();
        Enable(BtnSort, true);
    }
    if (auto* seat = SeatOf(accountId)) {
        seat->ShowFold(false);
        if (_isEndRound) StartCoroutine(FoldRoutine(Platform::Handle<TLMNPlayerManager>(seat)));
    }
}

Platform::Routine TLMNManager::FoldRoutine(Platform::Handle<TLMNPlayerManager> seat) {
    co_await Platform::WaitForSeconds(FoldEndDelay);
    if (auto* s = seat.Get()) s->ShowFold(true);
}

void TLMNManager::EndRound() {
    if (!seated_) return;
    _isEndRound = true;
    if (auto* fx = Effects.Get()) fx->FlipPlayedCards();
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) {
            s->ShowFold(true);
            s->IsAllowChan = false;
        }
}

void TLMNManager::AllowChanNgay(const std::vector<int32_t>& cards) {
    if (!seated_) return;
    Platform::Log::Info("AllowChanNgay");
    Enable(BtnFight, true);
    if (auto* me = Seat(0)) {
        me->IsAllowChan = true;
        me->AllowChanNgay(ConvertCardFromOrd(cards));
    }
}

void TLMNManager::CancelChanNgay() {
    if (!seated_) return;
    Platform::Log::Info("CancelChanNgay");
    CancelSelectedCards();
}

void TLMNManager::ShowResult(const GameSession& session) {
    if (!seated_) return;
    session_ = session;
    if (auto* fx = Effects.Get()) fx->ShowResult(session);
}

// ---- Players ----

void TLMNManager::UpdateAccount(const AccountModelCardGame& accountModel, int32_t amount) {
    if (!seated_) return;
    if (auto* seat = SeatOf(accountModel.AccountID)) seat->UpdateCoin(amount);
}

void TLMNManager::PlayerJoin(const PlayerModel& player) {
    if (!seated_) return;
    auto* seat = Seat(static_cast<size_t>(ConvertPosFromServer(player.Position, myPlayer_.Position)));
    if (!seat) return;
    seat->Init();
    const auto& a = player.Account;
    seat->SetPlayerInfo(a.AccountID, a.Nickname, Balance(a), a.Avatar);
    seat->BlearPlayer(player.Status == PlayerStatus::VIEWER);
}

void TLMNManager::PlayerLeave(const std::string& accountId) {
    if (!seated_) return;
    if (accountId == myPlayer_.AccountId) {
        if (auto* f = FlashMessage.Get()) f->Hide();
        if (auto* n = NotifyMessage.Get()) n->Hide();
        if (auto* panel = PanelGame.Get()) panel->SetActive(false);
        _isLeaveRoom = true;
        seated_ = false;
        if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
        if (auto gm = GameManager::Instance()) gm->IsInLobby = true;
        if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Show();
        for (auto& seat : PlayerManagers)
            if (auto* s = seat.Get()) s->HideChat();
        return;
    }
    if (auto* seat = SeatOf(accountId)) {
        seat->Init();
        seat->HideChat();
    } else {
        return;  // no seat holds the key: nothing changes
    }
    const auto seated = std::count_if(PlayerManagers.begin(), PlayerManagers.end(),
                                      [](const auto& s) { return s.Get() && !s->AccountId.empty(); });
    if (seated <= 1) {
        if (auto* n = NotifyMessage.Get()) n->Hide();
        if (auto* f = FlashMessage.Get()) f->ShowMessage(Text("me7"), GameInfoSeconds);
    }
}

Platform::Routine TLMNManager::PlayerOtherDevice() { return CloseForOtherDevice(); }

void TLMNManager::UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) {
    if (!seated_) return;
    if (auto* seat = SeatOf(accountId))
        seat->ShowLeaveRoom(connectionStatus == static_cast<int32_t>(ConnectionStatus::LEAVING));
}

void TLMNManager::RecieveMessage(const std::string& accountId, const std::string&, const std::string& message) {
    if (!seated_) return;
    auto* seat = SeatOf(accountId);
    if (!seat) return;
    if (const auto at = message.find(EmotionMarker); at != std::string::npos) {
        std::string name = message;
        name.erase(at, std::char_traits<char>::length(EmotionMarker));
        seat->ShowEmotion(name, ChatSeconds);
    } else {
        seat->ShowMessage(message, ChatSeconds);
    }
}

void TLMNManager::Message(const std::string& text, int32_t) {
    if (auto* f = FlashMessage.Get()) f->ShowMessage(text, RefusedSeconds);
}

void TLMNManager::Error(const std::string&, int32_t, int32_t) { Platform::Log::Info("Error"); }

// ---- Leaving ----

void TLMNManager::RegisterLeaveRoom(bool isLeave) {
    _isLeaveRoom = isLeave;
    RegisterLeaveRoom();
}

void TLMNManager::RegisterLeaveRoom() {
    auto* hub = Hub();
    if (_isLeaveRoom) {
        if (hub) {
            Platform::Handle<TLMNManager> self(this);
            hub->LeaveGame([self](bool sent) {
                if (!sent) return;
                if (auto* m = self.Get())
                    if (auto* n = m->NotifyMessage.Get()) n->ShowMessage(Text("me8"), LeaveSentSeconds);
            });
        }
        _isLeaveRoom = false;
    } else {
        Notify("me9", LeaveCancelSeconds);
        if (hub) hub->UnregisterLeaveRoom();
        _isLeaveRoom = true;
    }
}

std::string TLMNManager::Describe() const {
    std::string out = std::string("Tien Len table game=") + std::to_string(static_cast<int>(game_));
    if (!seated_ || !session_) return out + " room picker";
    out += " room=" + session_->Name + " hand=#" + std::to_string(session_->CurrentGameLoopId) + " seats=";
    for (size_t i = 0; i < PlayerManagers.size(); ++i) {
        auto* s = Seat(i);
        out += (i ? "," : "") + (s && !s->AccountId.empty() ? s->AccountId : std::string("-"));
    }
    for (const auto& play : session_->GameLoop.CurrTurnCards) {
        std::string cards;
        for (int32_t c : play.Value.Cards) cards += (cards.empty() ? "" : ",") + std::to_string(c);
        out += " played=" + play.Key + ":" + cards;
    }
    if (_isEndRound) out += " round-ended";
    auto on = [](const Platform::Handle<Platform::Button>& b) { return b.Get() && b->Interactable() ? "on" : "off"; };
    out += std::string(" fight=") + on(BtnFight) + " fold=" + on(BtnFold) + " sort=" + on(BtnSort);
    return out;
}
