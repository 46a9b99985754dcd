/*
 * Switches the play and auto-spin buttons between their states, at once or after one second. The
 * auto-spin start and stop buttons take each other's place, so each of their methods shows one and
 * hides the other.
 */
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo::View {

void ViewContainer::SetPlayButtons(bool on) {
    // The list holds addresses, so the loop works on the members themselves.
    for (const Button* b : {&BtnPlayReal, &BtnPlayTry, &BtnLine, &BtnBet}) Clickable(*b, on);
}

void ViewContainer::On_BtnSpin() {
    Clickable(BtnStartSpin, true);
    Show(ImgEffectButtonSpin, true);
}

void ViewContainer::Off_BtnSpin() {
    Clickable(BtnStartSpin, false);
    Show(ImgEffectButtonSpin, false);
}

void ViewContainer::On_BtnAutoSpin() {
    ShowButton(BtnAutoSpin, true);
    Clickable(BtnAutoSpin, true);
    ShowButton(BtnAutoSpinStop, false);
}

void ViewContainer::On_BtnStopAutoSpin() {
    ShowButton(BtnAutoSpin, false);
    ShowButton(BtnAutoSpinStop, true);
    Clickable(BtnAutoSpinStop, true);
}

Platform::Routine ViewContainer::IE_On_BtnSpin() {
    co_await Platform::WaitForSeconds(1);
    On_BtnSpin();
}

Platform::Routine ViewContainer::IE_On_BtnAutoSpin() {
    // After the second the button comes on without a further check.
    co_await Platform::WaitForSeconds(1);
    On_BtnAutoSpin();
}

}  // namespace RoruDozadodOvo::View
