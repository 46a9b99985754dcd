/*
 * Drives one Sicbo table from the room records pushed to it: PlayRoom stores the phase and round
 * id, then either opens the gates for betting or has the dice shown. The payout is a second step:
 * the dice effect calls back through ShowResultDone into ShowResult, which starts IEShowResult,
 * and that routine reads the record kept in _currentRoomInfo. _isShowResult, CurrentPharse and
 * _sessionID together hold the payout to one per round and keep it out of the next one. Hub
 * answers arrive through callbacks, which reach the table through a handle.
 */
#include "tables/casino_a/sicbo/SicboCasinoManager.h"

#include "core/MoneyType.h"
#include "core/Utils.h"
#include "tables/casino_a/CasinoTableManager.inc"

template class CasinoTableManager<SicboGates>;

using CasinoTableText::Phrase;
using Sicbo::EPhrase;

void SicboCasinoManager::StartTable() {
    GateConfig = SicboCasinoConfigBetGate::Init();
    // The callbacks below can run after the table is gone, so each captures a handle and does
    // nothing once it no longer resolves; a captured raw pointer would dangle.
    Platform::Handle<SicboCasinoManager> self(this);
    if (auto* effects = effectManager.Get())
        effects->ShowResultDone = [self] {
            if (auto* table = self.Get()) table->ShowResult();
        };
    Utils::ClickListener(BtnHistory.Get(), [self] {
        if (auto* table = self.Get()) table->ShowHistory();
    });
    Utils::ClickListener(BtnDetailJackpot.Get(), [self] {
        if (auto* table = self.Get()) table->AskJackpotWinner();
    });
}

void SicboCasinoManager::SetTypeTable(int32_t moneyType) {
    if (auto* look = tableType.Get()) look->SetTypeTable(moneyType);
}

std::vector<std::string> SicboCasinoManager::DealerLines(const std::vector<int64_t>& chips, const std::string& currency) const {
    std::vector<std::string> lines;
    // The line whose chip the room does not have is left out.
    if (!chips.empty()) lines.push_back(Phrase("ca150") + " " + Utils::NumberGroup(chips[0]) + " " + currency + " " + Phrase("ca151"));
    lines.push_back(Phrase("ca168"));
    return lines;
}

// A null seat and a seat of another type both give null, so callers need just one test on the
// result.
SicboPlayerManager* SicboCasinoManager::SicboSeat(CasinoPlayerManager* seat) const {
    return dynamic_cast<SicboPlayerManager*>(seat);
}

// ---- the phase machine ----

void SicboCasinoManager::EndBetting() {
    RemoveAllReady();
    StopDealerChat();
    if (auto* effects = effectManager.Get()) effects->HideShake();
    if (auto* countdown = timer.Get()) countdown->Hide();
    if (auto* dealer = DealerController.Get()) dealer->OnInvite();
}

void SicboCasinoManager::PlayRoom(const SicboRoom& room) {
    // The record must carry a session; it is dereferenced at once.
    const SicboSession& session = *room.Session;
    _moneyType = static_cast<int32_t>(room.Currency);
    ShowRoomTexts(room);
    if (auto* t = txtRoomValue.Get()) t->SetText(Phrase("ca81") + " " + Utils::NumberShort(room.Value) + " " + MoneyTypeName(_moneyType));
    _sessionID = room.SessionId;
    CurrentPharse = session.Phrase;
    // Read before the flag is cleared at the end. The first record after entering has to catch up
    // with a round already under way, so it also fetches the jackpot and lays out the bets made so
    // far.
    const bool joined = _isNewPlayerEnterRoom;
    if (joined) AskJackpot(_moneyType);
    _roomId = room.Id;
    SicboCasinoBetGateManager* gates = betGates.Get();
    SicboCasinoEffectManager* effects = effectManager.Get();
    switch (session.Phrase) {
        case EPhrase::Result:
            // A result pushed again for its round is under way or shown: the dice roll once.
            if (!FirstResultOf(room.SessionId)) break;
            // Kept as a copy because the payout runs later, from the dice effect's callback, when
            // this argument is no longer at hand.
            _currentRoomInfo = room;
            EndBetting();
            Banner("ca108");
            if (gates) gates->DisableAndEnableAllButton(false);
            if (effects) effects->ShowReusult();
            if (joined) {
                if (effects) effects->ForceOpenBowl(session.Result.Dices);
                if (gates) gates->DisableAndEnableAllButton(false);
                if (gates && !session.BetLogs.empty()) gates->InitBetLogWhenEnterRoom(session.BetLogs, nullptr);
            }
            if (effects) effects->StartOpenBowl(session.Result.Dices);
            break;
        case EPhrase::Betting:
            // The round before is over: its payout, still waiting for the dice or its pause, is
            // not shown over the new round.
            StopResultRoutine();
            StopDealerChat();
            if (!joined) RemoveAllReady();
            if (effects) effects->HideResult();
            StartDealerChat(room.SessionId);
            UpdateBalance(room.Players);
            if (effects) effects->HideShake();
            if (auto* countdown = timer.Get()) countdown->Show(session.Timeout);
            if (auto* dealer = DealerController.Get()) dealer->OnInvite();
            // Comes before the gates open and before a joining player's bets are laid out, because
            // it resets the gates. It also clears _isShowResult, without which this round would
            // get no payout.
            ResetNewSession();
            if (gates) gates->DisableAndEnableAllButton(true);
            if (joined && gates && !session.BetLogs.empty()) gates->InitBetLogWhenEnterRoom(session.BetLogs, &room.Players);
            // On entering, AfterEnterRoom already asks for the history, so just the later rounds
            // ask here.
            if (!joined) AskHistory(_roomId);
            Banner("ca157");
            break;
        case EPhrase::None: break;
    }
    // Cleared after any phase, so the catching up happens for one record per entry.
    _isNewPlayerEnterRoom = false;
}

void SicboCasinoManager::ShowResult() {
    // Only the dice of a round in its result phase lead to its payout.
    if (_isShowResult || CurrentPharse != EPhrase::Result) return;
    // Set before the routine starts, so a second report from the dice during the wait returns
    // above.
    _isShowResult = true;
    // With 4 s left the wait is 0; with exactly 5 s, or without a saved record, it is ResultWait,
    // 2 s.
    const bool quick = _currentRoomInfo && _currentRoomInfo->Session && _currentRoomInfo->Session->Timeout < QuickResultTimeout;
    _corShowResult = RunInRound(IEShowResult(quick ? 0 : ResultWait));
}

Platform::Routine SicboCasinoManager::IEShowResult(float wait) {
    // Remembered across the wait. The phase alone would not do: a later round may itself be in its
    // result phase by then, and only the id tells the two apart.
    const int64_t roundId = _sessionID;
    co_await Platform::WaitForSeconds(wait);
    // The wait is over, so the handle is dropped and StopResultRoutine has nothing left to stop.
    _corShowResult = {};
    if (CurrentPharse != EPhrase::Result || _sessionID != roundId) co_return;
    EndBetting();
    SicboCasinoEffectManager* effects = effectManager.Get();
    SicboCasinoBetGateManager* gates = betGates.Get();
    if (effects) effects->MoveBowlToTimer();
    if (gates) gates->DisableAndEnableAllButton(false);
    if (effects) effects->ShowReusult();
    AskHistory(_roomId);
    // The steps above need no record; the prizes, winning gates and chip flights below do.
    if (!_currentRoomInfo || !_currentRoomInfo->Session) co_return;
    const SicboRoom room = *_currentRoomInfo;
    const SicboSession& session = *room.Session;
    const auto& winners = session.JackpotPrizes.Details;
    if (!winners.empty()) {
        const std::string me = this->MyKey();
        bool mine = false;
        for (const JackpotPrizeDetailDTO& w : winners) {
            if (SicboPlayerManager* seat = SicboSeat(this->GetPlayer(w.AccountID))) seat->ShowJackpot(w.PrizeValue);
            // An empty own key never counts as a match, so a winner entry without an id is not
            // taken for the player. The loop runs on after a match, since the other winners' seats
            // still have to be marked.
            mine = mine || (!me.empty() && w.AccountID == me);
        }
        if (mine && effects) effects->ShowJackpot();
        AskJackpot(_moneyType);
    }
    if (effects) effects->ShowWinEffect(session.Result.WinGates);
    if (gates) gates->SaveBetLog(session.BetLogs);
    Banner("me18");
    if (auto* flights = chipMoveManager.Get()) flights->StartMovePrize(room);
    ShowMoveChipPrize();
}

// Called for each betting push and also by ResetWhenExitRoom, so leaving a room of currency 1
// sends one more jackpot request.
void SicboCasinoManager::ResetNewSession() {
    if (auto* gates = betGates.Get()) gates->ResetNewGame();
    _isShowResult = false;
    if (auto* road = History.Get()) road->GetGameObject()->SetActive(false);
    if (_moneyType == 1) AskJackpot(1);
    if (auto* effects = effectManager.Get()) effects->ResetWhenNewGame();
    for (const auto& seat : lsPlayers)
        if (SicboPlayerManager* s = SicboSeat(seat.Get())) s->HideAllEffect();
}

void SicboCasinoManager::ResetWhenExitRoom() {
    ResetNewSession();
    ResetGatesOnExit();
    if (auto* effects = effectManager.Get()) effects->ResetWhenClose();
    if (auto* road = History.Get()) {
        road->ClearInformation();
        road->GetGameObject()->SetActive(false);
    }
    // Cancels a payout still in its wait before the record it would read is dropped.
    StopResultRoutine();
    _currentRoomInfo.reset();
    ResetSeatsAndPanels();
}

void SicboCasinoManager::StopResultRoutine() {
    // Stops only a routine still in its wait; clearing the handle makes a repeated call do
    // nothing.
    if (_corShowResult) StopCoroutine(_corShowResult);
    _corShowResult = {};
}

// ---- the road and the jackpot ----

void SicboCasinoManager::ShowHistory() {
    if (auto* road = History.Get()) road->GetGameObject()->SetActive(true);
}

void SicboCasinoManager::AskHistory(int64_t roomId) {
    SicboHub* hub = Hub();
    if (!hub) return;
    Platform::Handle<SicboCasinoManager> self(this);
    hub->GetGameHistory(roomId, [self](const std::vector<std::vector<int32_t>>& history) {
        if (auto* table = self.Get()) table->GetHistorySuccess(history);
    });
}

void SicboCasinoManager::GetHistorySuccess(const std::vector<std::vector<int32_t>>& history) {
    // The round id is the one current when the answer arrives, not the one at the time of asking.
    if (auto* road = History.Get()) road->Init(history, _sessionID);
}

void SicboCasinoManager::AskJackpot(int32_t currency) {
    SicboHub* hub = Hub();
    if (!hub) return;
    Platform::Handle<SicboCasinoManager> self(this);
    // Asks for the fund of this currency and the current room value. The panel gets a pointer to
    // the callback's own argument, so it can rely on it only during the call.
    hub->GetJackpot(currency, _value, [self](const JackpotDTO& jackpot) {
        if (auto* table = self.Get())
            if (auto* panel = table->jackpotManager.Get()) panel->LoadInformation(&jackpot);
    });
}

void SicboCasinoManager::AskJackpotWinner() {
    SicboHub* hub = Hub();
    if (!hub) return;
    Platform::Handle<SicboCasinoManager> self(this);
    hub->GetJackpotWiner(_moneyType, [self](const std::vector<JackpotPrizeDetailDTO>& list) {
        if (auto* table = self.Get()) table->ShowJackpotWinner(list);
    });
}

void SicboCasinoManager::ShowJackpotWinner(const std::vector<JackpotPrizeDetailDTO>& list) {
    // JackpotManager, the winner list, is a different member from jackpotManager, the panel. It is
    // held as a plain component, so the cast finds its Show; an empty handle or another component
    // type shows nothing.
    if (auto* winners = dynamic_cast<IJackpotWinnerList*>(JackpotManager.Get())) winners->Show(list);
}

std::string SicboCasinoManager::Describe() const {
    static const char* const phases[] = {"None", "Betting", "Result"};
    const int32_t phase = static_cast<int32_t>(CurrentPharse);
    std::string text = "Sicbo table";
    // Without an own player the table counts as still in the room picker, and no room data is
    // printed.
    if (!_myPlayer) return text + " room picker";
    return text + " room " + std::to_string(_roomId) + " value " + Utils::NumberGroup(_value) + " phase " +
           (phase >= 0 && phase <= 2 ? phases[phase] : std::to_string(phase)) + " chip " + Utils::NumberGroup(CurrentBetValue_) +
           (_isShowResult ? " result shown" : "");
}
