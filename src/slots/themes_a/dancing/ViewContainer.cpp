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
    if (!Managers::MenuManager::IsPlayReal) return;
    for (auto* b : {&BtnLine, &BtnBet}) Interactable(*b, true);
}

void ViewContainer::QuickSpinOn() {
    SetShown(BtnQuickSpinOn, true);
    Interactable(BtnQuickSpinOn, true);
    SetShown(BtnQuickSpinOff, false);
}

void ViewContainer::QuickSpinOff() {
    SetShown(BtnQuickSpinOn, false);
    SetShown(BtnQuickSpinOff, true);
    Interactable(BtnQuickSpinOff, true);
}

void ViewContainer::QuickSpinDisable() {
    SetShown(BtnQuickSpinOn, false);
    SetShown(BtnQuickSpinOff, true);
    Interactable(BtnQuickSpinOff, false);
}

}  // namespace Dancing::View
