/*
 * Switches groups of the Dancing screen's controls together through the shared widget helpers, so
 * callers need not touch each button.
 */
#include "slots/themes_a/dancing/ViewContainer.h"

#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/Ui.h"

namespace Dancing::View {

using Ui::Interactable;
using Ui::SetShown;

void ViewContainer::DisablePlayButtons() {
    for (auto* b : {&BtnPlayReal, &BtnPlayTry, &BtnStartSpin}) Interactable(*b, false);
    SetShown(ImgSpin, false);
    for (auto* b : {&BtnLine, &BtnBet}) Interactable(*b, false);
}

void ViewContainer::EnablePlayButtons() {
    for (auto* b : {&BtnPlayReal, &BtnPlayTry, &BtnStartSpin}) Interactable(*b, true);
    SetShown(ImgSpin, true);
    // Trial play stops here: lines and bet are not switched on, but neither are they switched off,
    // so they keep the state DisablePlayButtons or another caller left.
    if (!Managers::MenuManager::IsPlayReal) return;
    for (auto* b : {&BtnLine, &BtnBet}) Interactable(*b, true);
}

void ViewContainer::ShowAutoCount(int32_t count) { Ui::SetText(TxtNumAutoSpin, std::to_string(count)); }

void ViewContainer::QuickSpinOn() { Ui::QuickSpinButtons(BtnQuickSpinOn, BtnQuickSpinOff, true); }

void ViewContainer::QuickSpinOff() { Ui::QuickSpinButtons(BtnQuickSpinOn, BtnQuickSpinOff, false); }

void ViewContainer::QuickSpinDisable() { Ui::QuickSpinButtons(BtnQuickSpinOn, BtnQuickSpinOff, false, false); }

}  // namespace Dancing::View
