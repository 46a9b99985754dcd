/*
 * Carries a normal spin from its start to the end of the win show. StartSpin clears the last
 * round, sets the reels turning and then draws a trial result or sends the request; the result
 * enters through GetDataSpin. ShowPrizeValues has to run before ShowWinPrize, because it sets the
 * jackpot and big-win flags that the presentation reads. The presentation is a routine whose
 * handle is kept, so a new spin, a new result or EnableSpin can cut it short; otherwise it ends by
 * handing on to the view, except during server auto spin.
 */
#include "slots/themes_a/dizuzad/NormalGameManager.h"

#include "core/Utils.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/SlotThemeViewParts.h"
#include "slots/engine/DizuzadHub.h"
#include "slots/themes_a/dizuzad/EffectManager.h"
#include "slots/themes_a/dizuzad/OLPDrawLine.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/themes_a/dizuzad/TopHeaderManager.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/DizuzadTrialManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/SpinManager.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::Managers {

void NormalGameManager::StartSpin() {
    DizuzadManager* root = DizuzadManager::Current();
    View::ViewManager* view = root ? root->ViewMain.Get() : nullptr;
    View::ViewContainer* container = root ? root->Container.Get() : nullptr;
    MenuManager* menu = view ? view->Menu.Get() : nullptr;
    SpinManager* reels = view ? view->Reels.Get() : nullptr;
    // All partners are checked before anything is changed, so a spin that cannot start leaves the
    // last round as it was.
    if (!root || !root->GamePlayer || !view || !container || !menu || !reels) return;
    if (auto* id = container->TxtMaphien.Get()) id->SetText("#");
    _isJackpot = false;
    _isBigwin = false;
    view->IsStop = false;
    view->IsOnSpinDone = true;
    _numLine = menu->LineNumber;
    _roomId = menu->GetRoomId();
    view->ResetAtNewSpin();
    // The old result is blanked before the new request, so a spin that gets no answer cannot
    // present the previous prize.
    ResetSpinData();
    StopShowLineWin();
    container->DisablePlayButtons();
    if (EffectManager* effects = EffectManager::Instance.Get()) {
        effects->Hide_Bigwin();
        effects->Hide_Jackpot();
        effects->Hide_Accumulate();
    }
    SoundManager::Play(Sound::Sound_Play_StartSpin);
    // The reels turn before a result is asked for, so even a trial result, drawn right below,
    // finds them already started.
    reels->OnclickStartSpin();
    if (!MenuManager::IsPlayReal) {
        if (DizuzadTrialManager* trial = DizuzadTrialManager::Instance.Get()) trial->RandomResult();
        return;
    }
    SlotThemeViewParts::SendSpin(*this, root->Hub.Get(), _roomId, root->GamePlayer->CurrencyID, _numLine, root->MerchantId,
                                 view->FreeTickets);
}

// The record is blanked but kept: ShowPrizeValues then sees a prize of 0 and treats it as a loss,
// while _linesMissing makes the presentation skip its line show and waits. Before the first result
// there is nothing to blank.
void NormalGameManager::ResetSpinData() {
    if (!_spinData) return;
    _linesMissing = true;
    _spinData->PrizeLines.clear();
    _spinData->PayLinePrizeValue = 0;
    _spinData->SpinID = 0;
}

bool NormalGameManager::HasJackpot(const Model::SpinData& spin) {
    for (const auto& line : spin.PrizeLines)
        if (line.PrizeID == Model::SpinData::JackpotPrize) return true;
    return false;
}

bool NormalGameManager::IsBigWin(const Model::SpinData& spin, bool freeSpinPlaying) {
    // These tests also keep the division below from dividing by zero.
    if (spin.TotalBetValue <= 0 || spin.TotalLines <= 0 || freeSpinPlaying) return false;
    // A total of 2,500 on 25 lines is 100 per line, so a prize of 10,000 or more counts as big.
    return spin.PayLinePrizeValue >= 100 * (spin.TotalBetValue / spin.TotalLines);
}

void NormalGameManager::ShowPrizeValues() {
    if (!_spinData) return;
    DizuzadManager* root = DizuzadManager::Current();
    View::ViewManager* view = root ? root->ViewMain.Get() : nullptr;
    if (!view) return;
    const int64_t v = _spinData->PayLinePrizeValue;
    if (v <= 0) {
        view->SetWinValue(v);
        SoundManager::Play(Sound::Sound_Play_Lose);
    } else {
        // Both flags are stored because IEShowWinPrize and ShowEffectAfterSpinDone read them
        // later.
        _isJackpot = HasJackpot(*_spinData);
        const ISubGame* free = root->FreeSpinGame.Get();
        _isBigwin = IsBigWin(*_spinData, free && free->IsPlaying());
        // A prize with a celebration is written at once; an ordinary one goes to the flying coins,
        // and its text is cleared after 3 s.
        if (_isBigwin || _isJackpot) {
            view->SetWinValue(v);
        } else {
            if (EffectManager* effects = EffectManager::Instance.Get()) effects->StartCoroutine(effects->Show_Flycoin(v));
            StartCoroutine(ResetPrizeText());
        }
    }
    TopHeaderManager* header = view->Header.Get();
    MenuManager* menu = view->Menu.Get();
    if (MenuManager::IsPlayReal) {
        if (header) header->ShowUpdateAccountInfo(root->AccountInfo);
    } else if (menu) {
        // The trial stake is taken together with the prize, not at the start of the spin: 100,000
        // with a win of 500 becomes 100,000 + 500 - 2,500 = 98,000.
        menu->BalanceInTrial = menu->BalanceInTrial + v - TrialSpinCost;
        if (header) header->SetBalance(menu->BalanceInTrial);
    }
}

// The view is looked up only after the wait, since the screen may have changed meanwhile. No
// member of this object is used after it, so no handle to itself is needed.
Platform::Routine NormalGameManager::ResetPrizeText() {
    co_await Platform::WaitForSeconds(3);
    View::ViewManager* view = DizuzadManager::CurrentView();
    View::ViewContainer* c = view ? view->Container.Get() : nullptr;
    if (TextNumberHelper* prize = c ? c->TxtPrizeValue.Get() : nullptr) {
        prize->GetTransform()->SetLocalPosition({4, 84, 0});
        prize->SetToNull();
    }
}

void NormalGameManager::ShowWinPrize() {
    // Set before the routine starts because the routine clears it; set afterwards, it would stay
    // true if the routine had already run through.
    _presenting = true;
    _curIeShowWinPrize = StartCoroutine(IEShowWinPrize());
}

Platform::Routine NormalGameManager::IEShowWinPrize() {
    // The object may be destroyed during any wait, so this handle is tested after each one before
    // members are used again.
    Platform::Handle<NormalGameManager> self(this);
    auto lines = [](int id, bool shown) {
        if (OLPDrawLine* draw = OLPDrawLine::Instance.Get()) shown ? draw->ShowLine(id) : draw->HideLine(id);
    };
    if (_spinData && !_linesMissing && !_spinData->PrizeLines.empty()) {
        // Copied: a new result may replace the data while the presentation waits.
        const std::vector<Model::SpinData::PrizeLine> prizeLines = _spinData->PrizeLines;
        co_await Platform::WaitForSeconds(0.5);
        if (!self) co_return;
        for (const auto& line : prizeLines) lines(line.LineID, true);
        co_await Platform::WaitForSeconds(2);
        if (!self) co_return;
        for (const auto& line : prizeLines) lines(line.LineID, false);
        // Called between the two line shows, so the celebrations start once the common display of
        // the lines is hidden.
        ShowEffectAfterSpinDone();
        const View::ViewManager* view = DizuzadManager::CurrentView();
        const bool celebrated = _isBigwin || _isJackpot;
        if (view && view->IsQuickSpin) {
            const double wait = celebrated ? 5 : 2;
            co_await Platform::WaitForSeconds(wait);
            if (!self) co_return;
        } else {
            if (celebrated) {
                co_await Platform::WaitForSeconds(6);
                if (!self) co_return;
            }
            for (const auto& line : prizeLines) {
                lines(line.LineID, true);
                std::vector<Platform::GameObject*> frames;
                for (int32_t p : line.Items) {
                    // Cells count from 1 and frames from 0, so cell 7 lights frame 6. A cell out
                    // of range falls back to index 0, and the size test that follows covers an
                    // empty frame list.
                    const size_t at = p >= 1 && p <= static_cast<int32_t>(ObjWinSlots.size()) ? static_cast<size_t>(p - 1) : 0;
                    if (at < ObjWinSlots.size())
                        if (Platform::GameObject* frame = ObjWinSlots[at].Get()) {
                            frame->SetActive(true);
                            frames.push_back(frame);
                        }
                }
                co_await Platform::WaitForSeconds(1);
                if (!self) co_return;
                for (Platform::GameObject* frame : frames) frame->SetActive(false);
                lines(line.LineID, false);
            }
        }
    } else if (_spinData && !_linesMissing) {
        // A spin without winning lines still shows its (lack of) prize for the usual time.
        const View::ViewManager* view = DizuzadManager::CurrentView();
        const double wait = view && view->IsQuickSpin ? 4.5 : 2.5;
        co_await Platform::WaitForSeconds(wait);
        if (!self) co_return;
    }
    _presenting = false;
    _curIeShowWinPrize = {};  // what follows may start the next spin, which must not stop this routine
    View::ViewManager* view = DizuzadManager::CurrentView();
    if (!view) co_return;
    // With server auto spin the routine ends here after 2 s and does not call OnShowWinDone.
    if (view->IsAutoServer && IsAutoSpin) {
        co_await Platform::WaitForSeconds(2);
        co_return;
    }
    view->OnShowWinDone();
}

void NormalGameManager::ShowEffectAfterSpinDone() {
    if (!_spinData) return;
    const int64_t v = _spinData->PayLinePrizeValue;
    EffectManager* effects = EffectManager::Instance.Get();
    // A jackpot outranks a big win: when both flags are set, only the jackpot effect plays.
    if (effects && _isBigwin && !_isJackpot) effects->StartCoroutine(effects->Show_Bigwin(v));
    if (effects && _isJackpot) effects->StartCoroutine(effects->Show_Jackpot(v));
    DizuzadManager* root = DizuzadManager::Current();
    if (!root || !root->GamePlayer) return;
    // FreeSpins holds the count seen last time, so only a rise is announced: 0 to 5 shows the
    // effect, 5 to 4 does not. The count is also taken over when server auto spin suppresses the
    // effect, so the same rise is not announced later.
    if (effects && FreeSpins < root->GamePlayer->SlotInfo.FreeSpins && !root->GamePlayer->IsAutoSpinServer)
        effects->StartCoroutine(effects->Show_Freespin());
    FreeSpins = root->GamePlayer->SlotInfo.FreeSpins;
}

// A cancelled routine never reaches its own hiding steps, so the frames and lines it may have left
// on are cleared here. May be called with nothing running.
void NormalGameManager::StopShowLineWin() {
    if (_curIeShowWinPrize) StopCoroutine(_curIeShowWinPrize);
    _curIeShowWinPrize = {};
    _presenting = false;
    for (auto& frame : ObjWinSlots)
        if (Platform::GameObject* f = frame.Get()) f->SetActive(false);
    if (OLPDrawLine* draw = OLPDrawLine::Instance.Get()) draw->HideAllLine();
}

// Adds to what is already drawn and clears only at count 1, so it relies on the count climbing
// step by step from 1.
void NormalGameManager::ShowLineSelected(int count) {
    OLPDrawLine* draw = OLPDrawLine::Instance.Get();
    if (!draw) return;
    if (count == 1) draw->HideAllLine();
    for (int id = 1; id <= count; ++id) draw->ShowLine(id);
}

void NormalGameManager::StartGame() {
    if (Platform::GameObject* o = NormalGameContainer.Get()) o->SetActive(true);
}

void NormalGameManager::StopGame() {
    if (Platform::GameObject* o = NormalGameContainer.Get()) o->SetActive(false);
}

// The ticket is taken off on the reply, not on sending, so a refused spin costs none: 3 becomes 2
// only once accepted.
void NormalGameManager::OnTicketSpin(bool accepted) {
    View::ViewManager* view = DizuzadManager::CurrentView();
    if (!accepted || !view) return;
    view->FreeTickets -= 1;
    view->ShowTicketBadge(view->FreeTickets, " free");
}

}  // namespace Dizuzad::Managers
