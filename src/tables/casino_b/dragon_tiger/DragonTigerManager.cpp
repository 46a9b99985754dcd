/*
 * Runs the Dragon Tiger table, turning room snapshots and replies into what the gates, seats,
 * cards and event bar show. EnterRoom clears the table and hands the reply to SeatRoom; after that
 * UpdateRoom follows the session's phase from betting through dealing to the result. Own bets go
 * out through the hub and are drawn when the reply reaches Bet, while other players' bets come in
 * through PlayerBet. MyBetLogs carries the own stakes into the next round for re-bet and double.
 * The result's shows are started through RunInRound, so that they belong to their round.
 */
#include "tables/casino_b/dragon_tiger/DragonTigerManager.h"

#include <algorithm>

#include "core/VerrinLocalization.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Random.h"
#include "tables/casino_b/common/CasinoRoomTexts.h"
#include "tables/casino_b/common/CasinoTableShows.h"

using Platform::GameObject;
using Platform::Handle;

namespace {
std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
// Gates are numbered from 1, while the list of gates starts at 0; GateOf does the shift.
bool ValidGate(int32_t gate) { return gate >= 1 && gate <= DragonTigerManager::GateCount; }
}  // namespace

// ---- start ----

void DragonTigerManager::Start() {
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    ConnectHub(&DomainConfig::DragonTigerHubUrl);
    PoolChipObj.Clear();
    PoolChipObj.SetTemplate(ChipObj.Get());
    OpenPicker(EGame::DragonTiger);

    BindTableButtons();
    OnClick(BtnFinishBet, [](DragonTigerManager& t) { t.FinishBet(); });
    OnClick(BtnReBet, [](DragonTigerManager& t) { t.ReBet(); });
    OnClick(BtnBetX2, [](DragonTigerManager& t) { t.BetX2(); });
    OnClick(BtnShowVile, [](DragonTigerManager& t) { t.ShowVile(); });
    OnClick(BtnGuideEvent, [](DragonTigerManager& t) { SetShown(t.PanelGuideEvent, true); });
}

// ---- entering ----

void DragonTigerManager::EnterRoom(const CasinoResponse<DragonTigerRoom>& reply, int64_t /*roomValue*/, uint8_t /*currency*/) {
    // A refused entry leaves the table as it was; nothing below has been reset yet.
    if (reply.ErrorCode < 0) return ShowCasinoMessage(reply.ErrorCode);
    if (!reply.Result) return;
    const DragonTigerRoom& room = *reply.Result;
    CurRoom = room.Id;
    _curPhrase = EPhrase::None;
    _currency = room.Currency;
    SetShown(PanelGame, true);
    if (auto* v = VileManager.Get()) v->Close();
    HideAllResult();
    ShowCurrencyLook();
    // Stakes from the room before must not be offered for a re-bet in this one.
    MyBetLogs.clear();
    HidePicker();
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->RemovePlayer();
    ResetEvent();
    // Emptied first, so the bar fills up from zero on entering; later snapshots move it on from
    // where it stands.
    if (auto* fill = ProgessImage.Get()) fill->SetFillAmount(0);
    StartCoroutine(UpdateEvent(room));
    if (auto* chips = ChipManager.Get()) chips->Init(EGame::DragonTiger, static_cast<int>(_currency), room.Value);
    // ConvertBetValue splits amounts by this list, so it is rebuilt before SeatRoom and before
    // stacks or flights are drawn for the new room.
    _lstCommonChipValue.clear();
    for (const auto& [value, sprite] : LsChipValue_) _lstCommonChipValue.push_back(value);
    SeatRoom(reply);
    CheckShowGuide();
}

// Feeds the bet lines of a session already running to their gates; a line for an unknown gate is
// dropped. UpdateBet adds to what a gate holds, so the gates must be reset beforehand, as
// EnterRoom does through HideAllResult, or the stakes would count twice.
void DragonTigerManager::FakeGamePlaying(const DragonTigerRoom& room) {
    if (!room.Session) return;
    for (const DragonTigerBetLog& line : room.Session->BetLogs)
        if (DragonTigerGateElement* gate = GateOf(static_cast<int32_t>(line.Gate))) gate->UpdateBet(line);
}

// ---- the phase machine ----

void DragonTigerManager::UpdateRoom(const CasinoResponse<DragonTigerRoom>& envelope, bool isBegin) {
    if (!TakesSnapshot(envelope)) return;
    _roomData = envelope.Result;
    const DragonTigerRoom& room = *_roomData;
    CurRoom = room.Id;
    MappingRoomInfo(room);
    const DragonTigerPlayerGameState* me = seating_.FindMe(room.Players);
    // Empty when the local player is not among the room's players; clear and finish then stay
    // unlit in the betting phase.
    MyPlayer = me ? std::optional(*me) : std::nullopt;
    // Set before RenderPlayer, because FillSeat reads the phase to decide on the ready mark.
    _curPhrase = room.Session ? room.Session->Phrase : EPhrase::None;
    RenderPlayer(room.Players);
    StartCoroutine(UpdateEvent(room));
    // A room without a session still has its seats and event bar updated above.
    if (!room.Session) return;
    const DragonTigerSession& session = *room.Session;
    if (auto* t = Timer.Get()) t->Show(session.Timeout);
    if (auto* t = TxtCardDeck.Get()) t->SetText(std::to_string(room.Deck));
    switch (session.Phrase) {
        case EPhrase::Result: {
            if (auto* t = Timer.Get()) t->Hide();
            // A result pushed again for its round has been shown: its prizes fly once.
            if (!FirstResultOf(room.SessionId)) break;
            EnableBetting(false);
            // The cards normally lie open since the dealing phase; this serves a table whose first
            // snapshot is already the result.
            if (!IsShown(PanelCard)) ShowCards(session);
            // Likewise takes the own stakes from the result when no earlier phase has saved them.
            if (MyBetLogs.empty()) SaveMyBetLog(room);
            // The win marks must be set before IeShowResult starts, which sorts the gates into
            // losers and winners by them.
            for (DragonTiger::EGate g : session.Result.WinGates)
                if (DragonTigerGateElement* gate = GateOf(static_cast<int32_t>(g))) gate->ShowWin();
            // The next round's opening stops the result's flights where they are: their chips go.
            OnRoundEnd([this] { PoolChipObj.HideAll(); });
            // The gates' prizes start flying 4.5 s into IeShowResult, so a delay of 5 s puts the
            // event after them. With less than 6 s left there is no time for that and the event
            // starts at once.
            if (!session.EventPrizes.empty()) RunInRound(ShowEventResult(room, session.Timeout < 6 ? 0.f : 5.f));
            RunInRound(IeShowResult(room));
            // Asks for the history again when its panel is open, so that it takes in this result,
            // or opens it when it is set to show itself.
            if (auto* v = VileManager.Get(); v && (v->GetGameObject()->ActiveSelf() || v->IsAutoShow)) ShowVile();
            break;
        }
        case EPhrase::Dealing:
            // The dealer's second line may still be waiting, and it belongs to the betting phase.
            StopDealerChat();
            EnableBetting(false);
            if (auto* t = Timer.Get()) t->Hide();
            SaveMyBetLog(room);
            ShowCards(session);
            break;
        case EPhrase::Betting:
            if (auto* toast = FlashMessage.Get()) toast->ShowMessage(Phrase("ca157"), 2);
            if (auto* dealer = DealerController.Get()) dealer->OnInvite();
            if (auto* v = VileManager.Get(); v && v->IsAutoShow) v->Close();
            // An empty log keeps the stakes of the round before, which is what re-bet needs at the
            // start of betting. Once bets are in, the own stakes of this round replace them.
            if (!session.BetLogs.empty()) SaveMyBetLog(room);
            EnableBetting(true);
            Light(BtnClearBet, MyPlayer && MyPlayer->Bet);
            Light(BtnFinishBet, MyPlayer && MyPlayer->Bet);
            // Only at the beginning, because HideAllResult also zeroes the gates' stakes; a later
            // snapshot in the same betting phase would wipe the bets already placed.
            if (isBegin) HideAllResult();
            // With too little time left the dealer's lines would run past the betting phase, so
            // they are not started.
            if (session.Timeout >= DealerChatFrom) {
                RunDealerChat(room.SessionId, CasinoDealerChat::Run(FlashMessage, Phrase("ca161"), Phrase("ca162"), session.Timeout));
            }
            break;
        case EPhrase::None: break;
    }
}

void DragonTigerManager::ShowCards(const DragonTigerSession& session) {
    SetShown(PanelCard, true);
    if (auto* c = TigerCard.Get()) c->MapInfoCard(session.TigerHand);
    if (auto* c = DragonCard.Get()) c->MapInfoCard(session.DragonHand);
}

// Re-bet and double light up only with stakes to repeat. Turning betting off leaves their light
// alone, since ShowButton hides all four buttons anyway.
void DragonTigerManager::EnableBetting(bool on) {
    if (on) {
        Light(BtnReBet, !MyBetLogs.empty());
        Light(BtnBetX2, !MyBetLogs.empty());
    }
    for (const auto& gate : GateManagers)
        if (auto* g = gate.Get()) g->EnableBetting(on);
    ShowButton(on);
}

void DragonTigerManager::ShowButton(bool on) {
    for (const auto* button : {&BtnBetX2, &BtnReBet, &BtnFinishBet, &BtnClearBet})
        if (auto* b = button->Get()) b->GetGameObject()->SetActive(on);
}

void DragonTigerManager::SaveMyBetLog(const DragonTigerRoom& room) {
    // Cleared before the checks, so a snapshot without own lines leaves nothing to re-bet.
    MyBetLogs.clear();
    if (!room.Session || MyKey().empty()) return;
    // Two own lines on one gate add up, so a re-bet stakes the whole amount again.
    for (const DragonTigerBetLog& line : room.Session->BetLogs)
        if (line.AccountId == MyKey() && ValidGate(static_cast<int32_t>(line.Gate)))
            MyBetLogs[static_cast<int32_t>(line.Gate)] += line.Amount;
}

// Takes the last round off the table. Gate Init drops the stakes along with the win highlight, so
// this belongs at a round's start or on entering a room, not in the middle of betting.
void DragonTigerManager::HideAllResult() {
    SetShown(PanelCard, false);
    for (const auto& gate : GateManagers)
        if (auto* g = gate.Get()) g->Init();
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->HideEffect();
    ResetEvent();
}

// ---- seats ----

void DragonTigerManager::FillSeat(DragonTigerPlayerManager* seat, const DragonTigerPlayerGameState& p, bool me) {
    if (!seat) return;
    // The confirmed mark concerns betting alone, so it is left out while cards are dealt or a
    // result shows.
    const bool ready = p.Confirmed && (_curPhrase == EPhrase::None || _curPhrase == EPhrase::Betting);
    seat->SetInfo(p.AccountId, p.Nickname, p.Balance, p.AvatarId, p.RegLeave, ready, me);
}

void DragonTigerManager::RenderPlayer(const std::vector<DragonTigerPlayerGameState>& players) {
    for (const DragonTigerPlayerGameState& p : players) {
        // The local player sits on seat 0 whatever position the server gives him.
        if (seating_.IsMe(p.AccountId)) {
            FillSeat(SeatAt(0), p, true);
            continue;
        }
        const int32_t index = SeatIndexOf(p.Position);
        // Index 0 is kept for the local player and a negative index means no seat, so other
        // players need one above 0.
        if (index > 0) FillSeat(SeatAt(static_cast<size_t>(index)), p, false);
    }
}

void DragonTigerManager::PlayerJoin(const DragonTigerPlayerGameState& player) {
    const int32_t index = seating_.IsMe(player.AccountId) ? 0 : SeatIndexOf(player.Position);
    DragonTigerPlayerManager* seat = index >= 0 ? SeatAt(static_cast<size_t>(index)) : nullptr;
    // A seat already taken is left as it is, so a join that comes twice changes nothing.
    if (!seat || !seat->IsEmpty()) return;
    seat->SetInfo(player.AccountId, player.Nickname, player.Balance, player.AvatarId, player.RegLeave, player.Confirmed, false);
}

// ---- bets ----

void DragonTigerManager::PlayerBet(const DragonTigerBet& bet) {
    // The local player's own bet is shown by the "Bet" reply; its echo would count it twice (and a
    // later clear would refund it twice).
    if (IsMe(bet.Id)) return;
    DragonTigerPlayerManager* seat = SeatOfKey(bet.Id);
    DragonTigerGateElement* gate = GateOf(bet.Gate);
    // Without a seat or a gate the whole bet is passed over, so neither the total nor a balance
    // moves on its own.
    if (!seat || !gate) return;
    StartCoroutine(IeMoveChip(Handle<GameObject>(seat->GetGameObject()), Handle<GameObject>(gate->GetChipTrans()),
                              FlightSeconds, bet.Amount, true, nullptr));
    gate->UpdateBet(bet);
    seat->UpdateBetted(bet.Amount, bet.Balance);
    seat->ShowGateReady(false);
}

// Draws the own bet once the hub has answered. The gate counts the stake even while seat 0 is
// empty; just the flight and the seat's amounts are left out then.
void DragonTigerManager::Bet(const DragonTigerBet& bet) {
    DragonTigerGateElement* gate = GateOf(bet.Gate);
    if (!gate) return;
    DragonTigerPlayerManager* seat = SeatAt(0);
    if (seat && !seat->IsEmpty())
        StartCoroutine(IeMoveChip(Handle<GameObject>(seat->GetGameObject()), Handle<GameObject>(gate->GetChipTrans()),
                                  FlightSeconds, bet.Amount, true, nullptr));
    // Raised before UpdateBet, which redraws the own amount but does not add to it.
    gate->PlayerBet += bet.Amount;
    gate->UpdateBet(bet);
    if (seat && !seat->IsEmpty()) {
        seat->UpdateBetted(bet.Amount, bet.Balance);
        seat->ShowGateReady(false);
    }
    // From here on there is a stake to take back or to confirm.
    Light(BtnClearBet, true);
    Light(BtnFinishBet, true);
}

// Sends the chosen chip's value and draws nothing yet; the stake appears when the reply reaches
// Bet. The reply may come after the table is gone, so the callback holds a handle.
void DragonTigerManager::BetOnGate(int32_t gate) {
    Handle<DragonTigerManager> self(this);
    if (DragonTigerHub* hub = Hub())
        hub->Bet(CurChipValue_, gate, [self](const DragonTigerBet& bet) {
            if (auto* t = self.Get()) t->Bet(bet);
        });
}

void DragonTigerManager::ReBet() { SendMyBetLogs(1); }

void DragonTigerManager::BetX2() { SendMyBetLogs(2); }

// Sends each remembered stake as a bet of its own: 100 on gate 1 and 50 on gate 3 with `times` 2
// go out as 200 and 100. The replies arrive one by one in Bet, and MyBetLogs itself stays
// unchanged.
void DragonTigerManager::SendMyBetLogs(int64_t times) {
    // Dimmed before anything is sent, so the same stakes are not offered again while the replies
    // are on their way.
    Dim(BtnReBet);
    Dim(BtnBetX2);
    Handle<DragonTigerManager> self(this);
    DragonTigerHub* hub = Hub();
    if (!hub) return;
    for (const auto& [gate, amount] : MyBetLogs)
        hub->Bet(amount * times, gate, [self](const DragonTigerBet& bet) {
            if (auto* t = self.Get()) t->Bet(bet);
        });
}

void DragonTigerManager::FinishBet() { SendFinishBet(BtnReBet); }

// The new balance comes with the message, so the returned stake is not added up here. Each gate
// then takes out that player's stake and flies it back to his seat.
void DragonTigerManager::ClearBetting(const CasinoPlayerClearBet& clear) {
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get(); s && !clear.Id.empty() && s->AccountId == clear.Id) {
            s->ShowGateReady(false);
            s->SetBalance(clear.Balance);
        }
    for (const auto& gate : GateManagers)
        if (auto* g = gate.Get()) g->ClearBet(clear.Id);
}

// ---- texts, look, road ----

void DragonTigerManager::SetUpGameByCurrency(ECurrencyQuery currency) {
    const Platform::Color colour = CasinoRoomTexts::Colour(currency);
    for (const auto* text : {&TxtRoomId, &TxtSessionId, &TxtRoomValue, &TxtCardDeck, &TxtRong, &TxtHo})
        if (auto* t = text->Get()) t->SetColor(colour);
    for (const auto& gate : GateManagers)
        if (auto* g = gate.Get()) g->SetUpGameByCurrency(currency);
}

// The panel opens with the reply, not with the tap, so it shows the list just received.
void DragonTigerManager::ShowVile() {
    Handle<DragonTigerManager> self(this);
    if (DragonTigerHub* hub = Hub())
        hub->GetGameHistory(CurRoom, [self](const std::vector<DragonTigerSessionResult>& list) {
            if (auto* t = self.Get()) t->UpdateGameHistory(list);
        });
}

void DragonTigerManager::UpdateGameHistory(const std::vector<DragonTigerSessionResult>& list) {
    GameHistories = list;
    // Before the first snapshot there is no session to pass, so 0 is given.
    if (auto* v = VileManager.Get()) v->Show(list, _roomData ? _roomData->SessionId : 0);
}

// ---- gates and chips ----

DragonTigerGateElement* DragonTigerManager::GateOf(int32_t gate) const {
    // The number must be a real gate and the list must be filled that far; callers get null
    // otherwise and have to check for it.
    if (!ValidGate(gate) || static_cast<size_t>(gate) > GateManagers.size()) return nullptr;
    return GateManagers[static_cast<size_t>(gate - 1)].Get();
}

CasinoChipSplit::Split DragonTigerManager::ConvertBetValue(int64_t total) const {
    return CasinoChipSplit::Convert(total, _lstCommonChipValue);
}

GameObject* DragonTigerManager::GetChipObj() { return PoolChipObj.Get(); }

Platform::Vector3 DragonTigerManager::RandomPos() {
    // A spot around the middle of the chip area, in the area's own coordinates, so that stacked
    // chips don't cover each other exactly.
    return {static_cast<float>(Platform::Random::Range(-40, 40)), static_cast<float>(Platform::Random::Range(-20, 20)), 0};
}

Platform::SpritePtr DragonTigerManager::ChipSprite(int64_t chip) const {
    const Platform::SpritePtr* sprite = LsChipValue_.Find(chip);
    // A value without an entry gives a null sprite.
    return sprite ? *sprite : nullptr;
}

// Flies an amount as chips sent off one after another, the pauses adding up to about 0.3 s however
// many there are: six chips pause 0.05 s each, besides a frame each. With `isRandom` they scatter
// in the target and stay as its stack; without it they meet at the target's position and are
// hidden. An amount that splits into no chips launches nothing and still runs `callBack` after
// `duration`.
Platform::Routine DragonTigerManager::IeMoveChip(Handle<GameObject> parentFrom, Handle<GameObject> parentTo, float duration,
                                                 int64_t total, bool isRandom, std::function<void()> callBack) {
    const CasinoChipSplit::Split split = ConvertBetValue(total);
    const int64_t n = CasinoChipSplit::Count(split);
    std::vector<Handle<GameObject>> flight;
    for (const auto& [chip, count] : split)
        for (int64_t k = 0; k < count; ++k) {
            // Looked up again for each chip, because either end may go during the pauses. The
            // routine then stops there, and `callBack` does not run.
            GameObject* from = parentFrom.Get();
            GameObject* to = parentTo.Get();
            GameObject* c = from && to ? GetChipObj() : nullptr;
            if (!c) co_return;
            // The chip belongs to the target from the start but is placed at the source in world
            // space, so a local move ends inside the target.
            c->SetParent(to, false);
            c->SetAsLastSibling();
            c->GetTransform()->SetPosition(from->GetTransform()->Position());
            c->GetTransform()->SetLocalScale({1, 1, 1});
            if (auto* image = c->GetComponent<Platform::Image>()) image->SetSprite(ChipSprite(chip));
            c->SetActive(true);
            flight.emplace_back(c);
            if (isRandom) Platform::Tweens::LocalMove(c->GetTransform(), RandomPos(), FlightSeconds);
            else Platform::Tweens::Move(c->GetTransform(), to->GetTransform()->Position(), FlightSeconds);
            co_await Platform::NextFrame();
            const double pause = 0.3 / static_cast<double>(n);
            co_await Platform::WaitForSeconds(pause);
        }
    // Counted from the last chip's start, which gives that chip time to land before `callBack`
    // runs.
    co_await Platform::WaitForSeconds(duration);
    if (callBack) callBack();
    if (!isRandom)
        for (const auto& chip : flight)
            if (auto* c = chip.Get()) c->SetActive(false);
}

// Flies a single chip of the chosen value and leaves it lying in the target; `action` runs once it
// has landed.
Platform::Routine DragonTigerManager::IeMoveChipOne(Handle<GameObject> parentFrom, Handle<GameObject> parentTo, float duration,
                                                    std::function<void()> action) {
    GameObject* from = parentFrom.Get();
    GameObject* to = parentTo.Get();
    GameObject* c = from && to ? GetChipObj() : nullptr;
    if (!c) co_return;
    c->SetParent(to, false);
    c->GetTransform()->SetPosition(from->GetTransform()->Position());
    c->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* image = c->GetComponent<Platform::Image>()) image->SetSprite(ChipSprite(CurChipValue_));
    c->SetActive(true);
    auto tween = Platform::Tweens::LocalMove(c->GetTransform(), RandomPos(), duration);
    tween.SetEase(Platform::Ease::InOutQuad);
    co_await tween;
    if (action) action();
}

// ---- result, payouts and the event ----

Platform::Routine DragonTigerManager::IeShowResult(DragonTigerRoom room) {
    if (!room.Session) co_return;
    const DragonTigerSession& session = *room.Session;
    // Too little time is left for the flights, so the gates are reset and the seats get their
    // payouts at once.
    if (session.Timeout < ResultFullShow) {
        for (const auto& gate : GateManagers)
            if (auto* g = gate.Get()) g->Init();
        SeatResults(room);
        co_return;
    }
    co_await Platform::WaitForSeconds(2);
    for (const auto& gate : GateManagers)
        if (auto* g = gate.Get(); g && !g->IsWin) g->FlyChipResult();
    co_await Platform::WaitForSeconds(1);
    const bool tie = std::find(session.Result.WinGates.begin(), session.Result.WinGates.end(), EGate::Tie) !=
                     session.Result.WinGates.end();
    for (const auto& gate : GateManagers)
        if (auto* g = gate.Get(); g && g->IsWin) g->FlyChipResult();
    // On a tie the Dragon and Tiger stacks, just flown to the dealer, come back at half: a total
    // of 1000 is drawn as 500. Prizes on those gates then have chips to leave from.
    if (tie)
        for (EGate side : {EGate::Dragon, EGate::Tiger})
            if (auto* g = GateOf(static_cast<int32_t>(side))) g->InitChip(g->TotalBet / 2);
    co_await Platform::WaitForSeconds(1.5);
    for (const Casino::Prize& prize : session.Prizes) {
        DragonTigerGateElement* gate = GateOf(prize.Position);
        if (!gate) continue;
        // Emptied before the seat is looked for, so the stack also goes when the winner has no
        // seat. Chips of an earlier prize already belong to a seat and are not hidden by this.
        gate->InitChip(0);
        DragonTigerPlayerManager* seat = SeatOfKey(prize.AccountId);
        if (!seat) continue;
        // Stays at -1 when the winner is not among the room's players; the seat then keeps the
        // balance it shows.
        int64_t balance = -1;
        for (const auto& p : room.Players)
            if (p.AccountId == prize.AccountId) balance = p.Balance;
        Handle<DragonTigerPlayerManager> seatHandle(seat);
        // Runs when the chips have landed, so the balance rises on their arrival. It holds a
        // handle because the seat may be gone by then.
        auto land = [seatHandle, balance] {
            if (auto* s = seatHandle.Get(); s && balance >= 0) s->SetBalance(balance);
        };
        RunInRound(IeMoveChip(Handle<GameObject>(gate->GetChipTrans()), Handle<GameObject>(seat->GetGameObject()), FlightSeconds,
                              prize.TotalPrize, false, land),
                   gate);
    }
    // The flights above are started and not awaited, so the seats show their payouts while the
    // chips are still in the air.
    SeatResults(room);
}

void DragonTigerManager::SeatResults(const DragonTigerRoom& room) {
    if (!room.Session) return;
    ShowSeatPayouts(room.Session->Prizes, room.Session->BetLogs, ValidGate);
}

// Not a coroutine itself: it copies the event prizes into the payout's routine and returns that,
// so `room` need not last longer than this call.
Platform::Routine DragonTigerManager::ShowEventResult(DragonTigerRoom room, float timer) {
    return CasinoEventPayout::Run(Handle<Platform::Component>(this), PlayerManagers, PopupEvent, ChipDealer, Dealer,
                                  room.Session ? room.Session->EventPrizes : std::vector<EventPrizeDTO>{}, timer);
}

Platform::Routine DragonTigerManager::UpdateEvent(DragonTigerRoom room) {
    ShowEvent(room.EventEnabled);
    Handle<GameObject> highlight;
    // The highlight is the second child of the fill image, so the order of those children matters.
    if (auto* fill = ProgessImage.Get()) highlight = fill->GetGameObject()->GetChild(1);
    co_await CasinoEventBar::Fill(ProgessImage, highlight, room.RevenuePercent.ToDouble());
}

void DragonTigerManager::ShowEvent(bool on) { SetShown(PanelEvent, on); }

std::string DragonTigerManager::Describe() const {
    static const char* const phases[] = {"none", "betting", "dealing", "result"};
    const int p = static_cast<int>(_curPhrase);
    // Phase names are picked by the enum's number; a number outside the four prints "?".
    std::string text = "Dragon Tiger room " + std::to_string(CurRoom) + " " + (p >= 0 && p < 4 ? phases[p] : "?");
    // Rounded to the nearest whole percent: a fill of 0.426 gives 43.
    if (auto* fill = ProgessImage.Get())
        text += " event " + std::to_string(static_cast<int>(fill->FillAmount() * 100 + 0.5f)) + "%";
    return text;
}
