/*
 * Runs a slot theme's sub-games and keeps track of which joins and spins still wait for the
 * server. One sub-game is current at a time, and each remembers the one to go back to, which forms
 * the chain that switching and resuming follow. For spins, a ticket tells whether a result comes
 * too late, and a count of unanswered spins tells whether it belongs to an earlier one. The hub
 * reports each ask, refusal and result here, and a join or a lost connection clears the count.
 */
#include "slots/engine/SlotManagerBase.h"

#include <utility>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/EventSystem.h"

void SlotManagerBase::Init() {
    if (auto gm = GameManager::Instance()) gm->IsInLobby = false;
    EventSys = GetEngine().FindService<Platform::EventSystem>();
    // The hook may be unset, so it is tested before it is called; without it the id is 0.
    MerchantId = LobbyNeighbours::MultiSlotScreenExists && LobbyNeighbours::MultiSlotScreenExists() ? 999 : 0;
}

double SlotManagerBase::SpinSeconds(SlotGame game) {
    // A loaded config decides for every theme; the fixed seconds below serve only until there is
    // one.
    if (const ::GameConfig* config = GameManager::GameConfig()) return config->SpinTimeout;
    return game == SlotGame::DANCING || game == SlotGame::DIZUZAD ? 30 : 10;
}

void SlotManagerBase::ShowLoading() {
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
}

void SlotManagerBase::HideLoading() {
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

void SlotManagerBase::JoinAsked(bool spinner) {
    // Taken before the join is awaited, so that KeepNewerBalances can tell a balance applied after
    // the ask from an older one.
    joinMark_ = RequestGate::Issue();
    join_.Begin(++joins_);
    joinSpinner_ = spinner;
    if (spinner) ShowLoading();
    join_.Wait(*this, "join", {.seconds = JoinSeconds, .wayOn = [this] {
        // With the flag cleared, a join that still comes later does not hide an overlay it no
        // longer owns.
        joinSpinner_ = false;  // the reconnect panel takes the loading overlay down
        if (auto gm = GameManager::Instance()) gm->OnGameClosed();
    }});
}

// The join's reply may hold an older balance than one applied while it was on its way. If 500 was
// applied after the ask and the reply says 300, the record is changed to 500 before it is shown. A
// different account, or no change since the mark, leaves the record as it came.
void SlotManagerBase::KeepNewerBalances(AccountModel& account) const {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo || gm->AccountInfo->AccountID != account.AccountID || !gm->Balances.ChangedAfter(joinMark_)) return;
    Platform::Log::Debug("slot join: a balance was applied since it was asked; that one is shown");
    account.GoldBalance = gm->AccountInfo->GoldBalance;
    account.CoinBalance = gm->AccountInfo->CoinBalance;
}

void SlotManagerBase::Joined() {
    join_.End();
    // Hides the overlay only if this join put it up, and only once.
    if (std::exchange(joinSpinner_, false)) HideLoading();
    // The join is the server's state after every spin before it: none of those is waited on now.
    unanswered_ = 0;
}

void SlotManagerBase::SetNormalSpinGame(ISubGame* subGame) {
    NormalSpinGame = subGame;
    PlayNormalSpin();
}

// Returns null after logging, so each caller has to test the result.
ISubGame* SlotManagerBase::Current(const char* operation) const {
    ISubGame* current = CurSubGame.Get();
    if (!current) Platform::Log::Error(std::string("slot: ") + operation + " without a current sub-game");
    return current;
}

void SlotManagerBase::SwitchTo(const SlotRef<ISubGame>& target, const char* name) {
    ISubGame* next = target.Get();
    if (!next) {
        Platform::Log::Error(std::string("slot: no ") + name + " view is registered");
        return;
    }
    ISubGame* current = Current(name);
    if (!current) return;
    // PauseCurGame acts on CurSubGame, so it must run before that is moved to the next one.
    PauseCurGame();
    // The way back is set before PlayStart, so a sub-game that ends at once can already return.
    next->SetLastGame(current);
    CurSubGame = next;
    next->PlayStart();
}

void SlotManagerBase::PlayNormalSpin() {
    // A running sub-game is reset here, not paused: going to the normal spin gives it up.
    if (ISubGame* current = CurSubGame.Get(); current && current->IsPlaying()) current->PlayReset();
    CurSubGame = NormalSpinGame;
    if (ISubGame* normal = NormalSpinGame.Get()) {
        // The normal game is its own way back, so resuming from it lands on it again and the chain
        // has an end.
        normal->SetLastGame(normal);
        normal->PlayStart();
    }
}

void SlotManagerBase::ResumeLastGame() {
    ISubGame* current = Current("resume");
    if (!current) return;
    if (current->IsPlaying()) current->PlayReset();
    ISubGame* last = current->GetLastGame();
    // Set even when there is no way back; CurSubGame is then empty, and later operations find no
    // current sub-game.
    CurSubGame = last;
    if (!last) {
        Platform::Log::Error("slot: the ended sub-game has no way back");
        return;
    }
    last->PlayResume();
}

void SlotManagerBase::ResumeLastGame(ISubGame* thisGame) {
    ISubGame* current = Current("resume");
    if (!current || !thisGame) return;
    if (thisGame != current) {
        // A sub-game that ends while another is on top of it is taken out of the chain. With
        // normal, free spin and bonus stacked in that order, the end of the free spin makes the
        // bonus return to normal.
        current->SetLastGame(thisGame->GetLastGame());
        return;
    }
    ResumeLastGame();
}

void SlotManagerBase::PlayCurGameOnce() {
    if (ISubGame* current = CurSubGame.Get()) current->PlayOne();
}

void SlotManagerBase::PlayCurGameFast() {
    if (ISubGame* current = Current("fast play")) current->PlayFast();
}

void SlotManagerBase::CurGameLostConnect() {
    if (ISubGame* current = Current("lost connection")) current->PlayLostConnect();
}

void SlotManagerBase::PauseCurGame() {
    if (ISubGame* current = Current("pause"); current && current->IsPlaying()) current->PlayPause();
}

void SlotManagerBase::SpinAsked() {
    spinTicket_ = spin_.Send();
    spinAwaited_ = true;
    ++unanswered_;
}

// The ticket is closed but spinAwaited_ stays true, which is how TakeLateResult later knows the
// result as late. givenUp_ holds the number of the last ticket given up, so a second call for the
// same spin does not lower the count again.
void SlotManagerBase::SpinGivenUp() {
    spin_.Close();
    // A result that never comes must not make the next spin's result look like an earlier one's.
    if (std::exchange(givenUp_, spinTicket_.number) != spinTicket_.number && unanswered_ > 0) --unanswered_;
}

// A refusal is the spin's whole answer. Left in the count, it would make the next spin's result
// pass for an earlier one.
void SlotManagerBase::SpinWithoutResult() {
    if (unanswered_ > 0) --unanswered_;
}

bool SlotManagerBase::TakeEarlierResult() {
    // Results come in the order of their spins. With two unanswered, the first result is the older
    // spin's and the count drops to 1; the next one returns false here and is left to
    // TakeLateResult. This test must therefore run first, as that method lowers the count too.
    if (unanswered_ <= 1) return false;
    --unanswered_;
    Platform::Log::Debug("slot: the result of an earlier spin came while a later one is awaited");
    return true;
}

void SlotManagerBase::SpinTimedOut() {
    ShowMessage(VerrinLocalization::GetTranslationText("me12"), 3);
    SpinGivenUp();  // its result, should it still come, is late
}

// Unlike SpinGivenUp this also clears spinAwaited_, so a result that still arrives is not treated
// as late.
void SlotManagerBase::SpinEnded() {
    spin_.Close();
    spinAwaited_ = false;
    unanswered_ = 0;
}

bool SlotManagerBase::TakeLateResult() {
    if (unanswered_ > 0) --unanswered_;
    // Results without a spin asked (the server's own auto spins) are never late.
    if (!std::exchange(spinAwaited_, false)) return false;
    // The ticket is superseded once SpinGivenUp has closed the gate; a result in time finds it
    // still open.
    return RequestGate::Arrived(&spin_, spinTicket_) == RequestGate::Fate::Superseded;
}

void SlotManagerBase::TellLateWin(int64_t prize) {
    if (prize <= 0) return;
    ShowMessage(VerrinLocalization::GetTranslationText("sl77") + " " + Utils::NumberGroup(prize), 4);
}

void SlotManagerBase::ShowMessage(const std::string& message, float time) {
    // Without a message shower the text is dropped silently.
    if (IShowMessage* shower = CurShowMessage.Get()) shower->ShowMessage(message, time);
}

void SlotManagerBase::HideMessage() {
    if (IShowMessage* shower = CurShowMessage.Get()) shower->HideMessage();
}

void SlotManagerBase::ClearMessage() {
    if (IShowMessage* shower = CurShowMessage.Get()) shower->ClearMessage();
}

std::string SlotManagerBase::MapMessageErrorCode(ESlotErrorCode code) {
    switch (code) {
        case ESlotErrorCode::SlotConnectionFromOtherDevice: return VerrinLocalization::GetTranslationText("sl66");
        case ESlotErrorCode::SlotSpinTooFast: return VerrinLocalization::GetTranslationText("sl69");
        case ESlotErrorCode::SlotItemBonusOpened: return "Item is opened!";
        case ESlotErrorCode::SlotHaveNotBonus: return "Bonus is stoped!";
        case ESlotErrorCode::SlotRoomUnvarible: return VerrinLocalization::GetTranslationText("me-20002");
        case ESlotErrorCode::SlotPlayerNotExisted: return VerrinLocalization::GetTranslationText("me-20000");
        case ESlotErrorCode::SlotNotEnoughBalance: return VerrinLocalization::GetTranslationText("sl67");
    }
    // Codes are cast from the server's numbers, so a value may match no case and gets this general
    // text.
    return VerrinLocalization::GetTranslationText("me-999002");
}

std::string SlotManagerBase::Describe() const {
    std::string d = "merchant=" + std::to_string(MerchantId);
    if (!CurSubGame.Get()) return d + " no sub-game";
    const ISubGame* current = CurSubGame.Get();
    // The first match names the sub-game, giving for example "merchant=0 sub-game=free spin
    // playing".
    const char* name = NormalSpinGame.Is(current) ? "normal"
                       : FreeSpinGame.Is(current) ? "free spin"
                       : AutoSpinGame.Is(current) ? "auto spin"
                       : BonusGame.Is(current)    ? "bonus"
                       : X2Game.Is(current)       ? "X2"
                       : CrazyGame.Is(current)    ? "crazy"
                                                  : "other";
    return d + " sub-game=" + name + (current->IsPlaying() ? " playing" : "");
}
