/*
 * Runs the roulette table on screen: Start wires the buttons and the hub, EnterRoom seats the
 * player, and UpdateRoom then follows the room's snapshots, opening the gates in the betting phase
 * and playing the wheel and chip flights in the result phase. Own bets leave through SendBet and
 * are drawn only when the reply reaches Bet, while other players' bets arrive through PlayerBet.
 * These paths share _roomData, _curPhrase, _totalBet and MyBetLogs, so EnterRoom sets or clears
 * them before it seats anyone. Hub replies come back through a Handle to the manager and do
 * nothing once it is gone.
 */
#include "tables/casino_b/roulette/RouletteCasinoManager.h"

#include <algorithm>
#include <limits>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/casino_b/common/CasinoRoomTexts.h"
#include "tables/casino_b/common/CasinoTableShows.h"
#include "tables/casino_b/roulette/RouletteGateConfig.h"
#include "tables/casino_b/roulette/RouletteWheel.h"

using Platform::GameObject;
using Platform::Handle;

namespace {
std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
}  // namespace

// ---- start ----

void RouletteCasinoManager::Start() {
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    GateConfig = RouletteGateConfig::GetGateConfig();
    // The callbacks hold a Handle, not a raw pointer, because they can run after the manager has
    // been destroyed; each checks Get() first.
    Handle<RouletteCasinoManager> self(this);
    // A sender set before Start is kept. The default one returns false when the hub is absent or
    // not initialised, and BetX2 relies on that result to report a bet that did not go out.
    if (!SendBet)
        SendBet = [self](int64_t amount, int32_t gate, BetCallback callback) {
            RouletteCasinoManager* t = self.Get();
            RouletteHub* hub = t ? t->Hub() : nullptr;
            if (!hub || !hub->IsInit) return false;
            hub->Bet(amount, static_cast<Roulette::EGate>(gate), std::move(callback));
            return true;
        };
    ConnectHub(&DomainConfig::RouletteHubUrl);
    // The pool is emptied before it gets its template, so the chips it hands out later are copies
    // of ChipObj.
    PoolChipObj.Clear();
    PoolChipObj.SetTemplate(ChipObj.Get());
    OpenPicker(EGame::NewRoulette);
    if (auto* jackpots = JackpotManager.Get()) jackpots->Hide();

    if (auto* spin = SpinManager.Get()) spin->ZoonOutSpin();
    BindTableButtons();
    OnClick(BtnGuideText, [](RouletteCasinoManager& t) {
        SetShown(t.PanelGuideText, true);
        SetShown(t.PanelExtendButton, false);
    });
    OnClick(BtnDetailJackpot, [](RouletteCasinoManager& t) { t.DetailJackpot(); });
    OnClick(BtnMultiBet, [](RouletteCasinoManager& t) { t.ShowMultiBet(true); });
    OnClick(BtnCloseMultiBet, [](RouletteCasinoManager& t) { t.ShowMultiBet(false); });
    OnClick(BtnFinishBet, [](RouletteCasinoManager& t) { t.FinishBet(); });
    OnClick(BtnReBet, [](RouletteCasinoManager& t) { t.Rebet(); });
    OnClick(BtnBetX2, [](RouletteCasinoManager& t) { t.BetX2(); });
}

// Looked up on each call, not cached. The result is null when there is no GameManager or when its
// roulette hub is of another type, so callers test it before use.
RouletteHub* RouletteCasinoManager::Hub() const {
    auto gm = GameManager::Instance();
    return gm ? dynamic_cast<RouletteHub*>(gm->RouletteHub.Get()) : nullptr;
}

// ---- entering ----

void RouletteCasinoManager::EnterRoom(const CasinoResponse<RouletteRoom>& reply, int64_t /*roomValue*/, uint8_t /*currency*/) {
    // A refused entry only shows its message: the room, seats and bets on screen stay as they
    // were.
    if (reply.ErrorCode < 0) return ShowCasinoMessage(reply.ErrorCode);
    if (!reply.Result) return;
    const RouletteRoom& room = *reply.Result;
    _roomData = room;
    CurRoom = room.Value;
    // No phase is known until a session says so; FillSeat reads this field, so it must not keep
    // the previous room's Result.
    _curPhrase = EPhrase::None;
    _currency = room.Currency;
    SetShown(PanelGame, true);
    // Also sets _totalBet to zero, which has to happen before own bets of the running round are
    // added up again.
    HideAllResult();
    if (auto* spin = SpinManager.Get()) spin->ZoonOutSpin();
    if (auto* jackpots = JackpotManager.Get()) jackpots->Hide();
    ShowCurrencyLook();
    SetShown(PanelGuideText, false);
    // Re-bet and double work from this map, so stakes from the room left behind must not carry
    // over into this one.
    MyBetLogs.clear();
    HidePicker();
    // Seats are emptied before SeatRoom fills them, so no player of the former room stays in a
    // seat that the new room leaves free.
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->RemovePlayer();
    if (auto* chips = ChipManager.Get()) chips->Init(EGame::NewRoulette, static_cast<int>(_currency), room.Value);
    // ConvertBetValue splits amounts by this list. It holds just the chip values; the pictures
    // stay in LsChipValue_, where ChipSprite finds them.
    _lstCommonChipValue.clear();
    for (const auto& [value, sprite] : LsChipValue_) _lstCommonChipValue.push_back(value);
    SeatRoom(reply);
    ShowMultiBet(false);
    CheckShowGuide();
    // The jackpot is asked for in ZUL rooms. The request reads _currency and CurRoom, so both are
    // set above.
    if (_currency == ECurrencyQuery::ZUL) AskJackpot();
    UpdateHistory();
}

void RouletteCasinoManager::FakeGamePlaying(const RouletteRoom& room) {
    // Rebuilds the bets already on the table from the session's log, without flights. The room
    // must have a session here. Lines for gates this table lacks are skipped and so do not count
    // in the total: own lines of 500 and 1000 on known gates add 1500 to _totalBet.
    for (const RouletteBetLog& line : room.Session->BetLogs) {
        RouletteGateElement* gate = GateOf(static_cast<int32_t>(line.Gate));
        if (!gate) continue;
        gate->UpdateBet(line);
        if (IsMe(line.AccountId)) _totalBet += line.Amount;
    }
    ShowTotalBet(false);
}

// ---- the phase machine ----

void RouletteCasinoManager::UpdateRoom(const CasinoResponse<RouletteRoom>& envelope, bool isBegin) {
    // Nothing below runs for a snapshot that TakesSnapshot turns down, and only an accepted one
    // may be dereferenced.
    if (!TakesSnapshot(envelope)) return;
    const RouletteRoom& room = *envelope.Result;
    _roomData = room;
    CurRoom = room.Value;
    MappingRoomInfo(room);
    const RoulettePlayerGameState* me = seating_.FindMe(room.Players);
    // MyPlayer becomes empty when the local player is not in the list, so the button tests below
    // check it before reading Bet.
    MyPlayer = me ? std::optional(*me) : std::nullopt;
    // A room without a session still refreshes the room info and MyPlayer, but leaves phase, timer
    // and gates alone.
    if (!room.Session) return;
    const RouletteSession& session = *room.Session;
    // Set before the switch because RenderPlayer, through FillSeat, uses the phase to decide on
    // the ready mark.
    _curPhrase = session.Phrase;
    if (auto* t = Timer.Get()) t->Show(session.Timeout);
    switch (session.Phrase) {
        case EPhrase::Result:
            if (auto* t = Timer.Get()) t->Hide();
            // A result pushed again for its round has been shown: the wheel spins once.
            if (!FirstResultOf(room.SessionId)) break;
            ShowMultiBet(false);
            EnableBetting(false);
            // Own stakes are stored now, while the finished round's log is at hand; EnableBetting
            // lights the re-bet buttons from them in the next betting phase.
            if (!session.BetLogs.empty()) SaveMyBetLog(session.BetLogs);
            // The next round's opening stops the result's flights where they are: their chips go.
            OnRoundEnd([this] { PoolChipObj.HideAll(); });
            RunInRound(IeShowResult(room));
            break;
        case EPhrase::Betting:
            RenderPlayer(room.Players);
            if (_currency == ECurrencyQuery::ZUL) AskJackpot();
            if (auto* toast = FlashMessage.Get()) toast->ShowMessage(Phrase("ca157"), 2);
            if (auto* dealer = DealerController.Get()) dealer->OnInvite();
            EnableBetting(true);
            // Clear and finish need a bet to act on. A snapshot in mid-round lights them again
            // when the player has already bet, and Bet lights them on the first one.
            Light(BtnClearBet, MyPlayer && MyPlayer->Bet);
            Light(BtnFinishBet, MyPlayer && MyPlayer->Bet);
            // Only the opening of a round wipes gates and total. A later betting snapshot of the
            // same round must keep _totalBet, which is printed again below.
            if (isBegin) HideAllResult();
            // With too little betting time left the dealer's lines are not started at all.
            if (session.Timeout > DealerChatAbove) {
                Handle<CardGameBackgroundManager> dealer = DealerController;
                RunDealerChat(room.SessionId, CasinoDealerChat::Run(FlashMessage, Phrase("ca165"), Phrase("ca166"), session.Timeout, [dealer] {
                    if (auto* d = dealer.Get()) d->OnClickModel();
                }));
            }
            ShowTotalBet(true);
            break;
        case EPhrase::None: break;
    }
}

void RouletteCasinoManager::EnableBetting(bool on) {
    // Off hides four buttons outright, while the multi-bet button stays visible and merely stops
    // reacting.
    ShowButton(on);
    if (auto* b = BtnMultiBet.Get()) b->SetInteractable(on);
    if (on) {
        // After ShowButton has made them visible, these two light up only if there are stored
        // stakes to repeat.
        Light(BtnReBet, !MyBetLogs.empty());
        Light(BtnBetX2, !MyBetLogs.empty());
    }
    for (const auto& gate : BetGates)
        if (auto* g = gate.Get()) {
            g->EnableBetting(on);
            // A gate can have a twin element behind GateMap. It has to get the same switch, or one
            // of the two would accept bets while the other does not.
            if (auto* twin = g->GateMap.Get())
                if (auto* tg = twin->GetComponent<RouletteGateElement>()) tg->EnableBetting(on);
        }
}

void RouletteCasinoManager::ShowButton(bool on) {
    for (const auto* button : {&BtnBetX2, &BtnReBet, &BtnFinishBet, &BtnClearBet})
        if (auto* b = button->Get()) b->GetGameObject()->SetActive(on);
}

void RouletteCasinoManager::SaveMyBetLog(const std::vector<RouletteBetLog>& lines) {
    const bool mine = std::any_of(lines.begin(), lines.end(), [&](const RouletteBetLog& l) { return IsMe(l.AccountId); });
    // A round the player sat out leaves the earlier stakes in place, so a re-bet repeats the last
    // round in which the player did bet.
    if (!mine) return;
    MyBetLogs.clear();
    // Two own lines on one gate add up, so a re-bet stakes the whole amount again.
    for (const RouletteBetLog& line : lines)
        if (IsMe(line.AccountId) && GateOf(static_cast<int32_t>(line.Gate)))
            MyBetLogs[static_cast<int32_t>(line.Gate)] += line.Amount;
}

void RouletteCasinoManager::HideAllResult() {
    _totalBet = 0;
    SetShown(EffWinJackpot, false);
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->Init();
    for (const auto& gate : BetGates)
        if (auto* g = gate.Get()) g->Init();
}

void RouletteCasinoManager::ShowTotalBet(bool grouped) {
    // Grouped is the normal display; FakeGamePlaying asks for the plain digits.
    if (auto* t = TxtTotalBet.Get()) t->SetText(grouped ? Utils::NumberGroup(_totalBet) : std::to_string(_totalBet));
}

// ---- seats ----

void RouletteCasinoManager::FillSeat(RoulettePlayerManager* seat, const RoulettePlayerGameState& p, bool me) {
    if (!seat) return;
    // A confirmed player counts as ready only outside the result phase, so the ready mark does not
    // linger while the wheel and payouts play.
    const bool ready = p.Confirmed && _curPhrase != EPhrase::Result;
    seat->SetInfo(p.AccountId, p.Nickname, p.Balance, p.AvatarId, p.RegLeave, ready, me);
}

void RouletteCasinoManager::RenderPlayer(const std::vector<RoulettePlayerGameState>& players) {
    for (const RoulettePlayerGameState& p : players) {
        if (IsMe(p.AccountId)) {
            // Keeps MyPlayer in step with the seat. The local player is drawn in seat 0 whatever
            // position the server gives.
            MyPlayer = p;
            FillSeat(SeatAt(0), p, true);
            continue;
        }
        const int32_t index = seating_.SeatOf(p.Position);
        // Index 0 belongs to the local player and a negative index means no seat, so both are
        // skipped for others.
        if (index > 0) FillSeat(SeatAt(static_cast<size_t>(index)), p, false);
    }
}

void RouletteCasinoManager::PlayerJoin(const RoulettePlayerGameState& player) {
    const int32_t index = IsMe(player.AccountId) ? 0 : seating_.SeatOf(player.Position);
    RoulettePlayerManager* seat = index >= 0 ? SeatAt(static_cast<size_t>(index)) : nullptr;
    // An occupied seat is left untouched, so a repeated join does not overwrite the player shown
    // there.
    if (!seat || !seat->IsEmpty()) return;
    seat->SetInfo(player.AccountId, player.Nickname, player.Balance, player.AvatarId, player.RegLeave, player.Confirmed, false);
}

// ---- bets ----

void RouletteCasinoManager::FlyBet(RoulettePlayerManager* seat, RouletteGateElement* gate, const RouletteBet& bet, bool mine) {
    // Seat and gate must not be null; both callers check. The gate is held by Handle because its
    // amount changes only when the chips land, by which time it may be gone.
    Handle<RouletteGateElement> target(gate);
    Handle<RouletteCasinoManager> self(this);
    StartCoroutine(IeMoveChip(seat->GetTransform()->Position(), gate->GetPosChip(), FlightSeconds, bet.Amount, [target, self, bet, mine] {
        RouletteGateElement* g = target.Get();
        if (!g) return;
        g->UpdateBet(bet);
        if (mine) g->ShowInfoGate(true);
    }));
    // The seat shows the stake and new balance at once, without waiting for the chips to land.
    seat->UpdateBetted(bet.Amount, bet.Balance);
    seat->ShowGateReady(false);
}

void RouletteCasinoManager::PlayerBet(const RouletteBet& bet) {
    // The local player's own bet is shown by the "Bet" reply; its echo would count it twice.
    if (IsMe(bet.Id)) return;
    RoulettePlayerManager* seat = SeatOfKey(bet.Id);
    RouletteGateElement* gate = GateOf(static_cast<int32_t>(bet.Gate));
    // A bet from a player without a seat or on an unknown gate is dropped whole, so no chips are
    // left without a start or an end.
    if (!seat || !gate) return;
    FlyBet(seat, gate, bet, false);
}

void RouletteCasinoManager::Bet(const RouletteBet& bet) {
    RouletteGateElement* gate = GateOf(static_cast<int32_t>(bet.Gate));
    if (!gate) return;
    RoulettePlayerManager* seat = SeatAt(0);
    // Without a seated local player there is no point to fly from, so the gate takes the amount
    // directly. The total below grows at once in both cases.
    if (seat && !seat->IsEmpty()) FlyBet(seat, gate, bet, true);
    else gate->UpdateBet(bet);
    Light(BtnClearBet, true);
    Light(BtnFinishBet, true);
    _totalBet += bet.Amount;
    ShowTotalBet(true);
}

void RouletteCasinoManager::BetOnGate(int32_t gate) {
    Handle<RouletteCasinoManager> self(this);
    if (SendBet)
        SendBet(CurChipValue_, gate, [self](const RouletteBet& bet) {
            if (auto* t = self.Get()) t->Bet(bet);
        });
}

void RouletteCasinoManager::Rebet() {
    // Both repeat buttons go dark before sending, since either one would stake the stored bets
    // again on top of these.
    Dim(BtnReBet);
    Dim(BtnBetX2);
    Handle<RouletteCasinoManager> self(this);
    // One request goes out per gate, and each reply adds its own amount through Bet.
    for (const auto& [gate, amount] : MyBetLogs)
        if (SendBet)
            SendBet(amount, gate, [self](const RouletteBet& bet) {
                if (auto* t = self.Get()) t->Bet(bet);
            });
}

void RouletteCasinoManager::BetX2() {
    if (auto* b = BtnReBet.Get()) b->SetInteractable(false);
    if (auto* b = BtnBetX2.Get()) b->SetInteractable(false);
    Handle<RouletteCasinoManager> self(this);
    bool failed = false;
    for (const auto& [gate, amount] : MyBetLogs) {
        // A doubled bet that cannot be sent is reported and not replaced by the plain amount.
        const bool fits = amount > 0 && amount <= std::numeric_limits<int64_t>::max() / 2;
        const bool sent = fits && SendBet && SendBet(amount * 2, gate, [self](const RouletteBet& bet) {
                              if (auto* t = self.Get()) t->Bet(bet);
                          });
        if (!sent) {
            Platform::Log::Warning("roulette: the doubled bet on gate " + std::to_string(gate) + " could not be sent");
            // The loop goes on, so one failed gate does not hold back the others, and the player
            // sees a single message at the end however many failed.
            failed = true;
        }
    }
    if (auto gm = GameManager::Instance(); failed && gm) gm->ShowMessage(Phrase("me11"), 3.5f);
}

void RouletteCasinoManager::FinishBet() { SendFinishBet(BtnReBet); }

void RouletteCasinoManager::ClearBetting(const CasinoPlayerClearBet& clear) {
    // An empty id would match any seat whose AccountId is empty, so it is refused before the
    // search.
    if (clear.Id.empty()) return;
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get(); s && s->AccountId == clear.Id) {
            s->ShowGateReady(false);
            s->SetBalance(clear.Balance);
        }
    // Every gate is told, since one player's stakes can lie on several; each removes just the bets
    // under this id.
    for (const auto& gate : BetGates)
        if (auto* g = gate.Get()) g->ClearBet(clear.Id);
    // _totalBet counts own stakes alone, so another player's clearing must not touch it.
    if (IsMe(clear.Id)) {
        _totalBet = 0;
        if (auto* t = TxtTotalBet.Get()) t->SetText("0");
    }
}

// ---- texts, look, boards ----

void RouletteCasinoManager::SetUpGameByCurrency(ECurrencyQuery currency) {
    const Platform::Color colour = CasinoRoomTexts::Colour(currency);
    for (const auto* text : {&TxtRoomId, &TxtSessionId, &TxtRoomValue})
        if (auto* t = text->Get()) t->SetColor(colour);
    for (const auto& gate : BetGates)
        if (auto* g = gate.Get()) {
            g->SetupGameByCurrency(currency);
            // The twin behind GateMap is dressed as well, so both drawings of a gate show the same
            // currency.
            if (auto* twin = g->GateMap.Get())
                if (auto* tg = twin->GetComponent<RouletteGateElement>()) tg->SetupGameByCurrency(currency);
        }
    const bool premium = currency == ECurrencyQuery::ZUL;
    if (auto* b = BtnMultiBet.Get()) {
        // The state is read, changed and written back so that the button's other sprites survive.
        Platform::SpriteState state = b->GetSpriteState();
        state.pressedSprite = premium ? SprWinVip : SprWinXu;
        b->SetSpriteState(state);
    }
    // The jackpot detail button exists for ZUL rooms alone, matching the currency test before
    // AskJackpot on entering and on betting.
    if (auto* b = BtnDetailJackpot.Get()) b->GetGameObject()->SetActive(premium);
}

void RouletteCasinoManager::ShowInfoGate(bool show) {
    // The note and the total bet take turns: showing one hides the other.
    SetShown(ObjNote, show);
    SetShown(ObjTotalBet, !show);
}

void RouletteCasinoManager::ShowMultiBet(bool full) {
    SetShown(PanelMultiBet, full);
    SetShown(PanelNormalBet, !full);
}

// ---- history and jackpot ----

void RouletteCasinoManager::UpdateHistory() {
    // The request needs the room's id, so there is nothing to ask before a room has been entered.
    if (!_roomData) return;
    Handle<RouletteCasinoManager> self(this);
    if (RouletteHub* hub = Hub())
        hub->GetGameHistory(_roomData->Id, [self](const std::vector<int32_t>& numbers) {
            if (auto* t = self.Get()) t->OnUpdateHistory(numbers);
        });
}

void RouletteCasinoManager::OnUpdateHistory(const std::vector<int32_t>& numbers) {
    if (auto* v = VileManager.Get()) v->MapData(numbers);
}

void RouletteCasinoManager::AskJackpot() {
    Handle<RouletteCasinoManager> self(this);
    if (RouletteHub* hub = Hub())
        hub->GetJackpot(static_cast<int32_t>(_currency), CurRoom, [self](const JackpotDTO& jackpot) {
            if (auto* t = self.Get()) t->UpdateJackpot(jackpot);
        });
}

void RouletteCasinoManager::UpdateJackpot(const JackpotDTO& jackpot) {
    if (auto* t = TxtTotalJackpot.Get()) t->SetText(Utils::NumberGroup(jackpot.JackpotFund));
    if (auto* t = TxtJackpot.Get()) t->SetText(Utils::NumberGroup(jackpot.JackpotValue));
    if (auto* t = TxtPercentJackpot.Get()) t->SetText(jackpot.RateText());
}

void RouletteCasinoManager::DetailJackpot() {
    Handle<RouletteCasinoManager> self(this);
    if (RouletteHub* hub = Hub())
        hub->GetJackpotWiner(static_cast<int32_t>(_currency), [self](const std::vector<JackpotPrizeDetailDTO>& list) {
            if (auto* t = self.Get()) t->ShowJackpotWinner(list);
        });
}

void RouletteCasinoManager::ShowJackpotWinner(const std::vector<JackpotPrizeDetailDTO>& list) {
    if (auto* j = JackpotManager.Get()) j->Show(list);
}

void RouletteCasinoManager::ShowEffJackpot() { SetShown(EffWinJackpot, true); }

void RouletteCasinoManager::JackpotAnnouncement(const RouletteRoom& room) {
    // The room must have a session with jackpot prizes; IeShowResult tests both before calling.
    const JackpotPrizeResponsDTO& prizes = *room.Session->JackpotPrizes;
    AskJackpot();
    // The toast is for a winning local player, whereas the effect and the seat amounts below are
    // shown to everyone at the table.
    const bool mine = std::any_of(prizes.Details.begin(), prizes.Details.end(),
                                  [&](const JackpotPrizeDetailDTO& d) { return IsMe(d.AccountID); });
    if (mine)
        if (auto* toast = FlashMessage.Get()) toast->ShowMessage(Phrase("ca167"), 3);
    ShowEffJackpot();
    for (const auto& seatHandle : PlayerManagers) {
        RoulettePlayerManager* seat = seatHandle.Get();
        if (!seat || seat->IsEmpty()) continue;
        for (const JackpotPrizeDetailDTO& d : prizes.Details)
            if (d.AccountID == seat->AccountId) {
                seat->ShowJackpot(d.PrizeValue);
                // The first prize line found for a seat is the one shown.
                break;
            }
    }
}

// ---- gates and chips ----

RouletteGateElement* RouletteCasinoManager::GateOf(int32_t gate) const {
    // Gate numbers start at 1, so 0 and negative values are refused along with those above
    // kGateCount. The search goes by GateId, not by place in BetGates, and can still return null
    // for a valid number.
    if (gate < 1 || gate > Roulette::kGateCount) return nullptr;
    for (const auto& g : BetGates)
        if (auto* e = g.Get(); e && e->GateId == gate) return e;
    return nullptr;
}

CasinoChipSplit::Split RouletteCasinoManager::ConvertBetValue(int64_t total) const {
    // The chip list is filled in EnterRoom, so splitting makes sense only after a room has been
    // entered.
    return CasinoChipSplit::Convert(total, _lstCommonChipValue);
}

Platform::SpritePtr RouletteCasinoManager::ChipSprite(int64_t chip) const {
    const Platform::SpritePtr* sprite = LsChipValue_.Find(chip);
    // A chip value that is not in the table gives a null sprite.
    return sprite ? *sprite : nullptr;
}

GameObject* RouletteCasinoManager::GetChipObj() { return PoolChipObj.Get(); }

int32_t RouletteCasinoManager::ConvertSpriteByValue(int32_t value) { return RouletteWheel::ConvertSpriteByValue(value); }

Platform::Routine RouletteCasinoManager::IeMoveChip(Platform::Vector3 from, Platform::Vector3 to, float duration, int64_t total,
                                                    std::function<void()> callback) {
    const CasinoChipSplit::Split split = ConvertBetValue(total);
    // The chip count sets the launch rhythm below. A split with no chips skips the loop, so the
    // division by n is never reached with zero.
    const int64_t n = CasinoChipSplit::Count(split);
    std::vector<Handle<GameObject>> flight;
    for (const auto& [chip, count] : split)
        for (int64_t k = 0; k < count; ++k) {
            GameObject* c = GetChipObj();
            GameObject* panel = PanelGame.Get();
            if (!c || !panel) break;
            c->SetParent(panel, false);
            // Put last among its siblings, the chip is drawn over the rest of the panel during its
            // flight.
            c->SetAsLastSibling();
            c->GetTransform()->SetPosition(from);
            c->GetTransform()->SetLocalScale({1, 1, 1});
            if (auto* image = c->GetComponent<Platform::Image>()) image->SetSprite(ChipSprite(chip));
            c->SetActive(true);
            flight.emplace_back(c);
            // The tween runs on its own while the loop launches the next chip, so the chips travel
            // as a stream.
            Platform::Tweens::Move(c->GetTransform(), to, FlightSeconds);
            co_await Platform::NextFrame();
            // The launches share 0.3 seconds whatever the amount: 3 chips leave 0.1 s apart, 30
            // chips 0.01 s apart, plus one frame for each.
            const double pause = 0.3 / static_cast<double>(n);
            co_await Platform::WaitForSeconds(pause);
        }
    // Counted from the last launch, so that the last chip has arrived before the callback updates
    // the target.
    co_await Platform::WaitForSeconds(duration);
    if (callback) callback();
    // Reached only when the flight runs to its end. If the round stops it earlier, the HideAll
    // registered in UpdateRoom puts the chips away.
    for (const auto& chip : flight)
        if (auto* c = chip.Get()) c->SetActive(false);
}

void RouletteCasinoManager::MoveChip(Platform::Vector3 from, Platform::Vector3 to, int64_t total) {
    RunInRound(IeMoveChip(from, to, FlightSeconds, total, nullptr));
}

// ---- the result ----

Platform::Routine RouletteCasinoManager::IeShowResult(RouletteRoom room) {
    if (!room.Session) co_return;
    // The reference points into the coroutine's own copy of the room, so it stays valid across the
    // waits even when a newer snapshot replaces _roomData.
    const RouletteSession& session = *room.Session;
    // When too little of the result time is left, for instance after entering late, the spin and
    // its wait are skipped and the outcome is shown straight away.
    if (session.Timeout >= SpinFrom) {
        if (auto* spin = SpinManager.Get()) {
            RunInRound(spin->StartSpin(session), spin);
            // The round ends with the wheel still turning: it zooms out with its badge hidden.
            Handle<RouletteSpinManager> wheel(spin);
            OnRoundEnd([wheel] {
                if (auto* w = wheel.Get()) w->ZoonOutSpin();
            });
        }
        co_await Platform::WaitForSeconds(SpinWait);
    }
    // Asked after the spin wait, so the board does not give the number away while the wheel is
    // turning.
    UpdateHistory();
    if (session.JackpotPrizes) JackpotAnnouncement(room);
    const std::vector<int32_t>& winners = session.Result.WinGates;
    for (int32_t id : winners)
        if (auto* g = GateOf(id)) g->ShowWinEff();
    // Without a dealer object the flights use the origin as their end point.
    const Platform::Vector3 dealer = Dealer.Get() ? Dealer->GetTransform()->Position() : Platform::Vector3{};
    // First sweep: the stakes on losing gates go to the dealer. Gates without a bet hide their
    // chips but send nothing.
    for (const auto& gate : BetGates)
        if (auto* g = gate.Get(); g && !g->IsWin) {
            g->HideChip();
            if (g->BetAmount > 0) MoveChip(g->GetPosChip(), dealer, g->BetAmount);
        }
    co_await Platform::WaitForSeconds(1);
    // Second sweep: the dealer sends each winning gate chips equal to its stake. The actual
    // winnings fly in the third step, where TotalPrize is split.
    for (const auto& gate : BetGates)
        if (auto* g = gate.Get(); g && g->IsWin && g->BetAmount > 0) MoveChip(dealer, g->GetPosChip(), g->BetAmount);
    co_await Platform::WaitForSeconds(1);
    for (const Casino::Prize& prize : session.Prizes) {
        RouletteGateElement* gate = GateOf(prize.Position);
        RoulettePlayerManager* seat = SeatOfKey(prize.AccountId);
        // A prize for a player without a seat here, or on an unknown gate, has no flight.
        if (!gate || !seat) continue;
        gate->HideChip();
        // -1 stands for a winner missing from the player list: the landing then leaves the seat's
        // balance alone, while a real balance of 0 is still written.
        int64_t balance = -1;
        for (const auto& p : room.Players)
            if (p.AccountId == prize.AccountId) balance = p.Balance;
        Handle<RoulettePlayerManager> seatHandle(seat);
        RunInRound(IeMoveChip(gate->GetPosChip(), seat->GetTransform()->Position(), FlightSeconds, prize.TotalPrize,
                              [seatHandle, balance] {
                                  if (auto* s = seatHandle.Get(); s && balance >= 0) s->SetBalance(balance);
                              }));
    }
    SeatResults(room);
    RenderPlayer(room.Players);
}

void RouletteCasinoManager::SeatResults(const RouletteRoom& room) {
    // The test passed along tells which gates exist on this table, by the same GateOf lookup the
    // flights use.
    ShowSeatPayouts(room.Session->Prizes, room.Session->BetLogs, [this](int32_t gate) { return GateOf(gate) != nullptr; });
}

std::string RouletteCasinoManager::Describe() const {
    static const char* const phases[] = {"none", "betting", "result"};
    const int p = static_cast<int>(_curPhrase);
    // The phase name is picked by numeric value with a bounds check, so a value outside 0 to 2
    // prints "?". The total is read from the label, so the text reports what is on screen, not
    // _totalBet.
    std::string text = "Roulette room " + std::to_string(_roomData ? _roomData->Id : 0) + " value " + Utils::NumberGroup(CurRoom) +
                       " " + (p >= 0 && p < 3 ? phases[p] : "?") + " total bet " +
                       (TxtTotalBet.Get() ? TxtTotalBet->GetText() : std::string());
    if (IsShown(EffWinJackpot)) text += " jackpot won";
    return text;
}
