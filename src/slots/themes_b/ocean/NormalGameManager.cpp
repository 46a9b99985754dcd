/*
 * Carries one spin from the button press to the shown prize. StartSpin clears the last round, sets
 * the reels turning and asks the hub or the trial manager for a result; GetData stores that
 * result, and the display methods return early while there is none. The winning lines play in a
 * coroutine held in showWin_, which StopShowLineWin can cut and which tells the view manager when
 * it ends by itself. The view's IsSpinDone is the gate between rounds: StartSpin needs it set and
 * lowers it.
 */
#include "slots/themes_b/ocean/NormalGameManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "slots/themes_b/SlotCurrency.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/ocean/DrawLine.h"
#include "slots/themes_b/ocean/EffectManager.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/OceanTrialManager.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/SpinManager.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::Managers {

using View::ViewContainer;

void NormalGameManager::Awake() {
    // The display decides through frames whether the cells light up with the line; HideLine puts
    // them out either way.
    display_.ShowLine = [this](const SlotModel::LineListPrizeInfo& line, bool frames) {
        if (Utils::DrawLine* lines = Lines.Get()) lines->ShowLine(line.LineID);
        if (frames) ShowWinFrames(line, true);
    };
    display_.HideLine = [this](const SlotModel::LineListPrizeInfo& line) {
        if (Utils::DrawLine* lines = Lines.Get()) lines->HideLine(line.LineID);
        ShowWinFrames(line, false);
    };
    display_.HideAllLines = [this] {
        if (Utils::DrawLine* lines = Lines.Get()) lines->HideAllLine();
    };
    display_.AfterLastLine = 1;
}

void NormalGameManager::Start() {
    if (ViewContainer* c = Container.Get()) ::Utils::ClickListener(c->BtnStartSpin.Get(), [this] { StartSpin(); });
}

void NormalGameManager::StartGame() { ViewContainer::Show(NormalGameContainer, true); }

void NormalGameManager::EnableSpin() {
    if (ViewContainer* c = Container.Get()) c->EnablePlayButtons();
    StopShowLineWin();
}

void NormalGameManager::StartSpin() {
    OceanManager* root = OceanManager::Instance().Get();
    View::ViewManager* view = Manager.Get();
    // Drops a press until the player's record is there and the last spin is done, so two rounds
    // cannot overlap.
    if (!root || !view || !view->HasPlayer || !view->IsSpinDone) return;
    view->CountJackpot = 0;
    view->IsSpinDone = false;
    // The old result goes before a new one is asked for, so a display call in between finds
    // nothing to show.
    _spinData.reset();
    view->ResetAtNewSpin();
    if (EffectManager* effects = Effects.Get()) effects->HideBanners();
    DisableWinSlot();
    if (ViewContainer* c = Container.Get()) {
        c->DisablePlayButtons();
        c->Off_BtnSpin();
        c->Off_BtnAutoSpin();
    }
    // The reels turn before the result is known; each path below has to deal with reels already in
    // motion.
    if (SpinManager* reels = Reels.Get()) reels->OnclickStartSpin();

    if (!MenuManager::IsPlayReal) {
        if (OceanTrialManager* trial = Trial.Get()) trial->RandomResult();
        return;
    }
    if (!root->Hub) return;
    // Tickets are used up before a paid spin and are tested ahead of the line check. The count
    // drops only on acceptance, so a refused request costs no ticket.
    if (view->FreeTickets >= 1) {
        Platform::Handle<View::ViewManager> self(view);
        root->Hub->SpinForTicket(root->RoomId, SlotCurrency(), root->MerchantId, [self](bool accepted) {
            View::ViewManager* v = self.Get();
            if (!v || !accepted) return;
            v->FreeTickets -= 1;
            v->ShowTickets();
        });
        return;
    }
    if (ListLines.empty()) {
        // The reels were started above and no request will go out, so they are stopped here.
        if (SpinManager* reels = Reels.Get()) reels->ForceStopSpin();
        root->ShowMessage(VerrinLocalization::GetTranslationText("sl68"), 3);
        return;
    }
    root->Hub->Spin(root->RoomId, SlotCurrency(), ListLines, root->MerchantId);
}

void NormalGameManager::GetData(const SlotModel::LineListSpinData& spin) {
    // The running display is ended before the record it was started from is replaced.
    StopShowLineWin();
    _spinData = spin;
}

void NormalGameManager::StopShowLineWin() {
    if (showWin_) StopCoroutine(showWin_);
    // An empty handle is what makes DisplayRunning false. A coroutine cut here does not reach
    // OnShowWinDone.
    showWin_ = {};
    if (Utils::DrawLine* lines = Lines.Get()) lines->HideAllLine();
}

void NormalGameManager::DisableWinSlot() {
    StopShowLineWin();
    for (const auto& frame : ObjWinSlots) ViewContainer::Show(frame, false);
}

void NormalGameManager::ShowWinFrames(const SlotModel::LineListPrizeInfo& line, bool on) {
    // The fallback cell 0 needs at least one frame to exist.
    if (ObjWinSlots.empty()) return;
    // A position outside the cells lights the first frame.
    for (int32_t position : line.Items) {
        // Positions count from 1, so position 7 is frame index 6.
        const size_t cell = position >= 1 && static_cast<size_t>(position) <= ObjWinSlots.size() ? static_cast<size_t>(position - 1) : 0;
        ViewContainer::Show(ObjWinSlots[cell], on);
    }
}

void NormalGameManager::ShowEffectAfterSpinDone() {
    if (!_spinData) return;
    SlotWinDisplay::StartBanners(*this, Effects.Get(), Manager.Get(), *_spinData, _freeSpins);
}

void NormalGameManager::ShowWinPrize() {
    // A display still running is replaced, so two never step through lines at once.
    if (showWin_) StopCoroutine(showWin_);
    for (const auto& frame : ObjWinSlots) ViewContainer::Show(frame, false);
    showWin_ = StartCoroutine(IEShowWinPrize());
}

Platform::Routine NormalGameManager::IEShowWinPrize() {
    if (!_spinData) co_return;
    View::ViewManager* view = Manager.Get();
    // The mode flags are read once, before the lines play; a change during the display does not
    // alter its pace.
    const bool autoSpin = view && view->IsAutoSpin;
    const bool big = view && (view->IsBigwin || view->IsBigwinX8000 || view->IsJackpot);
    co_await display_.Play(_spinData->PrizeInfos, autoSpin, big);
    // Cleared before the view manager is told, so its next step does not see this display as
    // running or try to stop the coroutine that is calling it.
    showWin_ = {};
    if (View::ViewManager* v = Manager.Get()) v->OnShowWinDone();
}

void NormalGameManager::ShowPrizeValues() {
    if (!_spinData) return;
    const int64_t prize = _spinData->PaylinePrizeValue;
    if (prize > 0) {
        // This flight is not held in showWin_, so StopShowLineWin does not cut it.
        if (EffectManager* effects = Effects.Get()) StartCoroutine(effects->ShowFlycoin(prize));
    } else {
        if (ViewContainer* c = Container.Get()) ViewContainer::SetText(c->TxtWin, "0");
        if (auto sounds = SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin_Done);
    }
    // The balance after the spin: the account's in real play, the trial balance otherwise.
    if (MenuManager::IsPlayReal) {
        if (TopHeaderManager* header = Header.Get()) header->OnGetAccountInfo();
    } else if (MenuManager* menu = Menu.Get()) {
        // Called after a loss as well: a prize of 0 still takes the stake from the trial balance.
        menu->TrialSpin(prize);
    }
}

}  // namespace Ocean::Managers
