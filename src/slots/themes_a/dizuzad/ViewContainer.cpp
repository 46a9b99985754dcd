/*
 * Switches groups of the screen's buttons together, using the play mode and the current view to
 * decide which ones come back.
 */
#include "slots/themes_a/dizuzad/ViewContainer.h"

#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::View {

using Ui::Interactable;
using Ui::SetShown;

void ViewContainer::DisablePlayButtons() {
    for (auto* b : {&BtnPlayReal, &BtnPlayTry, &BtnStartSpin, &BtnLine, &BtnBet, &BtnX2}) Interactable(*b, false);
}

void ViewContainer::EnablePlayButtons() {
    for (auto* b : {&BtnPlayReal, &BtnPlayTry, &BtnStartSpin, &BtnLine}) Interactable(*b, true);
    // In trial play bet and X2 are not touched, so they stay off after DisablePlayButtons.
    if (!Managers::MenuManager::IsPlayReal) return;
    Interactable(BtnBet, true);
    const ViewManager* view = DizuzadManager::CurrentView();
    // Set both ways: X2 goes off when there is no current view or its CanPlayX2Game is false.
    Interactable(BtnX2, view && view->CanPlayX2Game);
}

void ViewContainer::ShowAutoCount(int32_t count) {
    if (TextValueUpDown* n = TxtNumAutoSpin.Get()) n->setCustomValue(count > 0 ? std::to_string(count) : "");
}

void ViewContainer::QuickSpinOn() { Ui::QuickSpinButtons(BtnQuickSpinOn, BtnQuickSpinOff, true); }

void ViewContainer::QuickSpinOff() { Ui::QuickSpinButtons(BtnQuickSpinOn, BtnQuickSpinOff, false); }

void ViewContainer::QuickSpinDisable() { Ui::QuickSpinButtons(BtnQuickSpinOn, BtnQuickSpinOff, false, false); }

// Brings back just these two switches; spin, lines, bet and X2 are left to EnablePlayButtons.
Platform::Routine ViewContainer::IeShowBtnRealTrial() {
    co_await Platform::WaitForSeconds(2.5);
    Interactable(BtnPlayReal, true);
    Interactable(BtnPlayTry, true);
}

}  // namespace Dizuzad::View
