/*
 * Drives a Blackjack table on the client: server snapshots and pushes come in, and seats, dealer
 * hand, buttons, cards and chips are redrawn from them. UpdateRoom is the centre: it stores the
 * room, the local player and the phase, then branches on the phase and starts the matching
 * routines. Button presses go out through Request and SendBet, and the replies come back into
 * PlayerRequest and Bet. Seat 0 is the local player's, and SeatIndexOf turns a server position
 * into a seat index. Animations are coroutines; those begun with RunInRound are tied to the round,
 * and table or seats are looked up again through handles after a pause.
 */
#include "tables/casino_b/blackjack/BlackjackManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/json/Json.h"
#include "tables/casino_b/common/CasinoRoomTexts.h"
#include "tables/casino_b/common/CasinoTablePanels.h"
#include "tables/casino_b/common/CasinoTableShows.h"
#include "tables/framework/ChooseRoomManager.h"

using Platform::GameObject;
using Platform::Handle;

namespace {
std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
bool Has(const std::vector<EAction>& actions, EAction a) { return std::find(actions.begin(), actions.end(), a) != actions.end(); }
// Two currencies are told apart: any value other than ZUL is named XU.
const char* CurrencyName(ECurrencyQuery currency) { return currency == ECurrencyQuery::ZUL ? "ZUL" : "XU"; }

// What a seat's prizes of the round come to against its box stake.
enum class Payout { None, Insured, Win, Push, PartReturned };
// The default value means that nothing was paid, so callers can skip a seat by looking at `kind`
// alone.
struct SeatPayout {
    int64_t win = 0;
    Payout kind = Payout::None;
};
// `key` names a seated player; an insurance payout counts as such only when it is the seat's last
// prize and `insuranceCounts`.
SeatPayout PayoutOf(const std::vector<BlackjackPrize>& prizes, const std::string& key, int64_t stake, bool insuranceCounts) {
    // Prizes are added up before they are weighed against the stake. With a stake of 100, prizes
    // of 60 and 40 make 100 and a Push, a single 150 is a Win, and a single 50 is PartReturned.
    SeatPayout payout;
    bool insured = false;
    for (const BlackjackPrize& prize : prizes)
        if (prize.AccountId == key) {
            payout.win += prize.TotalPrize;
            insured = prize.Type == EPrize::Insurrance;
        }
    // A total of zero or less stays None, even when the list holds prize records for this player.
    if (payout.win <= 0) return payout;
    // Insurance is tested ahead of the amounts, so an insured seat is reported as Insured even
    // when its total equals or exceeds the stake.
    if (insuranceCounts && insured) payout.kind = Payout::Insured;
    else if (payout.win > stake) payout.kind = Payout::Win;
    else if (payout.win == stake) payout.kind = Payout::Push;
    else payout.kind = Payout::PartReturned;
    return payout;
}
// The balance the room lists for `key`; -1 (leave the shown one) when it lists none.
int64_t BalanceIn(const BlackjackRoom& room, const std::string& key) {
    for (const BlackjackPlayerGameState& p : room.Players)
        if (p.AccountId == key) return p.Balance;
    return -1;
}
}  // namespace

// ---- start ----

void BlackjackManager::Start() {
    // Remembered from the card template so that IeMoveCard can put every flying card at this same
    // depth among its siblings.
    if (auto* card = CardObj.Get()) _siblingIndexCard = card->SiblingIndex();
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    auto gm = GameManager::Instance();
    ConnectHub(&DomainConfig::BlackjackHubUrl);
    // CardFace indexes this list by card code; until it is filled, any code gives the card back.
    CardSprites = TempCardSprites;
    PoolCardObj.Clear();
    PoolCardObj.SetTemplate(CardObj.Get());
    PoolChipObj.Clear();
    PoolChipObj.SetTemplate(ChipObj.Get());
    ShowPicker();
    // A gold balance above 100 passes 1 to the picker; exactly 100, a missing game manager or a
    // missing account passes 0.
    const bool premium = gm && gm->AccountInfo && gm->AccountInfo->GoldBalance > 100;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(EGame::Blackjack, premium ? 1 : 0);

    BindTableButtons();
    OnClick(BtnFinishBet, [](BlackjackManager& t) { t.FinishBet(); });
    OnClick(BtnRebet, [](BlackjackManager& t) { t.ReBet(); });
    OnClick(BtnBetX2, [](BlackjackManager& t) { t.BetX2(); });
    // The four buttons differ only in the action they send. The init-capture copies that action
    // into the handler, because the pair the loop reads from is gone by the time a button is
    // pressed.
    for (auto [button, action] : {std::pair{&BtnHit, EAction::Hit}, {&BtnStand, EAction::Stand}, {&BtnSplit, EAction::Split},
                                  {&BtnDoubleDown, EAction::DoubleDown}})
        OnClick(*button, [action = action](BlackjackManager& t) {
            // Buttons go dark before the request leaves, which keeps a second press from sending
            // another action for the same turn. ShowTurn lights them again when a snapshot gives
            // the local player the turn.
            t.DisableAllButton();
            t.Request(action);
        });
    OnClick(BtnGuideEvent, [](BlackjackManager& t) { SetShown(t.PanelGuideEvent, true); });
}

// ---- entering ----

void BlackjackManager::EnterRoom(const CasinoResponse<BlackjackRoom>& reply, int64_t /*roomValue*/, uint8_t /*currency*/) {
    // A negative code only shows its message, and a reply without a room is dropped. Both exits
    // come before any state is changed, so the picker stays as it was.
    if (reply.ErrorCode < 0) return ShowCasinoMessage(reply.ErrorCode);
    if (!reply.Result) return;
    const BlackjackRoom& room = *reply.Result;
    CurRoom = room.Id;
    _currency = room.Currency;
    // Cleared so that the phase of a room visited earlier does not decide how seats are drawn.
    // FillSeat treats None like Betting when it shows the ready mark.
    _curPhrase = EPhrase::None;
    SetShown(PanelGame, true);
    ShowCurrencyLook();
    ResetEvent();
    if (auto* fill = ProgessImage.Get()) fill->SetFillAmount(0);
    StartCoroutine(UpdateEvent(room));
    // The remembered stake belongs to one room. Zero keeps Rebet and X2 unlit until a dealing in
    // this room saves a new one.
    MyBetLogs = 0;
    HidePicker();
    // Seats are emptied and their boxes locked before SeatRoom runs, so nobody from a room visited
    // earlier remains among the players of this one.
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) {
            s->RemovePlayer();
            s->Init();
            s->DisableGateBet(true);
            s->SetUpByCurrency(_currency);
        }
    if (auto* chips = ChipManager.Get()) chips->Init(EGame::Blackjack, static_cast<int>(_currency), room.Value);
    SeatRoom(reply);
    CheckShowGuide();
}

// Draws a round already under way from a single snapshot, without flights: timer, insurance,
// stakes, hands and dealer cards appear as they stand. The session is dereferenced directly, so
// the caller must pass a room that has one.
void BlackjackManager::FakeGamePlaying(const BlackjackRoom& room) {
    const BlackjackSession& session = *room.Session;
    if (auto* t = Timer.Get()) t->Show(session.Timeout);
    for (const BlackjackBox& box : session.Boxes) {
        const int32_t index = SeatIndexOf(box.Position);
        BlackjackPlayerManager* seat = index >= 0 ? SeatAt(static_cast<size_t>(index)) : nullptr;
        if (!seat) continue;
        // Insurance chips are drawn only up to the insurance phase; the PlayerActions case of
        // UpdateRoom sets them to zero, and a table drawn later has to agree with that.
        if (box.Insurance && session.Phrase <= EPhrase::InsurancePhrase) seat->InitChipInsurance(box.Insurance->Amount);
        // One box stake is the sum of the betting lines over its counted hands. Two split hands,
        // one with a line of 100 and a doubled one with 100 + 100, give 300.
        int64_t stake = 0;
        for (const BlackjackBoxHand& hand : box.Hands) {
            // A dealt blackjack has been paid out already once the dealing is over.
            if (hand.Status == EHandStatus::Blackjack && session.Phrase > EPhrase::Dealing) continue;
            for (const BlackjackBetLog& line : hand.BettingLogs) stake += line.Amount;
        }
        seat->SetBetGate(stake);
        seat->ShowGateHand(box.Hands);
    }
    // An empty dealer hand leaves the dealer's place untouched. Cards without a total are passed
    // with a single 0, so the list of sums is not empty.
    if (auto* dealer = DealerCard.Get(); dealer && !session.DealerHand.Cards.empty())
        dealer->MapValueCards(session.DealerHand.Cards, session.DealerHand.Sum.empty() ? std::vector<int32_t>{0} : session.DealerHand.Sum);
}

// ---- the phase machine ----

void BlackjackManager::UpdateRoom(const CasinoResponse<BlackjackRoom>& envelope, bool isBegin) {
    // The result is dereferenced on the next line, so TakesSnapshot must return true only for an
    // envelope that carries a room. A refused snapshot changes nothing below.
    if (!TakesSnapshot(envelope)) return;
    const BlackjackRoom room = *envelope.Result;
    CurRoom = room.Id;
    MappingRoomInfo(room);
    const BlackjackPlayerGameState* me = seating_.FindMe(room.Players);
    // Emptied when the room does not list the local player, which also keeps Rebet and X2 unlit in
    // ShowButtonAction.
    MyPlayer = me ? std::optional(*me) : std::nullopt;
    // Has to be stored before RenderPlayer, because FillSeat reads the phase to decide on the
    // ready mark. A snapshot without a session keeps the previous phase.
    if (room.Session) _curPhrase = room.Session->Phrase;
    RenderPlayer(room.Players);
    // RenderPlayer has just unlocked the local box. It is locked again here, and in this method
    // only the Betting case below opens it.
    if (auto* s = SeatAt(0)) s->DisableGateBet(true);
    StartCoroutine(UpdateEvent(room));
    if (!room.Session) return;
    const BlackjackSession& session = *room.Session;
    if (auto* t = Timer.Get()) t->Show(session.Timeout);
    if (auto* t = TxtNumCardDeck.Get()) t->SetText(std::to_string(room.Deck));
    // Seat timers go out on every snapshot with a session, so the timer of a finished turn does
    // not linger; ShowTurn then starts the one for the player now acting.
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->HideTimer();
    BlackjackGateCardElement* dealer = DealerCard.Get();
    switch (session.Phrase) {
        case EPhrase::Betting: {
            ShowToast(Phrase("ca157"));
            if (auto* s = SeatAt(0)) s->DisableGateBet(false);
            // Only the opening of the phase clears the last round. Another snapshot during
            // betting, with isBegin false, leaves cards and chips where they are.
            if (isBegin) StartCoroutine(HideResult(0));
            ShowButtonAction(false);
            // The dealer's lines start only while at least DealerChatFrom is left on the clock.
            // They quote the first and the fifth chip value; with fewer than five chips the second
            // text is empty, and with none both are.
            if (session.Timeout >= DealerChatFrom) {
                std::vector<int64_t> chips;
                for (const auto& [value, sprite] : LsChipValue_) chips.push_back(value);
                const std::string name = CurrencyName(_currency);
                const std::string first = chips.empty() ? std::string() : Phrase("ca150") + " " + Utils::NumberGroup(chips[0]) + " " + name;
                const std::string fifth = chips.size() < 5 ? std::string() : Phrase("ca148") + " " + Utils::NumberGroup(chips[4]) + " " + name;
                RunDealerChat(room.SessionId, CasinoDealerChat::Run(FlashMessage, first, fifth, session.Timeout, {}, 0.2, 4));
            }
            break;
        }
        case EPhrase::Dealing:
            DisableAllButton();
            if (auto* t = Timer.Get()) t->Hide();
            for (const auto& seat : PlayerManagers)
                if (auto* s = seat.Get()) s->HideAllEffInGate();
            // The cards are dealt only when the phase opens, so a repeated dealing snapshot does
            // not run the animation again.
            if (isBegin) RunInRound(IeDealing(room));
            SaveMyBetLog();
            break;
        case EPhrase::InsurancePhrase:
            StopDealerChat();
            // With no roles nobody is being asked, so the phase passes without toast, dealer
            // effect, popups or the later collection of insurance stakes.
            if (session.Roles.empty()) break;
            ShowToast(Phrase("ca160"));
            if (dealer) dealer->Run(dealer->EffectDealerWithAce());
            // Popups open for the local player only. Each offer is tested by itself, so a role may
            // bring insurance, even money, both or neither.
            for (const BlackjackActiveRole& role : session.Roles)
                if (IsMe(role.AccountId))
                    if (auto* s = SeatAt(0)) {
                        if (Has(role.Actions, EAction::Insurance)) s->ShowInsurance();
                        if (Has(role.Actions, EAction::EvenMoney)) s->ShowEvenMoney();
                    }
            RunInRound(IeAfterInsurance(static_cast<float>(session.Timeout)));
            break;
        case EPhrase::PlayerActions:
            DisableAllButton();
            if (auto* t = Timer.Get()) t->Hide();
            // Closes an offer the local player left unanswered. The Result case repeats the call,
            // for a round that gets there without a snapshot of the players' turns.
            if (auto* s = SeatAt(0)) s->CancelInsurancePhrase();
            for (const auto& seat : PlayerManagers)
                if (auto* s = seat.Get()) {
                    s->HideTimer();
                    s->HideAllArrow();
                    s->InitChipInsurance(0);
                }
            ShowTurn(session);
            break;
        case EPhrase::DealerActions:
            StopDealerChat();
            ShowToast(Phrase("ca159"));
            DisableAllButton();
            for (const auto& seat : PlayerManagers)
                if (auto* s = seat.Get()) {
                    s->HideTimer();
                    s->HideAllArrow();
                }
            if (dealer) {
                dealer->Run(dealer->IeMapValueCards(session.DealerHand.Cards, session.DealerHand.Sum, true, false));
                if (session.DealerHand.Status == EHandStatus::Blackjack) dealer->ShowLabelBlackjack();
            }
            break;
        case EPhrase::Result:
            if (auto* t = Timer.Get()) t->Hide();
            // A result pushed again for its round has been shown: its payouts fly once.
            if (!FirstResultOf(room.SessionId)) break;
            ShowToast(Phrase("me18"));
            if (auto* s = SeatAt(0)) s->CancelInsurancePhrase();
            // Code -1 is a card lying face down, for which CardFace gives the back. A two-card
            // dealer hand whose second card is still hidden is turned over here, as when the round
            // ends without the dealer acting.
            if (dealer && session.DealerHand.Cards.size() == 2 && dealer->CodeAt(1) == -1)
                dealer->Run(dealer->IeMapValueCards(session.DealerHand.Cards, session.DealerHand.Sum, true, false));
            DisableAllButton();
            // With isBegin the payouts are animated, and event prizes follow after
            // ResultEventDelay alongside the seats' prizes. Otherwise ShowResult settles the seats
            // in one pass without pauses. An empty prize list means that the boxes still holding a
            // stake have lost.
            if (isBegin) {
                if (!session.EventPrizes.empty()) RunInRound(ShowEventResult(room, ResultEventDelay));
                if (!session.Prizes.empty()) RunInRound(IeShowResult(room));
                else LoseUnpaidBoxes(true);
            } else if (!session.Prizes.empty()) {
                ShowResult(room);
            } else {
                LoseUnpaidBoxes(false);
            }
            break;
        case EPhrase::None: break;
    }
}

// Marks whose turn it is for everyone at the table, then opens the buttons if that is the local
// player. Only the first role is used, and no role at all leaves the table unchanged.
void BlackjackManager::ShowTurn(const BlackjackSession& session) {
    if (session.Roles.empty()) return;
    const BlackjackActiveRole& role = session.Roles.front();
    const int32_t index = SeatIndexOf(role.Position);
    BlackjackPlayerManager* seat = index >= 0 ? SeatAt(static_cast<size_t>(index)) : nullptr;
    if (seat) {
        seat->ShowTimer(session.Timeout);
        seat->HideAllEffInGate();
        // Hand 0 is the box's main hand, so the second argument is true for it alone; the first
        // split hand passes (1, false).
        seat->ShowCurrHandArrow(role.Hand, role.Hand == 0);
    }
    // Another player's turn ends here: timer and arrow are visible to all, but buttons, toast and
    // the dealer's invitation are for the one who has to act.
    if (!IsMe(role.AccountId)) return;
    StopDealerChat();
    if (auto* d = DealerController.Get()) d->OnInvite();
    ShowToast(Phrase("ca158"));
    ShowButtonAction(true);
    ShowButtonByAction(role.Actions);
}

// Settles a result that holds no prizes: every box with a stake loses it. `fly` adds the chips
// moving to the dealer and the card effect; without it only the final state is shown. Seats
// without a stake are passed over.
void BlackjackManager::LoseUnpaidBoxes(bool fly) {
    for (const auto& seatHandle : PlayerManagers) {
        BlackjackPlayerManager* seat = seatHandle.Get();
        if (!seat || seat->GetGateAmount() <= 0) continue;
        seat->ClearChip();
        if (fly) StartCoroutine(IeMoveChip(Handle<GameObject>(seat->GetGatePos()), Dealer, 0.5f, 10, nullptr));
        seat->ShowGateLose();
        if (fly) seat->ShowBlearCardElement(nullptr);
    }
}

// Waits out the insurance phase, then takes the insurance stakes still showing on occupied seats
// and sends their chips to the dealer. UpdateRoom passes the session's timeout as the wait.
Platform::Routine BlackjackManager::IeAfterInsurance(float time) {
    // Made before the first wait: the table may be destroyed while the coroutine sleeps, so the
    // handle has to be asked before any member is touched again.
    Handle<BlackjackManager> self(this);
    co_await Platform::WaitForSeconds(time);
    if (!self.Get()) co_return;
    for (const auto& seatHandle : PlayerManagers) {
        BlackjackPlayerManager* seat = seatHandle.Get();
        if (!seat || seat->IsEmpty() || seat->GetGateInsurance() <= 0) continue;
        seat->ClearInsurance();
        StartCoroutine(IeMoveChip(Handle<GameObject>(seat->GetGateInsurancePos()), Dealer, 0.5f, 10, nullptr));
    }
}

// Remembers the stake while the cards are being dealt, before a double or split can raise it, so
// that Rebet repeats the opening stake. UpdateRoom calls it on each dealing snapshot.
void BlackjackManager::SaveMyBetLog() {
    if (auto* s = SeatAt(0)) MyBetLogs = s->GetGateAmount();
}

void BlackjackManager::ShowToast(const std::string& text, float seconds) {
    if (auto* toast = FlashMessage.Get()) toast->ShowMessage(text, seconds);
}

// ---- the buttons ----

void BlackjackManager::DisableAllButton() {
    // Finish and Clear are not in this list; ShowButtonAction sets those two from the current
    // stake.
    for (const auto* button : {&BtnHit, &BtnBetX2, &BtnSplit, &BtnDoubleDown, &BtnRebet, &BtnStand}) Dim(*button);
    SetShown(PanelButtonAction, false);
    SetShown(PanelButtonBet, false);
}

// Swaps the two panels: true shows the action panel, false the betting panel. It does not light
// Hit, Stand, Split or Double, which is left to ShowButtonByAction.
void BlackjackManager::ShowButtonAction(bool show) {
    SetShown(PanelButtonBet, !show);
    const BlackjackPlayerManager* mine = SeatAt(0);
    const bool staked = mine && mine->GetGateAmount() > 0;
    Light(BtnFinishBet, staked);
    Light(BtnClearBet, staked);
    if (!show) {
        // A saved stake of 500 needs a balance of at least 500. With no saved stake, or while the
        // local player is not known, this is false.
        const bool again = MyBetLogs > 0 && MyPlayer && MyPlayer->Balance >= MyBetLogs;
        Light(BtnBetX2, again);
        Light(BtnRebet, again);
    }
    SetShown(PanelButtonAction, show);
}

void BlackjackManager::ShowButtonByAction(const std::vector<EAction>& actions) {
    // Starting from dark buttons keeps one lit for an earlier hand from staying lit when the next
    // hand lacks that action. This call also hides both panels, so ShowButtonAction has to come
    // after it.
    DisableAllButton();
    ShowButtonAction(true);
    if (Has(actions, EAction::Hit)) Light(BtnHit, true);
    if (Has(actions, EAction::DoubleDown)) Light(BtnDoubleDown, true);
    if (Has(actions, EAction::Split)) Light(BtnSplit, true);
    if (Has(actions, EAction::Stand)) Light(BtnStand, true);
}

void BlackjackManager::Request(EAction action) {
    // True just for the two offers the player answers in a popup; the turn actions are sent with
    // false.
    const bool confirmed = action == EAction::Insurance || action == EAction::EvenMoney;
    // The reply may arrive after the table has been destroyed, so the callback holds a handle
    // instead of `this` and then does nothing.
    Handle<BlackjackManager> self(this);
    if (BlackjackHub* hub = Hub())
        hub->Request(action, confirmed, [self](const BlackjackPlayerAction& record) {
            if (auto* t = self.Get()) t->PlayerRequest(record);
        });
}

// Applies one action record to the box at its position, for the local player and for others alike.
// The seat is found by that position, not by account; a position without a seat is ignored.
void BlackjackManager::PlayerRequest(const BlackjackPlayerAction& action) {
    // The reply to a request and the "playerAction" push carry the same record: it is applied
    // once in its round, however often it comes. A clear is applied each time (it only empties
    // the box).
    // An action record names no round: one that comes outside the round's dealing and turns
    // (before it was dealt, or after its result or in the next round) changes nothing.
    if (action.Action != EAction::Clear &&
        (!InPlay() || !FirstInRound(MessageKeyOf(Platform::Json::Write(action)))))
        return;
    const int32_t index = SeatIndexOf(action.Position);
    if (BlackjackPlayerManager* seat = index >= 0 ? SeatAt(static_cast<size_t>(index)) : nullptr) seat->RequestAction(action);
}

// ---- seats ----

void BlackjackManager::FillSeat(BlackjackPlayerManager* seat, const BlackjackPlayerGameState& p, bool me) {
    if (!seat) return;
    // Confirmation shows as a ready mark only while bets can still be placed. From the dealing on,
    // a flag still set in the player's data shows nothing.
    const bool ready = p.Confirmed && (_curPhrase == EPhrase::None || _curPhrase == EPhrase::Betting);
    seat->SetInfo(p.AccountId, p.Nickname, p.Balance, p.AvatarId, p.RegLeave, ready, me);
}

void BlackjackManager::RenderPlayer(const std::vector<BlackjackPlayerGameState>& players) {
    for (const BlackjackPlayerGameState& p : players) {
        // The local player is drawn at seat 0 without looking at the position, and theirs is the
        // one box that gets unlocked.
        if (IsMe(p.AccountId)) {
            FillSeat(SeatAt(0), p, true);
            if (auto* s = SeatAt(0)) s->DisableGateBet(false);
            continue;
        }
        const int32_t index = SeatIndexOf(p.Position);
        // Negative means no seat for that position, and 0 is kept for the local player, so this
        // loop draws nobody else there.
        if (index <= 0) continue;
        BlackjackPlayerManager* seat = SeatAt(static_cast<size_t>(index));
        FillSeat(seat, p, false);
        if (seat) seat->DisableGateBet(true);
    }
}

void BlackjackManager::PlayerJoin(const BlackjackPlayerGameState& player) {
    const int32_t index = IsMe(player.AccountId) ? 0 : SeatIndexOf(player.Position);
    BlackjackPlayerManager* seat = index >= 0 ? SeatAt(static_cast<size_t>(index)) : nullptr;
    // An occupied seat is left alone, so a join that arrives after a snapshot has already seated
    // the player does not reset the box.
    if (!seat || !seat->IsEmpty()) return;
    seat->SetInfo(player.AccountId, player.Nickname, player.Balance, player.AvatarId, player.RegLeave, player.Confirmed, false);
    seat->Init();
}

// ---- bets ----

void BlackjackManager::Bet(const BlackjackBet& bet) {
    // Shows the local player's bet once the server has accepted it. The chip's flight and the
    // seat's own Bet routine get the same BetFlight, which keeps the two in step.
    BlackjackPlayerManager* seat = SeatAt(0);
    if (!seat) return;
    StartCoroutine(IeMoveChipOne(Handle<GameObject>(seat->GetGameObject()), Handle<GameObject>(seat->GetGatePos()), BetFlight, nullptr));
    StartCoroutine(seat->Bet(bet.Amount, bet.Balance, BetFlight));
    Light(BtnClearBet, true);
    Light(BtnFinishBet, true);
    // The stake has just changed, so a ready mark shown for the previous amount no longer applies.
    seat->ShowGateReady(false);
}

// Shows a bet pushed for another player, with the same flight as Bet but without touching the
// local buttons.
void BlackjackManager::PlayerBet(const BlackjackBet& bet) {
    // The local player's own bet is shown by the "Bet" reply; its echo would count it twice.
    if (IsMe(bet.Id)) return;
    const int32_t index = SeatIndexOf(bet.Position);
    BlackjackPlayerManager* seat = index >= 0 ? SeatAt(static_cast<size_t>(index)) : nullptr;
    if (!seat) return;
    StartCoroutine(IeMoveChipOne(Handle<GameObject>(seat->GetGameObject()), Handle<GameObject>(seat->GetGatePos()), BetFlight, nullptr));
    StartCoroutine(seat->Bet(bet.Amount, bet.Balance, BetFlight));
    seat->ShowGateReady(false);
}

// Chip clicks, Rebet and X2 all send their stake through here. Nothing is drawn until the reply
// reaches Bet, so a bet that gets no reply leaves box and balance as they were.
void BlackjackManager::SendBet(int64_t amount) {
    Handle<BlackjackManager> self(this);
    if (BlackjackHub* hub = Hub())
        hub->Bet(amount, GetMyPos(), [self](const BlackjackBet& bet) {
            if (auto* t = self.Get()) t->Bet(bet);
        });
}

void BlackjackManager::BetOnMyBox() { SendBet(CurChipValue_); }

// Both repeat buttons go dark before sending, so a quick second press does not stake again.
// ShowButtonAction(false) is what lights them.
void BlackjackManager::ReBet() {
    Dim(BtnRebet);
    Dim(BtnBetX2);
    SendBet(MyBetLogs);
}

void BlackjackManager::BetX2() {
    Dim(BtnRebet);
    Dim(BtnBetX2);
    // Doubles the stake saved at the last dealing, not what lies in the box now: 500 saved sends
    // 1000.
    SendBet(MyBetLogs * 2);
}

void BlackjackManager::FinishBet() { SendFinishBet(BtnRebet); }

void BlackjackManager::ClearBetting(const CasinoPlayerClearBet& clear) {
    BlackjackPlayerManager* seat = SeatOfKey(clear.Id);
    // A clear for a box without a stake ends here, so a repeated message does not fly chips or
    // announce the returned amount twice.
    if (!seat || seat->GetGateAmount() <= 0) return;
    // The returned amount has to be read before Init and ClearChip empty the box below.
    seat->AddPrizeFly(seat->GetGateAmount());
    GameObject* box = seat->GetGatePos();
    seat->Init();
    seat->ClearChip();
    seat->ShowGateReady(false);
    // The new balance is shown when the chips land, not when they leave. By then the seat may be
    // gone, hence the handle and the copied balance.
    Handle<BlackjackPlayerManager> landing(seat);
    const int64_t balance = clear.Balance;
    StartCoroutine(IeMoveChip(Handle<GameObject>(box), Handle<GameObject>(seat->GetGameObject()), BetFlight, 6, [landing, balance] {
        if (auto* s = landing.Get()) s->SetBalance(balance);
    }));
}

// ---- leaving ----

void BlackjackManager::HideAllResult() {
    StartCoroutine(HideResult(0));
    DisableAllButton();
}

void BlackjackManager::PlayerLeave(const std::vector<CasinoPlayerLeave>& leavers) {
    CasinoTablePanels::PlayerLeave<BlackjackPlayerManager>(
        leavers, PlayerManagers, seating_, [this] { LeaveTable(); }, [](BlackjackPlayerManager& seat) { seat.Init(); });
}

// ---- the table's look ----

void BlackjackManager::SetUpGameByCurrency(ECurrencyQuery currency) {
    if (auto* d = DealerCard.Get()) d->SetUpByCurrency(currency);
    const Platform::Color colour = CasinoRoomTexts::Colour(currency);
    for (const auto* text : {&TxtRoomId, &TxtSessionId, &TxtRoomValue, &TxtNumCardDeck})
        if (auto* t = text->Get()) t->SetColor(colour);
    if (auto* back = BtnBack.Get())
        if (auto* image = back->GetGameObject()->GetComponent<Platform::Image>())
            image->SetSprite(currency == ECurrencyQuery::ZUL ? SprBackMox : SprBackXu);
}

// ---- flights and pools ----

Platform::SpritePtr BlackjackManager::CardFace(int32_t code) const {
    // Codes count from 0. Negative codes, such as the -1 of a face-down card, and codes past the
    // end give the back: with 52 sprites, 51 is the last face and 52 already shows the back.
    if (code < 0 || static_cast<size_t>(code) >= CardSprites.size()) return CardHide;
    return CardSprites[static_cast<size_t>(code)];
}

Platform::Routine BlackjackManager::IeMoveCard(Platform::Vector3 target, float duration, std::function<void()> callback) {
    GameObject* card = GetCardObj();
    GameObject* game = PanelGame.Get();
    // Without a card or a game panel the routine ends here and the callback is not called.
    if (!card || !game) co_return;
    Handle<GameObject> flying(card);
    // The card goes under PanelTable when that child exists, otherwise directly under the game
    // panel. Parenting comes first because the position, angles and scale set below are local to
    // the parent.
    card->SetParent(game->Find("PanelTable") ? game->Find("PanelTable") : game, false);
    card->SetSiblingIndex(_siblingIndexCard);
    Platform::Transform* t = card->GetTransform();
    t->SetLocalPosition(CardStart);
    t->SetLocalEulerAngles({0, 0, -35});
    t->SetLocalScale({1.1f, 1.1f, 1.1f});
    card->SetActive(true);
    // Rotation, scaling and movement run side by side for the same duration, so awaiting the move
    // alone is enough to know that the card has arrived.
    Platform::Tweens::LocalRotate(t, {0, 0, 0}, duration);
    Platform::Tweens::Scale(t, 0.7f, duration);
    co_await Platform::Tweens::Move(t, target, duration);
    // The card is hidden, not destroyed, since it belongs to the pool. The callback below runs
    // even if the card has vanished during the flight.
    if (auto* c = flying.Get()) c->SetActive(false);
    if (callback) callback();
}

Platform::Routine BlackjackManager::IeMoveChip(Handle<GameObject> from, Handle<GameObject> to, float duration, int32_t count,
                                               std::function<void()> callback) {
    Handle<BlackjackManager> self(this);
    std::vector<Handle<GameObject>> stream;
    for (int32_t k = 0; k < count; ++k) {
        // Both ends and the table are looked up again for each chip, because the loop pauses in
        // between. If one is gone the stream stops, but the code after the loop still calls back
        // and hides the chips already sent.
        GameObject* a = from.Get();
        GameObject* b = to.Get();
        BlackjackManager* table = self.Get();
        if (!a || !b || !table) break;
        GameObject* chip = table->GetChipObj();
        GameObject* game = table->PanelGame.Get();
        if (!chip || !game) break;
        chip->SetParent(game, false);
        if (auto* image = chip->GetComponent<Platform::Image>()) image->SetSprite(table->ChipSpriteNow());
        chip->GetTransform()->SetPosition(a->GetTransform()->Position());
        chip->GetTransform()->SetLocalScale({1, 1, 1});
        chip->SetActive(true);
        // Each chip flies for 0.3 s. The `duration` parameter is not the flight time but the wait
        // after the last launch; the 0.5 that LoseUnpaidBoxes passes lets that last chip land
        // before the callback.
        Platform::Tweens::Move(chip->GetTransform(), b->GetTransform()->Position(), 0.3f).SetEase(Platform::Ease::InOutQuad);
        stream.emplace_back(chip);
        co_await Platform::NextFrame();
        // Spreads the launches over about 0.2 s whatever the count: 10 chips wait 0.02 s each, 5
        // chips 0.04 s, plus one frame per chip.
        const double pause = 0.2 / static_cast<double>(count);
        co_await Platform::WaitForSeconds(pause);
    }
    co_await Platform::WaitForSeconds(duration);
    if (callback) callback();
    // Hidden only after the callback, so a stack the callback draws is in place before the flying
    // chips disappear.
    for (const auto& chip : stream)
        if (auto* c = chip.Get()) c->SetActive(false);
}

Platform::Routine BlackjackManager::IeMoveChipOne(Handle<GameObject> from, Handle<GameObject> to, float duration,
                                                  std::function<void()> callback) {
    GameObject* a = from.Get();
    GameObject* b = to.Get();
    // A chip is taken from the pool only when both ends exist, so a flight that cannot start does
    // not use one up.
    GameObject* chip = a && b ? GetChipObj() : nullptr;
    GameObject* game = PanelGame.Get();
    if (!chip || !game) {
        // A flight that cannot start still calls back at once, so whatever the caller does on
        // landing is not lost.
        if (callback) callback();
        co_return;
    }
    Handle<GameObject> flying(chip);
    chip->SetParent(game, false);
    if (auto* image = chip->GetComponent<Platform::Image>()) image->SetSprite(ChipSpriteNow());
    chip->GetTransform()->SetPosition(a->GetTransform()->Position());
    chip->GetTransform()->SetLocalScale({1, 1, 1});
    chip->SetActive(true);
    auto tween = Platform::Tweens::Move(chip->GetTransform(), b->GetTransform()->Position(), duration);
    tween.SetEase(Platform::Ease::InOutQuad);
    co_await tween;
    if (auto* c = flying.Get()) c->SetActive(false);
    if (callback) callback();
}

// ---- the round's routines that the dealing and results fill ----

Platform::Routine BlackjackManager::IeDealing(BlackjackRoom room) {
    Handle<BlackjackManager> self(this);
    if (auto* d = DealerController.Get()) d->OnInvite();
    if (!room.Session) co_return;
    // The reference and the box pointers gathered below point into `room`, which the coroutine
    // holds by value, so they stay valid across the pauses.
    const BlackjackSession& session = *room.Session;
    // The dealer deals the first hand of each box in his seat order, then his own two cards.
    for (const auto& seatHandle : TempPlayerManagers) {
        if (!self.Get()) co_return;
        BlackjackPlayerManager* seat = seatHandle.Get();
        if (!seat) continue;
        std::vector<const BlackjackBox*> boxes;
        for (const BlackjackBox& box : session.Boxes)
            if (SeatIndexOf(box.Position) == seat->Pos) boxes.push_back(&box);
        std::stable_sort(boxes.begin(), boxes.end(), [this](const BlackjackBox* a, const BlackjackBox* b) {
            return SeatIndexOf(a->Position) < SeatIndexOf(b->Position);
        });
        for (const BlackjackBox* box : boxes) {
            // A box without hands is skipped before the pause, so it leaves no gap in the dealing.
            if (box->Hands.empty()) continue;
            const BlackjackBoxHand& hand = box->Hands.front();
            // The seat is looked up again because an earlier pause in this loop may have outlived
            // it. Its dealing is not awaited: DealPause alone sets the distance to the next box.
            if (auto* s = seatHandle.Get()) s->Dealing(hand.Cards, hand.Sum, hand.Status == EHandStatus::Blackjack);
            co_await Platform::WaitForSeconds(DealPause);
            if (!self.Get()) co_return;
        }
    }
    co_await Platform::WaitForSeconds(DealPause);
    // No total while the hole card lies face down: the wire's total could give it away.
    if (auto* dealer = self.Get() ? DealerCard.Get() : nullptr)
        dealer->Run(dealer->IeDealingCard(session.DealerHand.Cards, {0}, true));
}

// Both ends count: dealing, insurance, the players' turns and the dealer's turn are in play, while
// betting and the result are not.
bool BlackjackManager::InPlay() const {
    return InRoundPhases(static_cast<int32_t>(EPhrase::Dealing), static_cast<int32_t>(EPhrase::DealerActions));
}

void BlackjackManager::UpdateDealerHand(const BlackjackHand& hand) {
    // The dealer's hand names no round: it grows only from the round's dealing to its result
    // (a card late past the result still belongs to the hand shown); before it was dealt or in
    // the next round it changes nothing.
    if (!InRoundPhases(static_cast<int32_t>(EPhrase::Dealing), static_cast<int32_t>(EPhrase::Result))) return;
    // A change in the dealer's hand means no player is on turn, so timers and arrows go out
    // without waiting for the next snapshot.
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) {
            s->HideTimer();
            s->HideAllArrow();
        }
    BlackjackGateCardElement* dealer = DealerCard.Get();
    if (!dealer) return;
    dealer->ShowTurn(true, true, true);
    dealer->Run(dealer->IeMapValueCards(hand.Cards, hand.Sum, true, false));
    if (hand.Status == EHandStatus::Blackjack) dealer->ShowLabelBlackjack();
}

Platform::Routine BlackjackManager::UpdatePrizes(std::vector<BlackjackPrize> prizes) {
    // Early payouts name no round: they belong to the round in play when they come, and one that
    // comes outside its dealing and turns (before it was dealt, after its result, in the next
    // round) pays nothing.
    if (!InPlay()) return NoPayout();
    // The round is read now, before the first pause, so that PayEarly can later tell whether the
    // table has moved on to another one.
    return PayEarly(std::move(prizes), CurrentRound());
}

// Ends as soon as it runs. UpdatePrizes is a plain function and needs a routine to return even
// when there is nothing to pay.
Platform::Routine BlackjackManager::NoPayout() { co_return; }

Platform::Routine BlackjackManager::PayEarly(std::vector<BlackjackPrize> prizes, int64_t round) {
    // May run on the hub's object, which outlives the scene: after every pause the table and the
    // seat are looked up again, and the payout ends quietly once they are gone or their round
    // has ended.
    Handle<BlackjackManager> self(this);
    // Copied into the coroutine because the member list would go with the table if the scene
    // closed during a pause.
    const std::vector<Handle<BlackjackPlayerManager>> seats = PlayerManagers;
    for (const auto& seatHandle : seats)
        for (const BlackjackPrize& prize : prizes) {
            BlackjackManager* table = self.Get();
            if (!table || !table->StillInRound(round)) co_return;
            BlackjackPlayerManager* seat = seatHandle.Get();
            // Prizes are shown one at a time: a player with two prizes gets two full rounds of
            // chips in and chips out, each with its own EarlyPayShow wait.
            if (!seat || seat->IsEmpty() || prize.AccountId != seat->AccountId) continue;
            const int64_t amount = prize.TotalPrize;
            table->FlyChips(table->Dealer.Get(), seat->GetGatePos(), [seatHandle, amount] {
                if (auto* s = seatHandle.Get()) s->InitChipInGate(amount);
            });
            co_await Platform::WaitForSeconds(EarlyPayShow);
            table = self.Get();
            seat = seatHandle.Get();
            if (!table || !seat || !table->StillInRound(round)) co_return;
            seat->ClearChip();
            table->FlyChips(seat->GetGatePos(), seat->GetGameObject());
            // An early prize comes without a room snapshot to read a balance from, so -1 leaves
            // the shown one as it is.
            seat->ShowWin(amount, true, -1);
            seat->HideAllEffInGate();
        }
}

void BlackjackManager::FlyChips(GameObject* from, GameObject* to, std::function<void()> landed) {
    // The round's flight: the next round's opening stops it before it lands.
    RunInRound(IeMoveChip(Handle<GameObject>(from), Handle<GameObject>(to), PayFlight, PayChips, std::move(landed)));
}

void BlackjackManager::ShowResult(const BlackjackRoom& room) {
    if (!room.Session) return;
    const BlackjackSession& session = *room.Session;
    for (const auto& seatHandle : PlayerManagers) {
        BlackjackPlayerManager* seat = seatHandle.Get();
        if (!seat || seat->IsEmpty()) continue;
        // The stake has to be read before ClearChip below. Passing false makes an insurance payout
        // count by its amount here, like any other prize.
        const SeatPayout payout = PayoutOf(session.Prizes, seat->AccountId, seat->GetGateAmount(), false);
        if (payout.kind == Payout::None) continue;
        const int64_t balance = BalanceIn(room, seat->AccountId);
        seat->ClearChip();
        // Less than the stake came back, such as 50 of 100: the box is shown as lost, while the 50
        // still appears as a prize and the balance is updated if the room lists one.
        if (payout.kind == Payout::PartReturned) {
            seat->ShowGateLose();
            seat->AddPrizeFly(payout.win);
            if (balance >= 0) seat->SetBalance(balance);
        } else if (payout.kind == Payout::Push) {
            seat->ShowGatePair();
        } else {
            seat->ShowWin(payout.win, true, balance);
            seat->ShowGateWin();
        }
    }
    if (!session.EventPrizes.empty()) RunInRound(ShowEventResult(room, 0));
}

Platform::Routine BlackjackManager::IeShowResult(BlackjackRoom room) {
    Handle<BlackjackManager> self(this);
    if (!room.Session) co_return;
    const BlackjackSession& session = *room.Session;
    // Copied for the same reason as in PayEarly: the loop pauses between seats, and iterating the
    // member would be invalid once the table is gone.
    const std::vector<Handle<BlackjackPlayerManager>> seats = PlayerManagers;
    for (const auto& seatHandle : seats) {
        BlackjackManager* table = self.Get();
        if (!table) co_return;
        BlackjackPlayerManager* seat = seatHandle.Get();
        if (!seat) continue;
        // Comes ahead of the check for an empty seat, so it also reaches the cards of a box whose
        // player has left.
        seat->ShowBlearCardElement(&session.Prizes);
        if (seat->IsEmpty()) continue;
        const SeatPayout payout = PayoutOf(session.Prizes, seat->AccountId, seat->GetGateAmount(), true);
        if (payout.kind == Payout::None) continue;
        const int64_t balance = BalanceIn(room, seat->AccountId);
        if (payout.kind == Payout::Win) {
            // Runs as a routine of its own and is not awaited; the next seat follows after
            // SeatResultPause, even if this win is still being shown.
            table->RunInRound(table->IeShowWinResult(seatHandle, payout.win, balance));
        } else {
            seat->ClearChip();
            table->FlyChips(seat->GetGatePos(), seat->GetGameObject());
            if (payout.kind == Payout::Push) {
                seat->ShowGatePair();
            } else if (payout.kind == Payout::PartReturned) {
                // A part return sends two streams from the box: one to the player for what came
                // back, and this one to the dealer for what was lost.
                table->FlyChips(seat->GetGatePos(), table->Dealer.Get());
                seat->ShowGateLose();
                seat->AddPrizeFly(payout.win);
                if (balance >= 0) seat->SetBalance(balance);
            }
        }
        // Reached only by seats with a payout, because the others leave the loop body earlier;
        // losing seats therefore do not slow down the result.
        co_await Platform::WaitForSeconds(SeatResultPause);
    }
    if (auto* table = self.Get()) table->LoseBoxesWithoutPrize(session);
}

void BlackjackManager::LoseBoxesWithoutPrize(const BlackjackSession& session) {
    // Goes through the session's boxes and their owners instead of the seated players, so a stake
    // whose owner has left is settled too. Any prize for the owner counts as paid, which keeps a
    // partly returned box from losing a second time.
    for (const BlackjackBox& box : session.Boxes) {
        const bool paid = std::any_of(session.Prizes.begin(), session.Prizes.end(),
                                      [&](const BlackjackPrize& prize) { return prize.AccountId == box.Owner; });
        const int32_t index = SeatIndexOf(box.Position);
        BlackjackPlayerManager* seat = index >= 0 ? SeatAt(static_cast<size_t>(index)) : nullptr;
        if (paid || !seat || seat->GetGateAmount() <= 0) continue;
        seat->ClearChip();
        FlyChips(seat->GetGatePos(), Dealer.Get());
        seat->ShowGateLose();
    }
}

Platform::Routine BlackjackManager::IeShowWinResult(Handle<BlackjackPlayerManager> seatHandle, int64_t win, int64_t balance) {
    Handle<BlackjackManager> self(this);
    BlackjackPlayerManager* seat = seatHandle.Get();
    if (!seat) co_return;
    // A win is shown in two steps: chips go from the dealer to the box, where the amount appears
    // on landing, and after WinShow they go on from the box to the player.
    FlyChips(Dealer.Get(), seat->GetGatePos(), [seatHandle, win] {
        if (auto* s = seatHandle.Get()) s->InitChipInGate(win);
    });
    co_await Platform::WaitForSeconds(WinShow);
    BlackjackManager* table = self.Get();
    // Looked up afresh, since the pointer taken before the wait may no longer be valid.
    seat = seatHandle.Get();
    if (!table || !seat) co_return;
    seat->ClearChip();
    table->FlyChips(seat->GetGatePos(), seat->GetGameObject());
    seat->ShowWin(win, true, balance);
    seat->ShowGateWin();
}

Platform::Routine BlackjackManager::ShowEventResult(BlackjackRoom room, float timer) {
    // A room without a session is passed on as an empty prize list, so this can be called without
    // checking first.
    return CasinoEventPayout::Run(Handle<Platform::Component>(this), PlayerManagers, PopupEvent, ChipDealer, Dealer,
                                  room.Session ? room.Session->EventPrizes : std::vector<EventPrizeDTO>{}, timer);
}

Platform::Routine BlackjackManager::HideResult(float delay) {
    Handle<BlackjackManager> self(this);
    // Even a zero delay waits one frame, so the caller finishes its own drawing before seats,
    // pools, the dealer's hand and the event bar are reset.
    if (delay > 0) co_await Platform::WaitForSeconds(delay);
    else co_await Platform::NextFrame();
    if (!self.Get()) co_return;
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->HideResult();
    PoolCardObj.HideAll();
    PoolChipObj.HideAll();
    if (auto* d = DealerCard.Get()) d->Init();
    ResetEvent();
}

// ---- the event bar ----

Platform::Routine BlackjackManager::UpdateEvent(BlackjackRoom room) {
    SetShown(PanelEvent, room.EventEnabled);
    Handle<GameObject> highlight;
    // The highlight is expected at child index 1 of the fill image, so reordering the children
    // would pick another object. Without the image the handle stays empty.
    if (auto* fill = ProgessImage.Get()) highlight = fill->GetGameObject()->GetChild(1);
    co_await CasinoEventBar::Fill(ProgessImage, highlight, room.RevenuePercent.ToDouble());
}

std::string BlackjackManager::Describe() const {
    // The names are indexed by the numeric value of EPhrase, so their order must follow the enum.
    // A new phase needs an entry here and a higher bound in the check below; values outside 0 to 6
    // print "?".
    static const char* const phases[] = {"none", "betting", "dealing", "insurance", "player actions", "dealer actions", "result"};
    const int p = static_cast<int>(_curPhrase);
    std::string text = "Blackjack room " + std::to_string(CurRoom) + " " + (p >= 0 && p < 7 ? phases[p] : "?");
    std::string enabled;
    // Lists a button only if it is both interactable and visible in the hierarchy, so one left lit
    // inside a hidden panel is not reported.
    for (auto [button, name] : {std::pair{&BtnRebet, "rebet"}, {&BtnBetX2, "x2"}, {&BtnClearBet, "clear"}, {&BtnFinishBet, "finish"},
                                {&BtnHit, "hit"}, {&BtnStand, "stand"}, {&BtnSplit, "split"}, {&BtnDoubleDown, "double"}})
        if (auto* b = button->Get(); b && b->Interactable() && b->GetGameObject()->ActiveInHierarchy())
            enabled += std::string(enabled.empty() ? "" : ",") + name;
    text += " buttons [" + enabled + "]";
    if (MyBetLogs) text += " last stake " + Utils::NumberGroup(MyBetLogs);
    return text;
}
