/*
 * Drives the Baccarat table from room updates: each one refreshes the balance, texts and
 * countdown, then runs the branch for its phase. A player who has just entered gets the current
 * state laid out at once, while one already present sees it animated. Between updates a local
 * timer counts the seconds down. The road is fetched from the hub on request or some seconds after
 * a result, and its reply opens and fills the panel.
 */
#include "tables/casino_a/baccarat/BaccaratManager.h"

#include <cstdio>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "tables/casino_a/CasinoTableManager.inc"

// The header declares this instantiation extern, so the shared table's members are compiled here
// from the .inc file; without this line they would be missing at link time.
template class CasinoTableManager<BaccaratGates>;

using Baccarat::EPhrase;
using CasinoTableText::Phrase;

namespace {

// Pads to at least two digits: 7 gives "07", while 123 stays "123".
std::string TwoDigits(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void BaccaratManager::StartTable() {
    Platform::Handle<BaccaratManager> self(this);
    Utils::ClickListener(BtnShowHistory.Get(), [self] {
        if (auto* table = self.Get()) table->ShowHistory();
    });
    if (auto* effects = effectManager.Get()) effects->Init();
}

void BaccaratManager::SetTypeTable(int32_t moneyType) {
    if (auto* look = tableManager.Get()) look->SetTypeTable(moneyType);
}

// ---- the phase machine ----

void BaccaratManager::PlayRoom(const BaccaratRoom& room) {
    // The session is read without a test, so a room passed in must carry one.
    const BaccaratSession& session = *room.Session;
    UpdateBalance(room.Players);
    CurrentPharse = session.Phrase;
    if (auto* t = txtCardNumber.Get()) t->SetText(std::to_string(room.Deck));
    _moneyType = static_cast<int32_t>(room.Currency);
    ShowRoomTexts(room);
    _roomId = room.Id;
    if (auto* t = TxtCurrentTime.Get()) t->SetText(std::to_string(session.Timeout));
    _timeCountSession = session.Timeout;
    _tick = 1;
    BaccaratBetGateManager* gates = betGates.Get();
    BaccaratEffectManager* effects = effectManager.Get();
    // Copied once for the whole update; the flag itself is cleared at the end whatever the phase,
    // so only the first update after entering counts as joining.
    const bool joined = _isNewPlayerEnterRoom;
    switch (session.Phrase) {
        case EPhrase::Betting:
            StartDealerChat(room.SessionId);
            if (auto* dealer = DealerController.Get()) dealer->OnInvite();
            // The reset clears the gates, so it has to come before a newcomer's bets are laid on
            // them below.
            ResetNewSession();
            if (gates) gates->DisableAndEnableAllButton(true);
            if (joined && !session.BetLogs.empty() && gates) gates->InitBetLogWhenEnterRoom(session.BetLogs, &room.Players);
            Banner("ca147");
            SetShown(TimeCount, true);
            break;
        case EPhrase::Dealing:
            SetShown(TimeCount, false);
            RemoveAllReady();
            StopDealerChat();
            Banner("ca110");
            if (gates) gates->DisableAndEnableAllButton(false);
            if (joined) {
                if (effects) effects->UpdateCardMove(session);
                if (!session.BetLogs.empty() && gates) gates->InitBetLogWhenEnterRoom(session.BetLogs, nullptr);
            } else if (effects) {
                effects->StartMoveCard(session);
            }
            break;
        // A repeated result leaves the switch at once, but the texts and countdown above have
        // already been refreshed from it.
        case EPhrase::Result:
            // A result pushed again for its round has been shown: its prizes fly once.
            if (!FirstResultOf(room.SessionId)) break;
            if (auto* dealer = DealerController.Get()) dealer->OnInvite();
            RemoveAllReady();
            StopDealerChat();
            if (joined) {
                if (effects) effects->UpdateCardMove(session);
                if (gates) gates->DisableAndEnableAllButton(false);
                if (!session.BetLogs.empty() && gates) gates->InitBetLogWhenEnterRoom(session.BetLogs, nullptr);
            } else if (effects) {
                effects->ShowWin(session.Result);
            }
            // A panel that is already open is refreshed even when auto show is off.
            if (auto* road = History.Get(); road && (road->IsAutoShow() || road->GetGameObject()->ActiveSelf()))
                RunInRound(IEShowHistory());
            // Kept for the road's title, so a panel opened in the next betting phase still names
            // the last round that had a result. It is 0 until the first one.
            _currentSession = room.SessionId;
            if (gates) gates->SaveBetLog(session.BetLogs);
            Banner("me18");
            if (auto* flights = chipMoveManager.Get()) flights->StartMovePrize(room);
            SetShown(TimeCount, false);
            ShowMoveChipPrize();
            break;
        case EPhrase::None: break;
    }
    _isNewPlayerEnterRoom = false;
}

// Takes one second off each time _tick runs out. A timeout of 10 is followed by "09" a second
// later; once the count is below zero the text stays at "00". The next room update sets both the
// count and the tick again, so drift does not build up across updates.
void BaccaratManager::Update() {
    _tick -= static_cast<float>(GetEngine().DeltaTime());
    if (_tick > 0) return;
    _tick = 1;
    --_timeCountSession;
    if (_timeCountSession >= 0)
        if (auto* t = TxtCurrentTime.Get()) t->SetText(TwoDigits(_timeCountSession));
}

const std::string& BaccaratManager::CountdownText() const {
    // The function returns a reference, so the empty fallback must outlive the call; hence the
    // static.
    static const std::string none;
    return TxtCurrentTime.Get() ? TxtCurrentTime->GetText() : none;
}

// Builds up to three lines: one needs a fifth chip, the other two need only the first. With a
// lowest entry of 100 they name 100 and 10 * 100 = 1000. An empty chip list gives no lines.
std::vector<std::string> BaccaratManager::DealerLines(const std::vector<int64_t>& chips,
                                                      const std::string& currency) const {
    std::vector<std::string> lines;
    // A line whose chip the room does not have is left out.
    if (chips.size() > 4)
        lines.push_back(Phrase("ca148") + " " + Utils::NumberGroup(chips[4]) + " " + currency + " " + Phrase("ca155"));
    if (!chips.empty()) {
        lines.push_back(Phrase("ca150") + " " + Utils::NumberGroup(chips[0]) + " " + currency + " " + Phrase("ca151"));
        lines.push_back(Phrase("ca148") + " " + Utils::NumberGroup(10 * chips[0]) + " " + currency + " " + Phrase("ca156"));
    }
    return lines;
}

// ---- cards ----

void BaccaratManager::UpDateCard(const BaccaratHand& hand) {
    if (!_myPlayer) return;
    // A hand's third card names no round: it belongs to the round being dealt when it comes, and
    // is drawn once there. One before the round was dealt, after its result or in the next round
    // changes nothing (the result's snapshot holds every card).
    const int32_t dealing = static_cast<int32_t>(EPhrase::Dealing);
    if (!InRoundPhases(dealing, dealing)) return;
    // The side is part of the key, so the Player's and the Banker's third cards are recorded apart
    // and both can be drawn in one round. The phase test comes first so that a card it turns away
    // is not recorded as drawn.
    if (!FirstInRound(CombineKeys(BonusCardRecord, hand.IsPlayerHand ? 1 : 2))) return;
    if (auto* effects = effectManager.Get()) effects->StartMoveBonuscard(hand);
}

// ---- leaving ----

void BaccaratManager::ResetWhenExitRoom() {
    if (auto* gates = betGates.Get()) {
        gates->ResetNewGame();
        gates->DisableAndEnableAllButton(true);
        gates->DeteleSaveBetLog();
    }
    if (auto* effects = effectManager.Get()) effects->ClearCard();
    if (auto* road = History.Get()) {
        // Needed because filling the road with an empty history changes nothing, so the old room's
        // road would otherwise still show in a new room without results.
        road->ClearInformation();
        road->GetGameObject()->SetActive(false);
    }
    ResetSeatsAndPanels();
}

// Keeps the gates' saved bets and the road's content. The road is hidden directly, not through
// Close, so it stays at its resting position.
void BaccaratManager::ResetNewSession() {
    if (auto* gates = betGates.Get()) gates->ResetNewGame();
    if (auto* road = History.Get()) road->GetGameObject()->SetActive(false);
    if (auto* effects = effectManager.Get()) effects->ClearCard();
    for (const auto& seat : lsPlayers)
        if (auto* s = seat.Get()) s->HideEffect();
}

// ---- the road ----

void BaccaratManager::ShowHistory() {
    BaccaratHub* hub = Hub();
    if (!hub) return;
    Platform::Handle<BaccaratManager> self(this);
    // The reply may come after the table is gone, so the callback looks the handle up again before
    // using it.
    hub->GetGameHistory(_roomId, [self](const std::vector<BaccaratSessionResult>& history) {
        if (auto* table = self.Get()) table->GetHistorySuccess(history);
    });
}

void BaccaratManager::GetHistorySuccess(const std::vector<BaccaratSessionResult>& history) {
    BaccaratHistory* road = History.Get();
    if (!road) return;
    // Show comes first and does not depend on the list, so the panel opens even when the history
    // is empty.
    road->Show();
    road->Init(history, _currentSession);
}

Platform::Routine BaccaratManager::IEShowHistory() {
    // Opens the road 4 seconds after the result update that started this routine.
    co_await Platform::WaitForSeconds(HistoryDelay);
    ShowHistory();
}

std::string BaccaratManager::Describe() const {
    // Indexed by the phase's number, so the names must follow the enum's order from 0 to 3; a
    // value outside that range is printed as a number.
    static const char* const phases[] = {"None", "Betting", "Dealing", "Result"};
    const int32_t phase = static_cast<int32_t>(CurrentPharse);
    std::string text = "Baccarat table";
    if (!_myPlayer) return text + " room picker";
    text += " room " + std::to_string(_roomId) + " value " + Utils::NumberGroup(_value) + " phase " +
            (phase >= 0 && phase <= 3 ? phases[phase] : std::to_string(phase)) + " chip " + Utils::NumberGroup(CurrentBetValue_);
    return text;
}
