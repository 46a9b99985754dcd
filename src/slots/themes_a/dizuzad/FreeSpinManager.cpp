/*
 * Shows the free-spin frame and the series result. While the frame is up the play buttons are
 * disabled, and StopGame enables them again. Showing a result starts a timed routine that closes
 * the pop-up, stops the frame and then has the root resume the last game.
 */
#include "slots/themes_a/dizuzad/FreeSpinManager.h"

#include "core/Utils.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::Managers {

using Ui::SetShown;
using Ui::SetText;

void FreeSpinManager::Start() {
    // The listener can outlive this component, so it captures a handle and does nothing once that
    // is empty.
    Platform::Handle<FreeSpinManager> self(this);
    ::Utils::ClickListener(BtnClose.Get(), [self] {
        if (FreeSpinManager* m = self.Get()) m->OnClickClose();
    });
}

void FreeSpinManager::StartGame() {
    SetShown(FreeSpinContainer, true);
    if (View::ViewManager* view = DizuzadManager::CurrentView())
        if (View::ViewContainer* c = view->Container.Get()) c->DisablePlayButtons();
}

void FreeSpinManager::UpdateFreeCount(int32_t count) { SetText(TxtCount, std::to_string(count)); }

void FreeSpinManager::StopGame() {
    SetShown(FreeSpinContainer, false);
    View::ViewManager* view = DizuzadManager::CurrentView();
    // The frame is hidden even without a view; the mask, the buttons and the CanPlayFreeSpin flag
    // are reached only through one.
    if (!view) return;
    if (View::ViewContainer* c = view->Container.Get()) {
        SetShown(c->PanelMask, false);
        c->EnablePlayButtons();
    }
    view->CanPlayFreeSpin = false;
}

void FreeSpinManager::ShowFreeSpinResult(const Model::SlotAccountInfo& slotInfo) {
    SetShown(PopupResult, true);
    SetText(TxtCountResult, std::to_string(slotInfo.TotalFreeSpins));
    SetText(TxtGold, ::Utils::NumberGroup(slotInfo.TotalFreeSpinPrizeValue));
    View::ViewManager* view = DizuzadManager::CurrentView();
    // The screen's win value becomes the whole series' total.
    if (view) view->SetWinValue(slotInfo.TotalFreeSpinPrizeValue);
    const MenuManager* menu = view ? view->Menu.Get() : nullptr;
    if (menu && MenuManager::IsPlayReal) {
        const auto threshold = static_cast<int32_t>(500 * menu->GetBetValue());
        if (slotInfo.TotalFreeSpinPrizeValue >= threshold) SlotThemeEffects::Share(ShareTier, slotInfo.TotalFreeSpinPrizeValue);
    }
    StartCoroutine(HidePopupResult());
}

void FreeSpinManager::OnClickClose() {
    SetShown(PopupResult, false);
    StopGame();
}

// Closing by button does not cancel this routine, so the pop-up is hidden and StopGame run a
// second time before the resume.
Platform::Routine FreeSpinManager::HidePopupResult() {
    Platform::Handle<FreeSpinManager> self(this);
    co_await Platform::WaitForSeconds(ResultSeconds);
    if (!self) co_return;
    SetShown(PopupResult, false);
    StopGame();
    if (DizuzadManager* root = DizuzadManager::Current()) root->ResumeLastGame();
}

}  // namespace Dizuzad::Managers
