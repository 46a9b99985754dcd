/*
 * Switches the play and auto-spin buttons of a theme's screen; the auto-spin start and stop
 * buttons share one role, so showing either hides the other, and unset handles are passed over.
 */
#include "slots/themes_b/SlotViewContainer.h"

void SlotViewContainer::SetPlayButtons(bool on) {
    for (const Button* b : {&BtnPlayReal, &BtnPlayTry, &BtnLine, &BtnBet}) Clickable(*b, on);
}

void SlotViewContainer::On_BtnAutoSpin() {
    ShowButton(BtnAutoSpin, true);
    Clickable(BtnAutoSpin, true);
    ShowButton(BtnAutoSpinStop, false);
}

void SlotViewContainer::On_BtnStopAutoSpin() {
    ShowButton(BtnAutoSpin, false);
    ShowButton(BtnAutoSpinStop, true);
    Clickable(BtnAutoSpinStop, true);
}

Platform::Routine SlotViewContainer::IE_On_BtnSpin() {
    co_await Platform::WaitForSeconds(1);
    On_BtnSpin();
}

Platform::Routine SlotViewContainer::IE_On_BtnAutoSpin() {
    co_await Platform::WaitForSeconds(1);
    On_BtnAutoSpin();
}
