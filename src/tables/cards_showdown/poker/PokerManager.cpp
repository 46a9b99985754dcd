/*
 * Runs the poker table from server pushes. Start connects the hub and leaves the room picker up;
 * JoinGame stores the session and sets seated_, without which later pushes are kept for the join
 * or dropped. NotifyChangePhrase then replaces Session for each phase, redraws seats, pot and
 * board from it and starts the matching routines in hand_, while NotifyStartActions and
 * NotifyFinishActions open and close the players' entries in turns_. AwaitTurn bridges the gaps
 * between turns with a timed wait in phase_. The own PlayerLeave ends both contexts and brings the
 * room picker back.
 */
#include "tables/cards_showdown/poker/PokerManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/HeaderManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/poker/PokerHub.h"
#include "tables/framework/BuyChipManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/HandOrder.h"

using namespace Poker;

namespace {
std::string Text(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

bool HasFolded(const PlayerModel& p) { return p.IsFold; }

// Closes the game a while after the account signed in elsewhere; touches nothing of the table,
// which may be gone by then.
Platform::Routine CloseForOtherDevice() {
    if (auto gm = GameManager::Instance()) gm->ShowMessage(Text("me10005"), PokerManager::OtherDeviceToastSeconds);
    co_await Platform::WaitForSeconds(PokerManager::OtherDeviceDelay);
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}

void ShowTablePart(const Platform::Handle<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
}  // namespace

// Looked up anew on each call. The cast gives null when the current hub belongs to another game,
// just as when there is no GameManager, so callers test the result.
PokerHub* PokerManager::Hub() const {
    auto gm = GameManager::Instance();
    return gm ? dynamic_cast<PokerHub*>(gm->CurGameHub.Get()) : nullptr;
}

void PokerManager::Start() {
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    auto gm = GameManager::Instance();
    if (auto* hub = Hub()) {
        const ::DomainConfig* domain = GameManager::DomainInfo();
        if (domain && domain->PokerHubUrl)
            hub->Init(*domain->PokerHubUrl);
        else
            Platform::Log::Warning("PokerManager: no Poker hub address");
        hub->ClientListener(*this);
    } else {
        Platform::Log::Warning("PokerManager: no Poker hub");
    }
    // RegisterLeaveRoom is overloaded; the cast picks the version without arguments, which toggles
    // between asking to leave and cancelling.
    LayoutKit::Bind(this, BtnBack, static_cast<void (PokerManager::*)()>(&PokerManager::RegisterLeaveRoom));
    if (auto* buy = BtnBuyChip.Get()) {
        buy->GetGameObject()->SetActive(true);
        // The button gets a handle instead of this, so a click after the controller is gone does
        // nothing. Balance and chips are read at the click, not now, when no player is seated yet.
        Platform::Handle<PokerManager> self(this);
        Utils::ClickListener(buy, [self] {
            if (auto* m = self.Get()) m->ShowBuyChip(m->_currentBalance, m->_myPlayer.Chips);
        });
    }
    // The comparison is strict: a gold balance of 1000 opens the picker with 0, and 1001 opens it
    // with 1. Without an account it is 0 as well.
    const bool premium = gm && gm->AccountInfo && gm->AccountInfo->GoldBalance > PremiumRoomsAbove;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(EGame::Poker, premium ? 1 : 0);
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
    ShowTablePart(PanelGame, false);
}

const PokerManager::Players& PokerManager::SessionPlayers() const {
    // A shared empty map lets the method return a reference even without a session. The reference
    // otherwise points into Session, so it must not be held across an assignment to Session.
    static const Players none;
    return Session && Session->Players ? *Session->Players : none;
}

// A missing session or game loop counts as Waiting. Init and FakeCardsPlayer rely on this: once
// the phase is PreFlop or later, Session and its GameLoop exist and may be dereferenced.
PokerPhrases PokerManager::Phase() const {
    return Session && Session->GameLoop ? Session->GameLoop->Phrase : PokerPhrases::Waiting;
}

PokerPlayerManager* PokerManager::SeatOf(const std::string& accountId, int* index) const {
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

PokerPlayerManager* PokerManager::SeatOfPosition(const PlayerModel& player, int* index) const {
    const int p = player.Position, m = _myPlayer.Position;
    if (p < 0 || p >= Seats || m < 0 || m >= Seats || p == m) {
        Platform::Log::Warning("PokerManager: no seat for " + player.AccountId + " at position " + std::to_string(p) +
                               " (own position " + std::to_string(m) + ")");
        return nullptr;
    }
    // With both positions in 0 to 5 and unequal, the result lies in 1 to 5 and can't hit the own
    // seat 0. For own position 2, a player at 1 gets seat 2 - 1 = 1, and a player at 4 gets 2 - 4
    // + 6 = 4.
    const int seat = ConvertPosFromServer(p, m);
    if (index) *index = seat;
    return Seat(static_cast<size_t>(seat));
}

void PokerManager::Notify(const std::string& key, float seconds) {
    if (auto* n = NotifyMessage.Get()) n->ShowMessage(Text(key), seconds);
}

void PokerManager::StopInvite() {
    if (_coInvite) StopCoroutine(_coInvite);
    _coInvite = {};
}

// ---- Joining and the rebuild ----

void PokerManager::JoinGame(const GameSession& session, const TimerPoker& timer) {
    // Everything up to the check for the own player only reads, so a refused join leaves the table
    // and any earlier session as they were.
    auto gm = GameManager::Instance();
    const std::string myKey = gm && gm->AccountInfo ? gm->AccountInfo->PlayerKey() : std::string();
    const PlayerModel* me = nullptr;
    if (session.Players)
        me = session.Players->Find(myKey);
    if (!me) {
        // The server always lists the own player; without it there is no seat to build on.
        Platform::Log::Error("PokerManager: joinGame without the own player " + myKey + "; staying on the room picker");
        return;
    }
    ShowTablePart(PanelGame, true);
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Hide();
    if (gm) gm->IsInLobby = false;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Hide();
    if (auto dialog = BuyChipManager::Instance(); dialog.IsAlive()) dialog->Hide();
    if (auto* f = FlashMessage.Get()) f->Hide();
    if (gm && gm->AccountInfo) _accountInfo = gm->AccountInfo;
    // Session, _minBet and _myPlayer have to be in place before Init below: it takes the room line
    // from the first two and places the other players relative to the own position in the third.
    Session = session;
    Timer = timer;
    CurrentPot = session.GameLoop ? session.GameLoop->TempPot : 0;
    _ownerId = session.OwnerId;
    _minBet = session.MinBet;
    _myPlayer = *me;
    // Set before Init, because for a running hand Init calls NotifyStartActions through
    // FakeCardsPlayer; while seated_ is false that turn would be kept as an early one instead of
    // being shown.
    seated_ = true;
    leave_.Sat();
    // Joining (or coming back) starts the table's hand afresh: whatever the hand before still ran
    // (a showdown, chip flights) stops here.
    hand_.Begin(MessageKeyOf(session.CurrentGameLoopId));
    phase_.Begin(PhaseKey(session));
    // The old turns are cleared before Init and not after it, since Init may already record the
    // turn now running.
    ownTurn_.reset();
    turns_.clear();
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) {
        background->SetBackGround(session.MoneyType == MoneyType::ZUL);
        background->SetGameName(Text("na2"));
    }
    Utils::EnableWithSprite(BtnBuyChip.Get(), me->Status != PlayerStatus::PLAYING);
    Init();
    // What came before the seat (the join late): a later phase of this hand or a later hand (the
    // phase the join shows is drawn by it already), then the turn.
    if (auto early = earlyPhase_.Take();
        early && HandOrder(early->first.CurrentGameLoopId, PhaseRank(early->first), session.CurrentGameLoopId,
                           PhaseRank(session)) > 0)
        NotifyChangePhrase(early->first, early->second);
    if (auto turn = earlyTurn_.Take()) NotifyStartActions(turn->first, turn->second);
}

int PokerManager::PhaseRank(const GameSession& session) {
    return static_cast<int>(session.GameLoop ? session.GameLoop->Phrase : PokerPhrases::Waiting);
}

// Clears the table and rebuilds it from Session; used on a join and on each waiting phase. The
// seats are emptied first because MappingPlayer only touches seats of players in the session, so
// someone who has left would otherwise stay visible.
void PokerManager::Init() {
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->Init();
    // Hiding a pooled object also gives it back, since FromPool hands out whatever is hidden.
    for (auto* pool : {&PoolCardObj, &PoolChipObj, &PoolChipPlayer})
        for (auto& object : *pool) ShowTablePart(object, false);
    for (auto& stack : ChipRefunds)
        if (auto* s = stack.Get()) s->Hide();
    // The last hand's pot has been paid out; a running hand shows its own below.
    if (auto* pot = ChipPot.Get()) pot->Hide();
    HideSpecialCard();
    if (auto* board = CommunityCardManager.Get()) board->Init();
    if (auto* buttons = ButtonManager.Get()) buttons->DisableButton();
    if (!Session) return;
    MappingRoomInfo();
    MappingPlayer(SessionPlayers());
    // This message is taken down by explicit Hide calls: at the end of Init when a hand is
    // running, by the preflop phase, or when the own player leaves.
    if (auto* f = FlashMessage.Get()) f->ShowMessageNotHide(Text(Session->CountPlayers < 2 ? "me7" : "me6"));
    // Between hands the table is complete at this point. Past this line the game loop is known to
    // exist, because Phase reports Waiting without one.
    if (Phase() < PokerPhrases::PreFlop) return;
    const auto& loop = *Session->GameLoop;
    if (auto* pot = ChipPot.Get()) pot->Show(loop.TempPot);
    if (auto* board = CommunityCardManager.Get()) board->ShowComCards(loop.CommunityCards.value_or(std::vector<Card>{}));
    FakeCardsPlayer(SessionPlayers());
    if (auto* f = FlashMessage.Get()) f->Hide();
}

void PokerManager::MappingRoomInfo() {
    auto background = CardGameBackgroundManager::Instance();
    if (!background.IsAlive() || !Session) return;
    const bool premium = Session->MoneyType == MoneyType::ZUL;
    background->MappingRoomInfo(Text(premium ? "tb112" : "tb113") + ": " + Session->Name,
                                Text("ca81") + Utils::NumberGroup(_minBet) + " " + (premium ? "ZUL" : "XU"),
                                Text("ca95") + " #" + Session->CurrentGameLoopId, std::string());
}

// Writes the players' names, chips and bets to their seats and refreshes _myPlayer and
// _currentBalance from the own record. Seats without a player in the map are left alone; emptying
// them is up to Init or PlayerLeave.
void PokerManager::MappingPlayer(const Players& players) {
    const PokerPhrases phase = Phase();
    for (const auto& [key, player] : players) {
        // The dealer's key replaces the owner given by the join. The waiting phase later runs its
        // timer at the seat of _ownerId.
        if (player.IsDealer) _ownerId = key;
        const auto& a = player.Account;
        const bool dimmed = player.Status == PlayerStatus::VIEWER || HasFolded(player);
        if (key == _myPlayer.AccountId) {
            _myPlayer = player;
            _currentBalance = Session && Session->MoneyType == MoneyType::ZUL ? a.GoldBalance : a.CoinBalance;
            auto* seat = Seat(0);
            if (!seat) continue;
            seat->SetPlayerInfo(a.AccountID, a.Nickname, player.Chips, a.Avatar, player.IsDealer, true,
                                player.BetInRound);
            // A player alone at the table is not dimmed, even as a viewer; with two or more,
            // viewers and folded players are.
            if (players.size() >= 2) seat->BlearPlayer(dimmed);
            continue;
        }
        auto* seat = SeatOfPosition(player);
        if (!seat) continue;
        seat->SetPlayerInfo(a.AccountID, a.Nickname, player.Chips, a.Avatar, player.IsDealer, false, player.BetInRound);
        seat->BlearPlayer(dimmed);
        // PreFlop is left out on purpose: there a phase push starts the deal with FlipCard, and a
        // join shows the cards through FakeCardsPlayer.
        if (player.Status == PlayerStatus::PLAYING && phase >= PokerPhrases::Flop && phase <= PokerPhrases::River &&
            !HasFolded(player))
            seat->ShowOtherPlayerCard();
    }
}

// Puts the cards of a hand already under way on the table without playing the deal, and reopens
// the turn in progress with the session's elapsed time. It dereferences Session and GameLoop
// unchecked, so it may only run after the phase test in Init.
void PokerManager::FakeCardsPlayer(const Players& players) {
    const auto& loop = *Session->GameLoop;
    for (const auto& [key, player] : players) {
        if (player.Status != PlayerStatus::PLAYING) continue;
        if (key != _myPlayer.AccountId) {
            if (auto* seat = SeatOfPosition(player)) {
                if (HasFolded(player))
                    seat->BlearPlayer(true);
                else
                    seat->ShowOtherPlayerCard();
            }
        } else if (auto* seat = Seat(0)) {
            seat->ShowCard(player.Cards.value_or(std::vector<Card>{}));
        }
        // The turn is started only if its account is among the playing players of the session; an
        // empty account means that no one is to act.
        if (loop.CurrentState && !loop.CurrentState->Account.empty() && loop.CurrentState->Account == player.AccountId)
            NotifyStartActions(Session->ClientElapsed, *loop.CurrentState);
    }
    if (auto* board = CommunityCardManager.Get()) board->FlipCommunityCards(loop.CommunityCards.value_or(std::vector<Card>{}));
}

// ---- The phases and turns ----

MessageKey PokerManager::PhaseKey(const GameSession& session) {
    const auto phase = session.GameLoop ? session.GameLoop->Phrase : PokerPhrases::Waiting;
    // The hand is part of the key, so the flop of one hand and the flop of the next are different
    // phases.
    return CombineKeys(MessageKeyOf(session.CurrentGameLoopId), static_cast<MessageKey>(phase));
}

// Filters the push, stores it as Session, then redraws and starts routines. A flop push, for
// example, ends the seats' betting round, maps the players, sends the bets to the pot, locks the
// buy-in for a player still in the hand, flips the board and finally waits for the first turn.
void PokerManager::NotifyChangePhrase(const GameSession& session, int32_t time) {
    if (!seated_) {
        earlyPhase_.Keep({session, time});
        return;
    }
    // A phase of a hand that was followed by the next one, or a phase that was followed by a
    // later one, changes nothing; the same phase again is a repeat (a waiting table's update
    // excepted: its players may have changed). A new hand stops what the one before still ran.
    const auto handStep = hand_.Arrive(MessageKeyOf(session.CurrentGameLoopId));
    if (handStep == MessageContext::Arrival::Past) return;
    if (handStep == MessageContext::Arrival::Began) {
        // An entry of the old hand left open in turns_ would make AwaitTurn return at once, and
        // the new hand would never wait for its turn.
        ownTurn_.reset();
        turns_.clear();
    }
    if (session.GameLoop && session.GameLoop->Phrase != PokerPhrases::Waiting) {
        const auto step = phase_.Arrive(PhaseKey(session));
        if (step == MessageContext::Arrival::Past) return;
        if (step == MessageContext::Arrival::Current) {
            Platform::Log::Debug("PokerManager: phase push of hand #" + session.CurrentGameLoopId + " again; ignored");
            return;
        }
    }
    Session = session;
    // The old betting round is closed on every seat before MappingPlayer writes the bets of the
    // new one.
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->EndBetRound();
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive())
        background->MappingRoomInfo(std::nullopt, std::nullopt, Text("ca95") + " #" + session.CurrentGameLoopId,
                                    std::nullopt);
    const PokerPhrases phase = Phase();
    // The showdown is outside this range: its players are not mapped here but handed to
    // ShowResult.
    if (phase >= PokerPhrases::Waiting && phase <= PokerPhrases::River) {
        MappingPlayer(SessionPlayers());
        if (auto* buttons = ButtonManager.Get())
            buttons->ShowAuto(_myPlayer.AutoList.value_or(std::vector<PokerAutoDetail>{}), _myPlayer.Auto);
        hand_.Start(*this, HideEffectTimeOut());
    }
    // From the flop on there is a finished betting round whose chips can move; PreFlop has none
    // before it.
    if (phase >= PokerPhrases::Flop) hand_.Start(*this, MoveChipToPot());
    // _myPlayer was refreshed by MappingPlayer just above, so this tests the new state. A player
    // in the hand can't buy chips, and a dialog opened before the deal is closed too; folding
    // enables the button again in NotifyFinishActions.
    if (phase >= PokerPhrases::PreFlop && phase <= PokerPhrases::River && _myPlayer.Status == PlayerStatus::PLAYING &&
        !HasFolded(_myPlayer)) {
        Utils::DisableWithSprite(BtnBuyChip.Get());
        if (auto dialog = BuyChipManager::Instance(); dialog.IsAlive()) dialog->Hide();
    }
    const std::vector<Card> board =
        Session->GameLoop ? Session->GameLoop->CommunityCards.value_or(std::vector<Card>{}) : std::vector<Card>{};
    switch (phase) {
        case PokerPhrases::Waiting:
            // No turn is due between hands, so a wait left from the last betting round is ended.
            phase_.Done(TurnWait);
            Init();
            Utils::EnableWithSprite(BtnBuyChip.Get());
            // Must follow Init, which empties the seats and fills them again: ShowTimer finds its
            // seat by the account key.
            ShowTimer(_ownerId, Session->ClientElapsed);
            CurrentPot = Session->GameLoop ? Session->GameLoop->TempPot : 0;
            // With a minimum bet of 100 the buy-in is offered at 199 chips or fewer, but not at
            // 200.
            if (_myPlayer.Chips < RebuyBelowBets * _minBet) ShowBuyChip(_currentBalance, _myPlayer.Chips);
            break;
        case PokerPhrases::PreFlop:
            if (auto* f = FlashMessage.Get()) f->Hide();
            if (auto* b = CommunityCardManager.Get()) b->Init();
            if (auto* pot = ChipPot.Get()) pot->GetGameObject()->SetActive(false);
            hand_.Start(*this, FlipCard(SessionPlayers()));
            break;
        case PokerPhrases::Flop:
        case PokerPhrases::Turn:
        case PokerPhrases::River:
            hand_.Start(*this, ShowChipPot());
            if (auto* b = CommunityCardManager.Get()) b->FlipCommunityCards(board);
            break;
        case PokerPhrases::Showdown:
            hand_.Start(*this, ShowChipPot());
            // Players, board and winners are passed by value, so a push that replaces Session
            // doesn't change a showdown already running.
            hand_.Start(*this, ShowResult(SessionPlayers(), board,
                                      Session->GameLoop ? Session->GameLoop->ListWinnerIDs.value_or(std::vector<std::string>{})
                                                        : std::vector<std::string>{}));
            break;
        default: break;
    }
    if (phase >= PokerPhrases::PreFlop && phase <= PokerPhrases::River) AwaitTurn();
    // A phase never moves on while the own turn is open (the own action comes first): this push
    // came late, after the turn it leads to, and the turn's buttons stay.
    if (ownTurn_ && phase >= PokerPhrases::PreFlop && phase <= PokerPhrases::River)
        if (auto* buttons = ButtonManager.Get()) buttons->ShowAction(ownTurn_->Actions.value_or(std::vector<PokerActionDetail>{}));
}

void PokerManager::NotifyStartActions(int32_t time, const PokerState& state) {
    if (!seated_) {
        earlyTurn_.Keep({time, state});
        return;
    }
    // The awaited turn is here, so the wait started by AwaitTurn ends, whoever's turn it is.
    phase_.Done(TurnWait);
    Turn& turn = turns_[state.Account];
    // Has to be computed before the next two lines overwrite the entry. Example: a player's
    // preflop turn is still open when the same player's flop turn starts. The phases differ, so
    // the flag is set; the next finish is dropped as the preflop one, and the finish after it
    // closes the flop turn.
    turn.lateFinishDue = turn.open && turn.phase != phase_.Id();
    turn.open = true;
    turn.phase = phase_.Id();
    // Only one handle is kept. Starting a new invite without stopping the old one would leave a
    // routine that StopInvite can no longer reach.
    StopInvite();
    _coInvite = StartCoroutine(ShowAniInvite(time));
    ShowTimer(state.Account, time);
    if (auto* seat = SeatOf(state.Account)) seat->HideEffect();
    if (IsMe(state.Account))
        ownTurn_ = state;
    else
        ownTurn_.reset();
    if (auto* buttons = ButtonManager.Get()) {
        // Disabling comes first for every turn, so another player's turn leaves no betting buttons
        // of the own one behind; only the own turn then shows its actions.
        buttons->DisableButton();
        if (IsMe(state.Account)) buttons->ShowAction(state.Actions.value_or(std::vector<PokerActionDetail>{}));
    }
}

void PokerManager::NotifyFinishActions(const std::string& accountId, const PokerRoundDetail& roundDetail, int32_t,
                                       const PlayerModel& player) {
    if (!seated_) return;
    int index = 0;
    auto* seat = SeatOf(accountId, &index);
    if (!seat) return;  // no seat holds the key: nothing changes
    // A finish whose start never arrived creates a closed entry here. It still counts in AwaitTurn
    // as a sign that betting has begun.
    Turn& turn = turns_[accountId];
    // The exchange clears the flag, so exactly one finish is swallowed. Returning here leaves the
    // timer, invite and buttons of the turn now running untouched.
    if (std::exchange(turn.lateFinishDue, false)) {
        Platform::Log::Debug("PokerManager: finish of an earlier turn of " + accountId + " after its next one; ignored");
        return;
    }
    // The turn must be closed before AwaitTurn below, which starts no wait while any turn is open.
    turn.open = false;
    StopInvite();
    AwaitTurn();
    // Only the own record sets the own pre-selections: redrawing them registers them with the
    // server, so another player's auto-fold would become ours.
    if (auto* buttons = ButtonManager.Get(); buttons && IsMe(accountId))
        buttons->ShowAuto(player.AutoList.value_or(std::vector<PokerAutoDetail>{}), player.Auto);
    seat->ShowAction(roundDetail);
    seat->HideTimer();
    if (IsMe(accountId)) {
        ownTurn_.reset();
        if (auto* buttons = ButtonManager.Get()) buttons->DisableButton();
        // Folding ends the hand for the own player, so buying chips is possible again. The own
        // cards stay in view but dimmed, whereas the cards of another player who folds are
        // removed.
        if (roundDetail.Action == PokerActions::Fold) {
            Utils::EnableWithSprite(BtnBuyChip.Get());
            if (auto* own = Seat(0); own && own->PlayerCard.Get()) own->PlayerCard->BlearCard(true);
        }
    } else if (roundDetail.Action == PokerActions::Fold) {
        seat->RemoveOtherPlayerCard(index);
    }
}

// Runs after a betting phase push and after each accepted finish. The wait it starts is ended by
// the next NotifyStartActions or by a waiting phase.
void PokerManager::AwaitTurn() {
    // A turn pushed in this hand says a betting round runs even when its phase push never came
    // (the table still shows the waiting phase): the next turn or phase is awaited all the same.
    const PokerPhrases phase = Phase();
    const bool betting = phase >= PokerPhrases::PreFlop && phase <= PokerPhrases::River;
    if (!betting && (phase != PokerPhrases::Waiting || turns_.empty())) return;
    for (const auto& [account, turn] : turns_)
        if (turn.open) return;  // a turn's own timer is running
    // No way on is needed: the table stays as it is, Back still leaves, and the next push goes on.
    phase_.Wait(*this, TurnWait, {.seconds = TurnDueSeconds});
}

// At most one account's timer shows: every seat that doesn't match is hidden. An empty or unknown
// account therefore clears all timers.
void PokerManager::ShowTimer(const std::string& accountId, int32_t time) {
    for (auto& handle : PlayerManagers) {
        auto* seat = handle.Get();
        if (!seat) continue;
        if (!accountId.empty() && seat->AccountId == accountId)
            seat->ShowTimer(time);
        else
            seat->HideTimer();
    }
}

void PokerManager::HideEffect() {
    for (auto& handle : PlayerManagers) {
        auto* seat = handle.Get();
        if (!seat || seat->AccountId.empty()) continue;
        seat->HideEffect();
        if (auto* chip = seat->PlayerChip.Get()) chip->GetGameObject()->SetActive(false);
    }
}

// ---- Money ----

void PokerManager::ShowBuyChip(int64_t currentBalance, int64_t currentChip) {
    // The limits are total stacks of 20 and 200 minimum bets, less the chips already held. With a
    // minimum bet of 100, 150 chips and a balance of 5000, min is 2000 - 150 = 1850 and max is the
    // smaller of 19850 and 5000, so 5000. With a balance of 1500, max falls below min and the
    // purchase is refused. A player holding 2500 chips gets a min of 0.
    const int64_t min = std::max<int64_t>(0, BuyInMinimumBets * _minBet - currentChip);
    const int64_t max = std::min<int64_t>(BuyInMaximumBets * _minBet - currentChip, currentBalance);
    auto dialog = BuyChipManager::Instance();
    // Equal limits are refused as well, since the dialog needs a range to choose from. If the
    // range is fine but the dialog is absent, nothing is shown.
    if (max > min && dialog.IsAlive()) {
        const auto moneyType = static_cast<uint8_t>(Session ? Session->MoneyType : MoneyType::XU);
        dialog->Init(_minBet, moneyType, static_cast<int32_t>(min), max, currentBalance, BuyChipManager::GameType::POKER);
        return;
    }
    if (max <= min) Notify("ca124", BuyInRefusedSeconds);
}

void PokerManager::Refund(const std::string& accountId, int64_t amount, int64_t chips, int64_t) {
    if (!seated_) return;
    if (auto* seat = SeatOf(accountId)) seat->Refund(amount, chips);
}

void PokerManager::UpdateAccount(const AccountModelCardGame& accountModel, int32_t currentChip, int32_t chipBuy) {
    if (!seated_) return;
    auto* seat = SeatOf(accountModel.AccountID);
    if (!seat) return;
    seat->UpdateCoin(currentChip);
    // currentChip is the new total, while chipBuy is the amount moved. Buying 2000 chips flies a
    // prize of -2000 and below takes 2000 off the own balance, so the next buy-in offer is right
    // before another session arrives.
    seat->FlyPrize(-static_cast<int64_t>(chipBuy));
    if (IsMe(accountModel.AccountID)) {
        _currentBalance -= chipBuy;
        _myPlayer.Chips = currentChip;
    }
}

// ---- Leaving ----

void PokerManager::RegisterLeaveRoom(bool isLeave) {
    // Sets the direction first and then acts as a press would: true asks to leave, false cancels.
    _isLeaveRoom = isLeave;
    RegisterLeaveRoom();
}

// _isLeaveRoom tells what the next press does, not what is pending. It starts as true, so the
// first press sends the leave and turns it false; the second cancels that leave and turns it true
// again.
void PokerManager::RegisterLeaveRoom() {
    auto* hub = Hub();
    if (_isLeaveRoom) {
        if (hub) {
            Platform::Handle<PokerManager> self(this);
            // The answer may come after the table is gone, hence the handle. Only a request that
            // was really sent shows the notice and starts the wait for the own playerLeave; the
            // callback given to that wait takes the same PlayerLeave path as the push.
            hub->LeaveGame([self](bool sent) {
                auto* m = self.Get();
                if (!m || !sent) return;
                m->Notify("me8", LeaveSentSeconds);
                m->leave_.Sent(*m, [self] { if (auto* m = self.Get()) m->PlayerLeave(m->_myPlayer.AccountId); });
            });
        }
        // Cleared even when nothing could be sent: the next press only cancels a leave.
        _isLeaveRoom = false;
    } else {
        leave_.End();
        Notify("me9", LeaveCancelSeconds);
        if (hub) hub->UnregisterLeaveRoom();
        _isLeaveRoom = true;
    }
}

// ---- Players ----

void PokerManager::PlayerJoin(const PlayerModel& player) {
    if (!seated_) return;
    // The own position yields no seat here, so a join push about the own player changes nothing.
    auto* seat = SeatOfPosition(player);
    if (!seat) return;
    const auto& a = player.Account;
    seat->SetPlayerInfo(a.AccountID, a.Nickname, player.Chips, a.Avatar, player.IsDealer, false, player.BetInRound);
    seat->BlearPlayer(player.Status == PlayerStatus::VIEWER);
}

// For another player this only empties the seat; for the own player it undoes JoinGame and returns
// to the room picker. The first test compares the key directly instead of using IsMe, which is
// false once seated_ is cleared.
void PokerManager::PlayerLeave(const std::string& accountId) {
    if (accountId == _myPlayer.AccountId && !leave_.OwnPush()) return;  // owed to a table left before
    if (!seated_) return;
    if (IsMe(accountId)) {
        if (auto* f = FlashMessage.Get()) f->Hide();
        if (auto* n = NotifyMessage.Get()) n->Hide();
        // Resets the toggle so that the first press of Back at the next table asks to leave
        // instead of cancelling.
        _isLeaveRoom = true;
        seated_ = false;
        leave_.End();
        // The hand's routines (the showdown's pay-outs) stop with the table left.
        hand_.End();
        phase_.End();
        // Phases and turns kept for a join belong to the table just left; JoinGame would otherwise
        // replay them at the next one. From here on, new ones are kept again because seated_ is
        // false.
        earlyPhase_.Forget();
        earlyTurn_.Forget();
        ownTurn_.reset();
        ShowTablePart(PanelGame, false);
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
    }
}

Platform::Routine PokerManager::PlayerOtherDevice() { return CloseForOtherDevice(); }

void PokerManager::UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) {
    if (!seated_) return;
    if (auto* seat = SeatOf(accountId))
        seat->ShowLeaveRoom(connectionStatus == static_cast<int32_t>(ConnectionStatus::LEAVING));
}

void PokerManager::PlayerFlipCards(const std::string& accountId, const std::vector<Card>& cards) {
    if (!seated_ || IsMe(accountId)) return;
    if (auto* seat = SeatOf(accountId); seat && !seat->IsMyPlayer) seat->FlipCard(cards);
}

void PokerManager::RecieveMessage(const std::string& accountId, const std::string&, const std::string& message) {
    if (!seated_) return;
    auto* seat = SeatOf(accountId);
    if (!seat) return;
    // The marker may stand anywhere in the text; its first occurrence is cut out and the rest is
    // the emoticon's name. The marker followed by "smile" reaches ShowEmotion as "smile".
    if (const auto at = message.find(EmotionMarker); at != std::string::npos) {
        std::string name = message;
        name.erase(at, std::char_traits<char>::length(EmotionMarker));
        seat->ShowEmotion(name, ChatSeconds);  // a name no emoticon has shows as plain text
    } else {
        seat->ShowMessage(message, ChatSeconds);
    }
}

// The text is shown as received, unlike in Notify, which translates a key. It stays for
// NoticeSeconds whatever timeout was sent.
void PokerManager::Message(const std::string& message, int32_t) {
    if (auto* n = NotifyMessage.Get()) n->ShowMessage(message, NoticeSeconds);
}

void PokerManager::Error(const std::string&, int32_t, int32_t) { Platform::Log::Info("Error"); }

// ---- Pools ----

Platform::GameObject* PokerManager::FromPool(std::vector<Platform::Handle<Platform::GameObject>>& pool,
                                             const Platform::GameObject* temp) {
    // Hidden means free. The caller has to show the object before asking again, or the same one is
    // handed out twice.
    for (auto& object : pool)
        if (auto* o = object.Get(); o && !o->ActiveSelf()) return o;
    // Without a template there is nothing to copy, so callers must be ready for null.
    if (!temp) return nullptr;
    auto* copy = Platform::Instantiate(temp, temp->Parent());
    copy->SetActive(false);
    pool.emplace_back(copy);
    return copy;
}

Platform::GameObject* PokerManager::GetCardObj() { return FromPool(PoolCardObj, CardTemp.Get()); }
Platform::GameObject* PokerManager::GetChipObj() { return FromPool(PoolChipObj, ChipTemp.Get()); }
Platform::GameObject* PokerManager::GetChipPlayer() {
    // The pool grows only when FromPool makes a new copy. Comparing sizes singles that case out,
    // since a reused stack already had its references corrected when it was created.
    const size_t before = PoolChipPlayer.size();
    auto* object = FromPool(PoolChipPlayer, ChipPot.Get() ? ChipPot->GetGameObject() : nullptr);
    // A new copy's stack would still name the pot's label and picture: point it at its own.
    if (auto* stack = object && PoolChipPlayer.size() > before ? object->GetComponent<CardGameChip>() : nullptr) {
        // Finds the copy's counterpart of a part by name, but only if the original sits directly
        // under the pot's object. For any other part it returns null and the reference stays as it
        // was.
        auto own = [&](const auto& part) -> Platform::GameObject* {
            auto* original = part.Get() ? part->GetGameObject() : nullptr;
            return original && original->Parent() == ChipPot->GetGameObject() ? object->Find(original->Name()) : nullptr;
        };
        if (auto* text = own(stack->TxtChip)) stack->TxtChip = text->GetComponent<Platform::Text>();
        if (auto* image = own(stack->ImgChip)) stack->ImgChip = image->GetComponent<Platform::Image>();
    }
    return object;
}

// Seats are listed in index order with a dash for an empty one, so a table with players at seats 0
// and 2 reads as key, dash, key and three more dashes.
std::string PokerManager::Describe() const {
    if (!seated_ || !Session) return "Poker table room picker";
    std::string out = "Poker table room=" + Session->Name + " hand=#" + Session->CurrentGameLoopId + " phase=" +
                      std::to_string(static_cast<int>(Phase())) + " pot=" + Utils::NumberGroup(CurrentPot) + " seats=";
    for (size_t i = 0; i < PlayerManagers.size(); ++i) {
        auto* s = Seat(i);
        out += (i ? "," : "") + (s && !s->AccountId.empty() ? s->AccountId : std::string("-"));
    }
    if (const auto* pot = ChipPot.Get(); pot && pot->GetGameObject()->ActiveSelf() && pot->TxtChip.Get())
        out += " pot-stack=" + pot->TxtChip->GetText();
    if (auto* board = CommunityCardManager.Get()) out += " " + board->Describe();
    // False means that a leave has been requested and the next press would cancel it.
    if (!_isLeaveRoom) out += " leaving";
    return out;
}
