/*
 * Runs the table scene for Ba Cay and Bai Cao. Pushes from the hub arrive in the methods here,
 * which mostly store the new session and repaint seats, pot, bars and panels from it, while the
 * player's choices go back out through Hub(). JoinGame sets seated_ and the own PlayerLeave clears
 * it; in between, round pushes are applied, and outside it they are dropped, except that a phase
 * start is kept for the next join. Bets, feeds and prizes pass FirstInHand, so a repeated push
 * does not charge or pay twice. Chip and badge flights are coroutines over pooled objects.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/ChatInGameManager.h"
#include "lobby/HeaderManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/HandOrder.h"

using namespace BaCay;

namespace {
constexpr int64_t PremiumRoomsAbove = 1000;

std::string Text(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

std::string MoneyTypeName(BaCay::MoneyType type) {
    switch (type) {
        case BaCay::MoneyType::XU: return "XU";
        case BaCay::MoneyType::ZUL: return "ZUL";
    }
    // A value outside the two named ones is shown as its number, so the room line still has a
    // currency text.
    return std::to_string(static_cast<int32_t>(type));
}

// Closes the game a while after the account signed in elsewhere; touches nothing of the table,
// which may be gone by then.
Platform::Routine CloseForOtherDevice() {
    if (auto gm = GameManager::Instance()) gm->ShowMessage(Text("me10005"), ThreeCardManager::OtherDeviceToastSeconds);
    co_await Platform::WaitForSeconds(ThreeCardManager::OtherDeviceDelay);
    // Fetched again because the instance seen before the wait may be gone by now.
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}

// Players() returns a reference, so its empty answer needs an object that outlives the call.
const PlayerMap kNoPlayers;
}  // namespace

// Turns table positions so that the own player sits at seat 0 and the others follow in order from
// 1. With six seats and the own position 4, for instance, position 5 becomes seat 1 and position 1
// becomes 1 - 4 + 6 = 3. The own position gives -1, as does one outside the table, so callers deal
// with the own player first.
int ThreeCardManager::SeatIndex(int pos, int myPos) {
    const int n = static_cast<int>(SeatCount);
    if (pos < 0 || pos >= n || myPos < 0 || myPos >= n || pos == myPos) return -1;
    return pos > myPos ? pos - myPos : pos - myPos + n;
}

// The cast gives null when the current hub belongs to another game, so callers have to test the
// result even while a game manager exists.
ThreeCardHub* ThreeCardManager::Hub() const {
    auto gm = GameManager::Instance();
    return gm ? dynamic_cast<ThreeCardHub*>(gm->CurGameHub.Get()) : nullptr;
}

// The two games have separate face lists, so an ordinal is checked against the list of the current
// game. A negative ordinal, which stands for a face-down card, gives no sprite.
Platform::SpritePtr ThreeCardManager::CardFace(int32_t ordinal) const {
    const auto& faces = IsBaCay() ? CardSprites : BaiCaoCardSprites;
    if (ordinal < 0 || static_cast<size_t>(ordinal) >= faces.size()) return nullptr;
    return faces[static_cast<size_t>(ordinal)];
}

// Finds a seat by the account id last put on it, so a player has to be seated through SeatPlayer
// before pushes by id can reach them. An empty id is refused because it would match a seat whose
// own id is empty.
ThreeCardPlayerManager* ThreeCardManager::SeatOf(const std::string& accountId) const {
    if (accountId.empty()) return nullptr;
    for (size_t i = 0; i < PlayerManagers.size(); ++i)
        if (auto* seat = Seat(i); seat && seat->AccountId == accountId) return seat;
    return nullptr;
}

// The reference points into session_ and ends with the next assignment to it. Loops over it must
// therefore neither suspend nor replace the session on the way.
const PlayerMap& ThreeCardManager::Players() const {
    return session_ && session_->Players ? *session_->Players : kNoPlayers;
}

// An XU room counts in coins; any other currency, and the time before a session is known, reads
// the gold balance.
int64_t ThreeCardManager::Balance(const AccountModelCardGame& account) const {
    return session_ && session_->MoneyType == BaCay::MoneyType::XU ? account.CoinBalance : account.GoldBalance;
}

// The position is local to the seat's parent, so a flight that uses it needs a parent with the
// same coordinate space.
Platform::Vector3 ThreeCardManager::PositionOf(const ThreeCardPlayerManager& seat) const {
    return seat.GetTransform()->LocalPosition();
}

void ThreeCardManager::Flash(const std::string& key, float seconds) {
    if (auto* f = FlashMessage.Get()) f->ShowMessage(Text(key), seconds);
}

void ThreeCardManager::Notify(const std::string& text, float seconds) {
    if (auto* n = NotifyMessage.Get()) n->ShowMessage(text, seconds);
}

// ---- Entering the scene ----

void ThreeCardManager::Start() {
    auto gm = GameManager::Instance();
    // Any game other than Bai Cao is treated as Ba Cay, so game_ has one of two values from here
    // on.
    if (gm) game_ = gm->CurGame == EGame::BaiCao ? EGame::BaiCao : EGame::BaCay;
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    if (auto* hub = Hub()) {
        const ::DomainConfig* domain = GameManager::DomainInfo();
        if (domain && domain->BaCayHubUrl)
            hub->Init(*domain->BaCayHubUrl);
        else
            Platform::Log::Warning("ThreeCardManager: no Ba Cay hub address");
        hub->ClientListener(*this);
    } else {
        Platform::Log::Warning("ThreeCardManager: no Ba Cay hub");
    }
    LayoutKit::Bind(this, BtnBack, &ThreeCardManager::RegisterLeaveRoom);
    // The panels set themselves up when the scene started; they open on the round's pushes.
    if (auto* betting = BettingManager.Get()) betting->Hide();
    if (auto* bar = ButtonManager.Get()) bar->Hide();
    if (auto* flipping = FlippingManager.Get()) flipping->Hide();
    if (auto* popup = PopupManager.Get()) popup->Hide();
    // The limit itself does not count as premium: a balance of 1000 opens the picker on 0, and
    // 1001 opens it on 1. Without account data the picker also opens on 0.
    const bool premium = gm && gm->AccountInfo && gm->AccountInfo->GoldBalance > PremiumRoomsAbove;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(game_, premium ? 1 : 0);
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
    // The scene starts on the room picker; JoinGame shows this panel once the own player is found.
    if (auto* panel = PanelGame.Get()) panel->SetActive(false);
}

// ---- Joining and the seats ----

void ThreeCardManager::JoinGame(const GameSession& session, const CardTimer& timer) {
    auto gm = GameManager::Instance();
    const std::string myKey = gm && gm->AccountInfo ? gm->AccountInfo->PlayerKey() : std::string();
    const PlayerModel* me = nullptr;
    if (session.Players)
        me = session.Players->Find(myKey);
    if (!me) {
        // Without the own entry there is no own position to seat the table from.
        Platform::Log::Error("ThreeCardManager: joinGame without the own player " + myKey + "; staying on the room picker");
        // A failed rejoin unseats the player too, so pushes for the earlier table are no longer
        // applied to its seats.
        seated_ = false;
        return;
    }
    if (auto* panel = PanelGame.Get()) panel->SetActive(true);
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Hide();
    if (gm) gm->IsInLobby = false;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Hide();
    if (auto* f = FlashMessage.Get()) f->Hide();
    if (auto* n = NotifyMessage.Get()) n->Hide();
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) {
        background->SetGameName(Text("na1"));
        background->SetBackGround(session.MoneyType == BaCay::MoneyType::ZUL);
    }
    // The session has to be stored before the calls below: HandKey, MappingRoomInfo and RoundStart
    // all read session_. The own player is copied because me points into the caller's session.
    session_ = session;
    timer_ = timer;
    _myPlayer = *me;
    seated_ = true;
    leave_.Sat();
    // Joining (or rejoining) starts the hand afresh: what the hand before applied stays applied.
    hand_.Begin(HandKey());
    if (auto* betting = BettingManager.Get()) betting->Hide();
    // The bar gets its limits now but is hidden again two steps later; betting time or the own bet
    // brings it up.
    if (auto* bar = ButtonManager.Get()) bar->Init(session.MinBet, session.MaxBet);
    if (auto* betting = BettingManager.Get()) betting->Init(session.MinBet, session.MaxBet);
    if (auto* bar = ButtonManager.Get()) bar->Hide();
    // RoundStart fills seats for the players present and leaves the rest alone, so a seat not
    // reset here would keep showing someone from the previous table.
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->Init();
    DeactivatePools();
    MappingRoomInfo();
    RoundStart(timer);
    // What came before the seat, when it is newer than the join: a later hand, or the hand joined
    // at its phase or a later one (its betting time restarts its timer); an earlier table's push
    // kept after its leave is older.
    if (auto early = earlyPhase_.Take();
        early && HandOrder(early->session.CurrentGameLoopId, PhaseRank(early->session), session.CurrentGameLoopId,
                           PhaseRank(session)) >= 0) {
        // With seated_ now true, these handlers apply the kept push instead of storing it again.
        // They overwrite session_ with it, which is why a push older than the join must not get
        // this far.
        if (early->betting)
            StartBettingTime(early->session, early->timer);
        else
            StartGame(early->session, early->timer);
    }
}

int ThreeCardManager::PhaseRank(const GameSession& session) {
    // The enum's numeric order serves as the order of the phases within a hand. A session without
    // a game loop ranks as WAITING.
    return static_cast<int>(session.GameLoop ? session.GameLoop->Phrase : BaCayPhrases::WAITING);
}

// Take empties the slot, so whichever push wins is put back at the end. If betting time of a hand
// is kept and the start of that same hand comes in, the betting time stays. A push for a different
// hand, or one of equal rank, replaces the kept one as the later arrival.
void ThreeCardManager::KeepEarly(EarlyPhase phase) {
    // Only the latest state counts: a start behind its own hand's betting time is older.
    if (auto kept = earlyPhase_.Take(); kept && kept->session.CurrentGameLoopId == phase.session.CurrentGameLoopId &&
                                        PhaseRank(kept->session) > PhaseRank(phase.session))
        phase = std::move(*kept);
    earlyPhase_.Keep(std::move(phase));
}

// FromPool treats an inactive object as free, so hiding them all returns any chips, cards and
// badges left from an earlier table to their pools.
void ThreeCardManager::DeactivatePools() {
    for (auto* pool : {&PoolChipObj, &PoolCardObj, &PoolBetOtherObj})
        for (auto& object : *pool)
            if (auto* o = object.Get()) o->SetActive(false);
}

void ThreeCardManager::MappingRoomInfo() {
    auto background = CardGameBackgroundManager::Instance();
    if (!background.IsAlive() || !session_) return;
    const bool premium = session_->MoneyType == BaCay::MoneyType::ZUL;
    background->MappingRoomInfo(Text(premium ? "tb112" : "tb113") + ": " + session_->Name,
                                Text("ca81") + Utils::NumberGroup(session_->MinBet) + " " +
                                    MoneyTypeName(session_->MoneyType),
                                Text("ca95") + " #" + session_->CurrentGameLoopId, std::string());
}

void ThreeCardManager::MappingRoundNumber() {
    auto background = CardGameBackgroundManager::Instance();
    if (!background.IsAlive() || !session_) return;
    background->MappingRoomInfo(std::string(), std::string(), Text("ca95") + " #" + session_->CurrentGameLoopId,
                                std::string());
}

// The own player is matched by account first, because SeatIndex answers -1 for the own position.
ThreeCardPlayerManager* ThreeCardManager::SeatOfPlayer(const PlayerModel& player) const {
    if (player.AccountId == _myPlayer.AccountId) return Seat(0);
    const int index = SeatIndex(player.Position, _myPlayer.Position);
    return index < 0 ? nullptr : Seat(static_cast<size_t>(index));
}

void ThreeCardManager::SeatPlayer(ThreeCardPlayerManager& seat, const PlayerModel& player) {
    const auto& a = player.Account;
    seat.SetPlayerInfo(a.AccountID, a.Nickname, Balance(a), a.Avatar, IsDealer(player.AccountId), player.FedChicken);
}

// Repaints the seats of the players in the map and does not touch the others; emptying a seat is
// left to PlayerLeave and JoinGame.
void ThreeCardManager::MappingPlayer(const PlayerMap& players) {
    for (const auto& [key, player] : players) {
        if (key == _myPlayer.AccountId) {
            // Keeps the own copy in step with the session, since later tests, such as the status
            // check in StartBettingTime, read _myPlayer and not the map.
            _myPlayer = player;
            auto* seat = Seat(0);
            if (!seat) continue;
            SeatPlayer(*seat, player);
            // A viewer alone at the table is not dimmed by this call; the mark is updated once a
            // second player is present.
            if (players.size() >= 2) seat->BlearPlayer(player.Status == PlayerStatus::VIEWER);
            continue;
        }
        const int index = SeatIndex(player.Position, _myPlayer.Position);
        auto* seat = index < 0 ? nullptr : Seat(static_cast<size_t>(index));
        // Reached when a position lies outside the table or equals the own one. The player is
        // skipped with a warning so that the rest are still seated.
        if (!seat) {
            Platform::Log::Warning("ThreeCardManager: no seat for " + key + " at position " +
                                   std::to_string(player.Position));
            continue;
        }
        SeatPlayer(*seat, player);
        seat->BlearPlayer(player.Status == PlayerStatus::VIEWER);
    }
}

// At most the matching seat runs a timer, because every other live seat has its timer hidden in
// the same pass. An empty id hides them all.
void ThreeCardManager::ShowTimer(const std::string& accountId, const CardTimer& timer) {
    for (auto& handle : PlayerManagers) {
        auto* seat = handle.Get();
        if (!seat) continue;
        if (!accountId.empty() && seat->AccountId == accountId)
            seat->ShowTimer(timer.Time);
        else
            seat->HideTimer();
    }
}

// Paints the seat but leaves the player map in session_ as it was; the newcomer enters it with the
// next push that carries a session.
void ThreeCardManager::PlayerJoin(const PlayerModel& player) {
    if (!seated_) return;
    auto* seat = SeatOfPlayer(player);
    if (!seat) return;
    SeatPlayer(*seat, player);
    seat->BlearPlayer(player.Status == PlayerStatus::VIEWER);
}

void ThreeCardManager::PlayerLeave(const std::string& accountId) {
    // Asked before the seated_ test so that leave_ hears of an own leave even when no table is
    // joined.
    if (accountId == _myPlayer.AccountId && !leave_.OwnPush()) return;  // owed to a table left before
    if (!seated_) return;
    if (accountId == _myPlayer.AccountId) {
        if (auto* f = FlashMessage.Get()) f->Hide();
        if (auto* n = NotifyMessage.Get()) n->Hide();
        // True means that the next press of the back button asks to leave, so the button starts
        // afresh at the next table.
        _isLeaveRoom = true;
        seated_ = false;
        leave_.End();
        if (auto* panel = PanelGame.Get()) panel->SetActive(false);
        if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
        if (auto gm = GameManager::Instance()) gm->IsInLobby = true;
        if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Show();
        if (auto* popup = PopupManager.Get()) popup->Hide();
        for (auto& seat : PlayerManagers)
            if (auto* s = seat.Get()) s->HideChat();
        return;
    }
    if (auto* seat = SeatOf(accountId)) {
        seat->Init();
        seat->HideChat();
    }
}

Platform::Routine ThreeCardManager::PlayerOtherDevice() { return CloseForOtherDevice(); }

void ThreeCardManager::UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) {
    if (!seated_) return;
    if (auto* seat = SeatOf(accountId))
        seat->ShowLeaveRoom(connectionStatus == static_cast<int32_t>(BaCay::ConnectionStatus::LEAVING));
}

// Refreshes the seats and the hand number without restarting the timer or announcing a round. It
// does not enter the hand itself; FirstInHand does that before it tests a key.
void ThreeCardManager::UpdateSession(const GameSession& session) {
    if (!seated_) return;
    session_ = session;
    MappingPlayer(Players());
    MappingRoundNumber();
}

void ThreeCardManager::UpdateAccount(const AccountModelCardGame& account) {
    if (!seated_) return;
    if (auto* seat = SeatOf(account.AccountID)) seat->UpdateCoin(Balance(account));
}

// ---- The round ----

void ThreeCardManager::RoundStart(const CardTimer& timer) {
    // Callers must have set session_, which is dereferenced for the timer at the end. Offers from
    // the previous round are dropped so that ConfirmBetOthers cannot accept them in this one.
    BetOtherLogs.clear();
    Flash("me6", RoundToastSeconds);
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->HideEffect();
    MappingPlayer(Players());
    if (auto* pot = ChipPot.Get()) pot->Hide();
    ShowTimer(session_->OwnerId, timer);
}

MessageKey ThreeCardManager::HandKey() const {
    return MessageKeyOf(session_ ? session_->CurrentGameLoopId : std::string());
}

void ThreeCardManager::EnterHand() { hand_.Enter(HandKey()); }

// Answers true the first time an event is seen in the current hand. The key joins the event name,
// the account and the amount: a second updateBetting of 500 by the same account is ignored, while
// one of 700 has another key and passes. The event name keeps a bet and a feed by one account
// apart.
bool ThreeCardManager::FirstInHand(std::string_view what, const std::string& accountId, int64_t amount) {
    EnterHand();
    const MessageKey key = CombineKeys(CombineKeys(MessageKeyOf(what), MessageKeyOf(accountId)), amount);
    if (hand_.Once(key)) return true;
    Platform::Log::Warning("ThreeCardManager: " + std::string(what) + " of " + accountId + " again in this hand; ignored");
    return false;
}

void ThreeCardManager::StartGame(const GameSession& session, const CardTimer& timer) {
    if (!seated_) {
        // The leading flag is the one JoinGame reads to choose between StartGame and
        // StartBettingTime when it replays the push.
        KeepEarly({false, session, timer});
        return;
    }
    session_ = session;
    // HandKey reads the hand id from session_, so the hand is entered after the assignment and not
    // before.
    EnterHand();
    RoundStart(timer);
}

void ThreeCardManager::StartBettingTime(const GameSession& session, const CardTimer& timer) {
    if (!seated_) {
        KeepEarly({true, session, timer});
        return;
    }
    session_ = session;
    EnterHand();
    BetOtherLogs.clear();
    Flash("me25", RoundToastSeconds);
    if (auto* bar = ButtonManager.Get()) bar->Hide();
    MappingRoundNumber();
    MappingPlayer(Players());
    ShowTimer(session_->OwnerId, timer);
    // MappingPlayer has just refreshed _myPlayer, so this is the status from the present push.
    // Someone not playing gets no controls. The dealer gets no betting panel, but in Ba Cay is
    // offered the chicken.
    if (_myPlayer.Status != PlayerStatus::PLAYING) return;
    if (!IsDealer(_myPlayer.AccountId)) {
        if (auto* betting = BettingManager.Get()) betting->Show();
    } else if (IsBaCay()) {
        if (auto* bar = ButtonManager.Get()) bar->ShowFeedChicken();
    }
}

void ThreeCardManager::UpdateBetting(const AccountModelCardGame& account, int32_t moneyAmount) {
    if (!seated_) return;
    // A seat bets against the dealer once a hand: the same bet again charges nothing.
    if (!FirstInHand("updateBetting", account.AccountID, moneyAmount)) return;
    if (IsMe(account.AccountID)) {
        auto* bar = ButtonManager.Get();
        // Side bets need a third player: with two in play, the one opponent of a betting player is
        // the dealer, whom the loop below leaves out. With three or more the offer button appears
        // on each seat still playing other than the dealer's and the own one.
        if (session_->CountActivePlayer >= 3) {
            if (bar) IsBaCay() ? bar->Show() : bar->ShowNotChicken();
            for (const auto& [key, player] : Players()) {
                if (player.Status != PlayerStatus::PLAYING || IsDealer(key) || key == _myPlayer.AccountId) continue;
                if (auto* seat = SeatOf(key)) seat->ShowBetOther();
            }
        } else if (IsBaCay() && bar) {
            bar->ShowFeedChicken();
        }
    }
    if (auto* seat = SeatOf(account.AccountID)) {
        seat->UpdateBetted(moneyAmount);
        seat->ShowPlayerBet(moneyAmount);
    }
}

void ThreeCardManager::StartAnimationTime(const GameSession& session, const CardTimer& timer) {
    if (!seated_) return;
    session_ = session;
    EnterHand();
    BetOtherLogs.clear();
    if (auto* betting = BettingManager.Get()) betting->Hide();
    if (auto* bar = ButtonManager.Get()) bar->Hide();
    MappingPlayer(Players());
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->HideBetOther();
    // The conditional yields a temporary vector, a copy when logs exist and an empty one
    // otherwise, and the const reference keeps it alive to the end of the method.
    const auto& fed = session_->GameLoop && session_->GameLoop->FedChickenLogs ? *session_->GameLoop->FedChickenLogs
                                                                               : std::vector<std::string>{};
    // A pot fed by one player has nobody to be won from, so it goes back. With one entry in the
    // log, the feeder loses the mark and the chips fly to that seat; with two entries the pot
    // stays until the prizes.
    const bool refund = fed.size() <= 1;
    for (const auto& [key, player] : Players()) {
        if (player.Status != PlayerStatus::PLAYING) continue;
        auto* seat = SeatOf(key);
        if (!seat) continue;
        if (refund && player.FedChicken) {
            seat->ShowFeedChicken(false);
            StartCoroutine(IeMoveChipToPlayer(PositionOf(*seat)));
        }
        // The own seat gets no card backs, because the own hand is shown in the flipping panel
        // opened below.
        if (seat != Seat(0)) seat->ShowCardHide();
    }
    // A missing hand is passed as an empty list, which the panel's Init refuses, so the panel then
    // stays closed.
    if (const PlayerModel* own = Players().Find(_myPlayer.AccountId))
        if (auto* flipping = FlippingManager.Get())
            flipping->Init(own->Hand && own->Hand->HandCards ? *own->Hand->HandCards : std::vector<Card>{}, timer.Time);
    ShowTimer(session_->OwnerId, timer);
}

void ThreeCardManager::FlipCards(const std::string& accountId, const ThreeCardsHand& hand) {
    if (!seated_) return;
    if (auto* seat = SeatOf(accountId)) seat->FlipCard(hand.HandCards ? *hand.HandCards : std::vector<Card>{});
}

void ThreeCardManager::ShowAllResult(const GameSession& session, const CardTimer& timer) {
    if (!seated_) return;
    session_ = session;
    EnterHand();
    if (auto* flipping = FlippingManager.Get()) flipping->Hide();
    Flash("me18", RoundToastSeconds);
    for (const auto& [key, player] : Players()) {
        auto* seat = SeatOf(key);
        // Seats already turned by a FlipCards push are passed over so that their cards do not turn
        // a second time.
        if (!seat || seat->IsFlipCard || !player.Hand || !player.Hand->HandCards) continue;
        if (player.Hand->HandCards->size() < 3) continue;
        seat->FlipCard(*player.Hand->HandCards);
    }
    ShowTimer(session_->OwnerId, timer);
}

void ThreeCardManager::ShowPrize(const std::optional<std::vector<ResultPrize>>& results,
                                 const std::optional<std::vector<BetOtherLog>>& betOthers) {
    if (!seated_) return;
    // The hand's prizes are paid once: a repeated push pays nothing again.
    if (!FirstInHand("showPrize", std::string(), 0)) return;
    for (const auto& result : results.value_or(std::vector<ResultPrize>{})) {
        auto* seat = SeatOf(result.AccountID);
        if (!seat) continue;
        seat->ShowResult(result);
        // A filled OwnerText selects the win-all or lose-all effects, and the chicken's chips fly
        // in addition to them. A Change of 0 shows neither effect.
        if (!result.OwnerText.empty()) {
            if (result.Change > 0)
                seat->ShowUtilmateWin();
            else if (result.Change < 0)
                seat->ShowLoseAll();
            if (result.IsChickenKiller) StartCoroutine(IeMoveChipToPlayer(PositionOf(*seat)));
        } else if (result.IsChickenKiller) {
            // Here the chicken takes the place of the plain result: a killer with a Change of 500
            // gets the chicken effect and not ShowWin as well.
            StartCoroutine(IeMoveChipToPlayer(PositionOf(*seat)));
            seat->ShowWinChicken();
        } else if (result.Change > 0) {
            seat->ShowWin();
        } else if (result.Change < 0) {
            seat->ShowLose();
        }
    }
    // The list is handed over by value, since the routine goes on after this push and its
    // arguments have ended.
    StartCoroutine(ShowBetOthersResult(betOthers.value_or(std::vector<BetOtherLog>{})));
}

// ---- The chicken pot ----

void ThreeCardManager::FeedChicken(const std::string& accountId, int32_t total) {
    if (!seated_) return;
    auto* seat = SeatOf(accountId);
    // The seat is looked up before FirstInHand, so a feed for an account without a seat does not
    // use up that account's one feed of the hand.
    if (!seat) return;
    // A seat feeds the chicken once a hand: the same feed again charges nothing.
    if (!FirstInHand("feedChicken", accountId, 0)) return;
    StartCoroutine(IeMoveChipToPot(PositionOf(*seat), total));
    seat->ShowFeedChicken(true);
    // The seat is charged the minimum bet, whereas total is the value the pot shows after the
    // chips arrive.
    seat->UpdateBetted(session_->MinBet);
}

// ---- Side bets ----

void ThreeCardManager::BetOtherAll(int32_t amount) {
    auto* hub = Hub();
    if (!seated_ || !hub) return;
    // Sends one offer per opponent. With a dealer, the own player and two others all playing, that
    // makes two calls.
    for (const auto& [key, player] : Players()) {
        if (player.Status != PlayerStatus::PLAYING) continue;
        auto* seat = SeatOf(key);
        if (!seat || IsDealer(seat->AccountId) || seat->AccountId == _myPlayer.AccountId) continue;
        hub->BetOthers(seat->AccountId, amount);
    }
}

void ThreeCardManager::ConfirmBetOthers() {
    auto* hub = Hub();
    if (!hub) return;
    // The offers stay listed here; AcceptedBet removes each one when the table confirms it.
    for (const auto& log : BetOtherLogs) hub->AcceptBet(log.From, true);
}

// Handles an offer from either end. One made to the own player is shown and listed for
// ConfirmBetOthers, unless the bar's IsConfirmBetOther is set, when it is accepted at once and not
// listed. The own offer is just marked on the seat it went to, and offers between two other
// players are ignored.
void ThreeCardManager::BetOther(const std::string& fromAccountId, const std::string& toAccountId, int32_t amount) {
    if (!seated_) return;
    if (IsMe(toAccountId)) {
        if (auto* bar = ButtonManager.Get(); bar && bar->IsConfirmBetOther) {
            if (auto* hub = Hub()) hub->AcceptBet(fromAccountId, true);
            return;
        }
        if (auto* seat = SeatOf(fromAccountId)) seat->ShowConfirmedBetOther(amount);
        BetOtherLogs.emplace_back(fromAccountId, toAccountId, amount);
    } else if (IsMe(fromAccountId)) {
        if (auto* seat = SeatOf(toAccountId)) seat->ShowBettedBetOther(amount);
    }
}

void ThreeCardManager::AcceptedBet(const std::string& toAccountId, const std::string& fromAccountId, bool isBetted,
                                   int32_t amount) {
    if (!seated_ || !isBetted) return;
    // A side bet is keyed by its offer within the hand: a new hand's are its own.
    if (!FirstInHand("acceptedBet", fromAccountId + ">" + toAccountId, amount)) return;
    auto* from = SeatOf(fromAccountId);
    auto* to = SeatOf(toAccountId);
    // Both parties put in the same amount, so both seats are raised, even when neither is the own
    // player.
    if (from) from->UpdateBetted(amount);
    if (to) to->UpdateBetted(amount);
    if (IsMe(toAccountId)) {
        for (auto it = BetOtherLogs.begin(); it != BetOtherLogs.end(); ++it)
            if (it->From == fromAccountId) {
                // Erasing invalidates the iterator, so the loop has to end here; one acceptance
                // settles one offer.
                BetOtherLogs.erase(it);
                break;
            }
        if (from) from->ShowAcceptedBetOther(amount);
    } else if (IsMe(fromAccountId)) {
        if (to) to->ShowAcceptedBetOther(amount);
    }
}

// Plays the results one after another, since each flight is awaited before the next entry. The
// player may leave during a flight, so seated_ is tested again for each entry and the seats and
// pot are looked up anew. Bets that were not accepted, or in which the own player has no part, are
// skipped.
Platform::Routine ThreeCardManager::ShowBetOthersResult(std::vector<BetOtherLog> betOthers) {
    for (const auto& log : betOthers) {
        if (!log.Accepted || !seated_) continue;
        const bool toMe = log.To == _myPlayer.AccountId;
        const bool fromMe = log.From == _myPlayer.AccountId;
        if (!toMe && !fromMe) continue;
        auto* other = SeatOf(toMe ? log.From : log.To);
        auto* mine = Seat(0);
        auto* pot = ChipPot.Get();
        if (!other || !mine) continue;
        other->HideBetOtherView();
        // IsWinner is the offering player's win: the other party's when the own player was asked.
        const bool otherWon = toMe ? log.IsWinner : !log.IsWinner;
        // For an offer from B to the own player with IsWinner set, B has won and the badge moves
        // and scales on B's seat. For the own offer to B with IsWinner set, otherWon is false and
        // the badge flies from B to the own seat.
        if (otherWon) {
            co_await IeMoveNZoomBetOther(log.Money, other->GetGameObject(), BadgeStart, {0, 0, 0}, BadgeSeconds);
        } else {
            // Without a pot the own seat's parent provides the space, so that the badge still has
            // a parent to fly in.
            Platform::GameObject* space = pot ? PotSpace() : mine->GetGameObject()->Parent();
            co_await IeMoveBetOther(log.Money, space, PositionOf(*other), PositionOf(*mine), BadgeSeconds);
        }
    }
}

// ---- Pools and flights ----

Platform::GameObject* ThreeCardManager::FromPool(std::vector<Platform::Handle<Platform::GameObject>>& pool,
                                                 const Platform::Handle<Platform::GameObject>& temp) {
    // Reuses the first inactive object and clones the template when there is none, so a pool grows
    // to the largest number in use at once. The object comes back inactive and still counts as
    // free: the caller has to activate it before asking again, or it would get the same one twice.
    for (auto& handle : pool)
        if (auto* o = handle.Get(); o && !o->ActiveSelf()) return o;
    auto* original = temp.Get();
    if (!original) return nullptr;
    auto* copy = Platform::Instantiate(original, original->Parent());
    copy->SetActive(false);
    pool.emplace_back(copy);
    return copy;
}

Platform::GameObject* ThreeCardManager::GetChipObj() { return FromPool(PoolChipObj, ChipTemp); }
Platform::GameObject* ThreeCardManager::GetCardObj() { return FromPool(PoolCardObj, CardTemp); }
Platform::GameObject* ThreeCardManager::GetBetOtherObj() { return FromPool(PoolBetOtherObj, BetOtherTemp); }

// Flying chips are placed under the pot's own parent, so the pot's local position can serve as
// their start or end without conversion.
Platform::GameObject* ThreeCardManager::PotSpace() const {
    auto* pot = ChipPot.Get();
    return pot ? pot->GetGameObject()->Parent() : nullptr;
}

namespace {
// Works on handles because an object may have been destroyed while the flight was waiting.
void Release(const std::vector<Platform::Handle<Platform::GameObject>>& objects) {
    for (const auto& handle : objects)
        if (auto* o = handle.Get()) o->SetActive(false);
}
// Takes a pooled object into `parent` at `position`, shown.
void Place(Platform::GameObject* object, Platform::GameObject* parent, Platform::Vector3 position,
           Platform::Vector3 scale) {
    // The parent comes first, since the position and scale that follow are relative to it.
    // Activation comes last, so the object does not appear at its old place, and it also marks the
    // object as taken for FromPool.
    object->SetParent(parent, false);
    object->GetTransform()->SetLocalPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    object->SetActive(true);
}
}  // namespace

Platform::Routine ThreeCardManager::IeMoveChipOne(Platform::GameObject* parentObject, Platform::Vector3 fromPos,
                                                  Platform::Vector3 toPos, float duration, int chipNum) {
    Platform::Handle<Platform::GameObject> parent(parentObject);
    if (!parentObject || chipNum <= 0) co_return;
    const Platform::Vector3 scale = parentObject->GetTransform()->LocalScale();
    // Chips are scaled by the inverse of the parent's scale to keep their size: a parent at 2
    // gives a chip 0.5. A zero scale is read as 1 to avoid a division by zero.
    const float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;
    const Platform::Vector3 target{toPos.x - ChipOneTargetShift / sx, toPos.y - 1, toPos.z};
    const float step = duration / static_cast<float>(chipNum);
    float d = duration;
    std::vector<Platform::Handle<Platform::GameObject>> chips;
    for (int i = 0; i < chipNum; ++i) {
        auto* chip = GetChipObj();
        if (chip && parent.IsAlive()) {
            chips.emplace_back(chip);
            Place(chip, parent.Get(), fromPos, {1 / sx, 1 / sy, 1});
            if (auto* image = chip->GetComponent<Platform::Image>()) StartCoroutine(Utils::FadeIn(image, d));
            Platform::Tweens::LocalJump(chip->GetTransform(), target, ChipJumpPower, 1, d);
        }
        co_await Platform::WaitForSeconds(step);
        d -= step;
    }
    co_await Platform::WaitForSeconds(ChipOneFreeDelay);
    Release(chips);
}

// Builds three piles at the target. With 12 chips, numbers 1 to 5 go to the middle at heights 1 to
// 5, 6 to 9 to the left at heights 2 to 5, and 10 to 12 to the right at heights 2 to 4, counted in
// StackStep. The variable h keeps the top of the middle pile, where side chips land before
// IeJumpChip moves them to their own pile.
Platform::Routine ThreeCardManager::IeMoveChip(Platform::GameObject* parentObject, Platform::Vector3 fromPos,
                                               Platform::Vector3 toPos, float duration, int chipNum) {
    Platform::Handle<Platform::GameObject> parent(parentObject);
    if (!parentObject || chipNum <= 0) co_return;
    const float base = toPos.y - StackBase;
    float h = 0;
    std::vector<Platform::Handle<Platform::GameObject>> chips;
    for (int n = 1; n <= chipNum; ++n) {
        float x = toPos.x, y = 0;
        if (n <= 5 * chipNum / 12) {
            y = base + StackStep * n;
            h = y;
        } else if (n <= 9 * chipNum / 12) {
            x = toPos.x - StackSide;
            y = base + StackStep * (n - chipNum / 3);
        } else {
            x = toPos.x + StackSide;
            y = base + StackStep * (n - 2 * chipNum / 3);
        }
        if (auto* chip = GetChipObj(); chip && parent.IsAlive()) {
            chips.emplace_back(chip);
            Place(chip, parent.Get(), fromPos, {1, 1, 1});
            StartCoroutine(IeJumpChip(Platform::Handle<Platform::GameObject>(chip), {toPos.x, h, 0}, {x, y, 0}, duration));
        }
        co_await Platform::WaitForSeconds(duration / static_cast<float>(chipNum));
    }
    // The last chip starts one interval before the loop ends and flies for the full duration. With
    // 12 chips, 11/12 of the duration is still to go here, so a smaller ChipFreeFactor would hide
    // it in mid-air.
    co_await Platform::WaitForSeconds(ChipFreeFactor * duration);
    Release(chips);
}

Platform::Routine ThreeCardManager::IeJumpChip(Platform::Handle<Platform::GameObject> chipObj, Platform::Vector3 toPos,
                                               Platform::Vector3 newPos, float dur) {
    auto* chip = chipObj.Get();
    if (!chip) co_return;
    if (auto* image = chip->GetComponent<Platform::Image>()) StartCoroutine(Utils::FadeIn(image, dur));
    co_await Platform::Tweens::LocalJump(chip->GetTransform(), toPos, ChipJumpPower, 1, dur);
    // The jump ends at toPos, and the chip is then set on its final place in one step. The handle
    // is read again because the chip may be gone after the wait.
    if (auto* c = chipObj.Get()) c->GetTransform()->SetLocalPosition(newPos);
}

// The pot shows its new value after the chips have landed, and is looked up again because the
// flight takes time. Without a pot nothing is shown.
Platform::Routine ThreeCardManager::IeMoveChipToPot(Platform::Vector3 fromPos, int32_t potValue) {
    if (auto* pot = ChipPot.Get())
        co_await IeMoveChipOne(PotSpace(), fromPos, pot->GetTransform()->LocalPosition(), PotSeconds, PotChips);
    if (auto* pot = ChipPot.Get()) pot->Show(potValue);
}

Platform::Routine ThreeCardManager::IeMoveChipToPlayer(Platform::Vector3 toPos) {
    if (auto* pot = ChipPot.Get())
        co_await IeMoveChip(PotSpace(), pot->GetTransform()->LocalPosition(), toPos, PotSeconds, PotChips);
    // Hidden once the chips have arrived, so the pot stays visible while they leave it.
    if (auto* pot = ChipPot.Get()) pot->Hide();
}

// The dealer mark appears when the token arrives. Without a token to move it is set at once, so
// the mark does not depend on the animation.
Platform::Routine ThreeCardManager::IeMoveDealer(Platform::Vector3 fromPos, Platform::Handle<ThreeCardPlayerManager> player) {
    auto* token = DealerTemp.Get();
    auto* seat = player.Get();
    if (token && seat) {
        token->GetTransform()->SetLocalPosition(fromPos);
        token->SetActive(true);
        co_await Utils::MoveNHide(token->GetTransform(), PositionOf(*seat), DealerSeconds);
    }
    if (auto* s = player.Get()) s->ShowDealer(true);
}

Platform::Routine ThreeCardManager::BadgeFlight(int32_t amount, Platform::GameObject* parent, Platform::Vector3 fromPos,
                                                Platform::Vector3 toPos, float duration, bool zoom) {
    auto* badge = GetBetOtherObj();
    // A badge fetched in vain is still inactive, so leaving here does not take it from the pool.
    if (!badge || !parent) co_return;
    Place(badge, parent, fromPos, BadgeScale);
    if (auto* view = badge->GetComponent<ThreeCardBetOtherView>()) view->Show(amount == MinBet(), amount);
    // Not awaited, so the scaling runs alongside the move for the same length of time.
    if (zoom) Platform::Tweens::Scale(badge->GetTransform(), 0.f, duration);
    co_await Utils::MoveNHide(badge->GetTransform(), toPos, duration);
}

Platform::Routine ThreeCardManager::IeMoveBetOther(int32_t amount, Platform::GameObject* parent, Platform::Vector3 fromPos,
                                                   Platform::Vector3 toPos, float duration) {
    return BadgeFlight(amount, parent, fromPos, toPos, duration, false);
}

Platform::Routine ThreeCardManager::IeMoveNZoomBetOther(int32_t amount, Platform::GameObject* parent,
                                                        Platform::Vector3 fromPos, Platform::Vector3 toPos,
                                                        float duration) {
    return BadgeFlight(amount, parent, fromPos, toPos, duration, true);
}

// ---- The dealer seat's sale ----

void ThreeCardManager::AskToSell(const CardTimer& timer) {
    if (!seated_) return;
    ShowTimer(session_->OwnerId, timer);
    auto* popup = PopupManager.Get();
    if (!popup) return;
    // The popup keeps the callbacks after this method returns, so they hold a handle and do
    // nothing once the manager is gone.
    Platform::Handle<ThreeCardManager> self(this);
    auto answer = [self](bool sell) {
        return [self, sell] {
            if (auto* m = self.Get())
                if (auto* hub = m->Hub()) hub->SellOwner(sell);
        };
    };
    // Both answers are sent to the table, yes as true and no as false, unlike in AskOtherToBuy,
    // where declining sends nothing.
    popup->Show(Text("ca59"), Text("ca25"), answer(true), answer(false));
}

void ThreeCardManager::AskOtherToBuy(const CardTimer& timer, const std::string& accountName, int32_t) {
    if (!seated_) return;
    ShowTimer(session_->OwnerId, timer);
    auto* popup = PopupManager.Get();
    if (!popup) return;
    Platform::Handle<ThreeCardManager> self(this);
    // The account name is escaped so that markup characters in it are shown as text and do not
    // format the message.
    popup->Show(Text("ca60"), Utils::EscapeRichText(accountName) + " " + Text("ca26"),
                [self] {
                    if (auto* m = self.Get())
                        if (auto* hub = m->Hub()) hub->BuyOwner();
                },
                nullptr);
}

void ThreeCardManager::ChangeOwner(const std::string& accountId) {
    if (!seated_) return;
    if (auto* popup = PopupManager.Get()) popup->Hide();
    // The stored session is changed as well, because the timers of later pushes look up the
    // dealer's seat through OwnerId.
    session_->OwnerId = accountId;
    auto* dealer = SeatOf(accountId);
    // The old marks go at once, while the new dealer's is set by IeMoveDealer at the end of its
    // flight. If the new owner has no seat, no mark remains.
    for (auto& handle : PlayerManagers)
        if (auto* seat = handle.Get(); seat && seat != dealer) seat->ShowDealer(false);
    if (dealer)
        StartCoroutine(IeMoveDealer(PositionOf(*dealer), Platform::Handle<ThreeCardPlayerManager>(dealer)));
}

// ---- Messages and chat ----

void ThreeCardManager::Message(const std::string& text, int32_t) { Notify(text, NotifySeconds); }
// The seconds sent with the push are ignored: this notice, like those of Message and Error, stays
// for NotifySeconds.
void ThreeCardManager::PlayerMessage(const std::string& text, int32_t) { Notify(text, NotifySeconds); }
void ThreeCardManager::Error(const std::string& param1, int32_t, int32_t) { Notify(param1, NotifySeconds); }

void ThreeCardManager::RecieveMessage(const std::string& accountId, const std::string&, const std::string& message) {
    if (!seated_) return;
    auto* seat = SeatOf(accountId);
    if (!seat) return;
    // An emoticon comes as the chat widget sends it; a name no emoticon has is a plain line.
    if (const auto name = ChatInGameManager::EmoticonName(message); name && ThreeCardPlayerManager::IsKnownEmotion(*name)) {
        seat->ShowEmotion(*name, ChatSeconds);
        return;
    }
    seat->ShowMessage(message, ChatSeconds);
}

// ---- Leaving ----

void ThreeCardManager::RegisterLeaveRoom() {
    auto* hub = Hub();
    // The back button works as a toggle. While _isLeaveRoom is true a press asks the hub to leave
    // and clears the flag; the next press withdraws the request and sets it again.
    if (_isLeaveRoom) {
        if (hub) {
            Platform::Handle<ThreeCardManager> self(this);
            hub->LeaveGame([self](bool sent) {
                // The reply may come after the scene has ended, hence the handle. A request that
                // was not sent shows no notice and leaves leave_ untouched.
                if (!sent) return;
                auto* m = self.Get();
                if (!m) return;
                m->Notify(Text("me8"), LeaveSentSeconds);
                // The callback given to leave_ runs PlayerLeave for the own account, so it takes
                // the same path out of the table as the push would.
                m->leave_.Sent(*m, [self] { if (auto* m = self.Get()) m->PlayerLeave(m->_myPlayer.AccountId); });
            });
        }
        // Cleared without waiting for the reply, so a second press before it arrives already
        // counts as a cancellation.
        _isLeaveRoom = false;
    } else {
        leave_.End();
        if (hub) hub->UnregisterLeaveRoom();
        Notify(Text("me9"), LeaveCancelSeconds);
        _isLeaveRoom = true;
    }
}

std::string ThreeCardManager::Describe() const {
    std::string out = std::string("Ba Cay table game=") + std::to_string(static_cast<int>(game_));
    if (!seated_ || !session_) return out + " room picker";
    out += " room=" + session_->Name + " hand=#" + session_->CurrentGameLoopId + " dealer=" + session_->OwnerId;
    auto* pot = ChipPot.Get();
    // The pot's text counts while the pot is visible; a hidden pot is reported as none even if it
    // still holds an old value.
    out += " pot=" + (pot && pot->GetGameObject()->ActiveSelf() && pot->TxtChip.Get() ? pot->TxtChip->GetText()
                                                                                      : std::string("none"));
    if (!BetOtherLogs.empty()) out += " offers=" + std::to_string(BetOtherLogs.size());
    return out;
}
