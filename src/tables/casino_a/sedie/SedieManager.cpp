/*
 * Runs the Sedie table from the room states it is given. PlayRoom copies the room's values, then
 * acts on the session's phase, telling the gates, bowl, countdown, dealer and chip flights what to
 * show. The flag _isNewPlayerEnterRoom separates a player who has just arrived, who needs the
 * round's bets and bowl put in place at once, from one who has watched it unfold. Each helper
 * object is optional and is checked before use. ResetWhenExitRoom undoes the table when the player
 * leaves.
 */
#include "tables/casino_a/sedie/SedieManager.h"

#include "core/MoneyType.h"
#include "core/Utils.h"
#include "tables/casino_a/CasinoTableManager.inc"

template class CasinoTableManager<SedieGates>;

using CasinoTableText::Phrase;
using Sedie::EPhrase;

void SedieManager::SetTypeTable(int32_t moneyType) {
    if (auto* look = tableType.Get()) look->SetTypeTable(moneyType);
}

// Builds up to three lines, from the fifth chip and the first. Five chips give all three, one to
// four give the last two, and none gives an empty list. With a first chip of 1000 the closing line
// names 20 times that, 20000.
std::vector<std::string> SedieManager::DealerLines(const std::vector<int64_t>& chips, const std::string& currency) const {
    std::vector<std::string> lines;
    // A line whose chip the room does not have is left out.
    if (chips.size() > 4)
        lines.push_back(Phrase("ca148") + " " + Utils::NumberGroup(chips[4]) + " " + currency + " " + Phrase("ca149"));
    if (!chips.empty()) {
        lines.push_back(Phrase("ca150") + " " + Utils::NumberGroup(chips[0]) + " " + currency + " " + Phrase("ca151"));
        lines.push_back(Phrase("ca148") + " " + Utils::NumberGroup(20 * chips[0]) + " " + currency + " " + Phrase("ca151") +
                        " " + Phrase("ca152"));
    }
    return lines;
}

// ---- the phase machine ----

void SedieManager::CloseGates(const SedieRoom& room, bool joined) {
    SedieBetGateManager* gates = betGates.Get();
    if (gates) gates->DisableAndEnableAllButton(false);
    // Only a newcomer goes on: the bowl is set open without its animation and the bets already
    // made are laid on the gates.
    if (!joined) return;
    const SedieSession& session = *room.Session;
    if (auto* effects = effectManager.Get()) effects->ForceOpenBowl(session.Result);
    if (gates) gates->DisableAndEnableAllButton(false);
    if (gates && !session.BetLogs.empty()) gates->InitBetLogWhenEnterRoom(session.BetLogs, nullptr);
}

void SedieManager::PlayRoom(const SedieRoom& room) {
    // Session is dereferenced without a check, so the caller must pass a room that has one.
    const SedieSession& session = *room.Session;
    _moneyType = static_cast<int32_t>(room.Currency);
    ShowRoomTexts(room);
    CurrentPharse = session.Phrase;
    UpdateBalance(room.Players);
    _roomId = room.Id;
    // Copied because the member is cleared at the end, while the phase code below still needs to
    // know.
    const bool joined = _isNewPlayerEnterRoom;
    if (!joined) AskHistory(room.Id);
    SedieBetGateManager* gates = betGates.Get();
    SedieEffectManager* effects = effectManager.Get();
    TimerCasino* countdown = timer.Get();
    auto invite = [&] {
        if (auto* dealer = DealerController.Get()) dealer->OnInvite();
    };
    // The bowl is opening or open: no ready marks, no dealer chat, no shaking, no countdown.
    auto endBetting = [&] {
        // Shared by OpenPlate and Result. Result runs it again because a player can join straight
        // into that phase, with no OpenPlate seen before it.
        RemoveAllReady();
        StopDealerChat();
        if (effects) effects->HideShake();
        if (countdown) countdown->Hide();
        invite();
    };
    switch (session.Phrase) {
        case EPhrase::Shaking:
            StopDealerChat();
            RemoveAllReady();
            if (countdown) countdown->Hide();
            // Puts the bowl back to 0 and darkens last round's highlights before the shaking
            // starts.
            ResetNewSession();
            if (effects) effects->ShowShake();
            Banner("ca108");
            if (gates) gates->DisableAndEnableAllButton(false);
            break;
        case EPhrase::Betting:
            StartDealerChat(room.SessionId);
            if (effects) effects->HideShake();
            if (countdown) countdown->Show(session.Timeout);
            invite();
            // Repeated from Shaking for a player who joins during betting. It must stay ahead of
            // InitBetLogWhenEnterRoom, since it resets the gates on which those bets are laid.
            ResetNewSession();
            if (gates) gates->DisableAndEnableAllButton(true);
            if (joined && !session.BetLogs.empty() && gates) gates->InitBetLogWhenEnterRoom(session.BetLogs, &room.Players);
            Banner("ca147");
            break;
        case EPhrase::OpenPlate:
            // Hides the shaking and shows the result plate before StartOpenBowl lifts the bowl off
            // it.
            endBetting();
            Banner("ca107");
            CloseGates(room, joined);
            if (effects) effects->StartOpenBowl(session.Result);
            break;
        case EPhrase::Result:
            // A result pushed again for its round has been shown: its prizes fly once.
            if (!FirstResultOf(room.SessionId)) break;
            endBetting();
            CloseGates(room, joined);
            if (effects) effects->ShowWinEffect(session.Result);
            if (gates) gates->SaveBetLog(session.BetLogs);
            Banner("me18");
            if (auto* flights = chipMoveManager.Get()) flights->StartMovePrize(room);
            ShowMoveChipPrize();
            break;
        case EPhrase::None: break;
    }
    // Reached from every phase, also when a repeated Result breaks out early, so the newcomer's
    // treatment applies to one push only.
    _isNewPlayerEnterRoom = false;
}

void SedieManager::ResetNewSession() {
    if (auto* gates = betGates.Get()) gates->ResetNewGame();
    if (auto* effects = effectManager.Get()) effects->ResetWhenNewGame();
    for (const auto& seat : lsPlayers)
        if (auto* s = seat.Get()) s->HideEffect();
}

void SedieManager::ResetWhenExitRoom() {
    ResetNewSession();
    ResetGatesOnExit();
    // Goes further than the reset above: it also stops a bowl that is still opening.
    if (auto* effects = effectManager.Get()) effects->ResetWhenClose();
    if (auto* road = History.Get()) road->ClearInformation();
    ResetSeatsAndPanels();
}

// ---- the road ----

void SedieManager::AskHistory(int64_t roomId) {
    SedieHub* hub = Hub();
    if (!hub) return;
    // The reply may arrive after the table is gone. The callback holds a handle instead of `this`,
    // gets null from it in that case and drops the reply.
    Platform::Handle<SedieManager> self(this);
    hub->GetGameHistory(roomId, [self](const std::vector<int32_t>& history) {
        if (auto* table = self.Get()) table->GetHistorySuccess(history);
    });
}

void SedieManager::GetHistorySuccess(const std::vector<int32_t>& history) {
    // An empty reply changes nothing, as Init returns at once.
    if (auto* road = History.Get()) road->Init(history);
}

std::string SedieManager::Describe() const {
    static const char* const phases[] = {"None", "Shaking", "Betting", "OpenPlate", "Result"};
    const int32_t phase = static_cast<int32_t>(CurrentPharse);
    std::string text = "Sedie table";
    // Until _myPlayer is set the table counts as being in the room picker, and no room values are
    // printed.
    if (!_myPlayer) return text + " room picker";
    return text + " room " + std::to_string(_roomId) + " value " + Utils::NumberGroup(_value) + " phase " +
           (phase >= 0 && phase <= 4 ? phases[phase] : std::to_string(phase)) + " chip " +
           Utils::NumberGroup(CurrentBetValue_);
}
