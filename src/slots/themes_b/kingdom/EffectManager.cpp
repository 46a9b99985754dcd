/*
 * Shows the banners and the flying money after a spin, each as a routine that turns its object on,
 * fills its texts, waits and calls its own Hide. The Hide methods can also be called from outside
 * to clear the screen early; they do not stop the routine, which runs on to its end. Counts come
 * from the view manager and the win field from the container, and either may be unset.
 */
#include "slots/themes_b/kingdom/EffectManager.h"

#include "core/Utils.h"
#include "slots/themes_b/SlotEffectKit.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/SlotSoundBank.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/ViewContainer.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

using SlotEffectKit::CountUp;
using SlotEffectKit::Empty;

void EffectManager::ActionVibrate() {
    // The stored switch is read at each call, so a changed setting counts from the next banner on;
    // with no Vibrator set nothing happens.
    if (SlotSoundBank::StoredVibrateOn(KingdomManager::VIBRATE_SAVE) && Vibrator) Vibrator();
}

Platform::Routine EffectManager::ShowEffectBigwin(int64_t prize) {
    ViewContainer::Show(EffectBigwin, true);
    CountUp(TxtBigwinValue, prize);
    ActionVibrate();
    co_await Platform::WaitForSeconds(6);
    HideEffectBigwin();
}

void EffectManager::HideEffectBigwin() {
    Empty(TxtBigwinValue);
    ViewContainer::Show(EffectBigwin, false);
}

Platform::Routine EffectManager::ShowEffectJackpot(int64_t prize) {
    ViewContainer::Show(EffectJackpot, true);
    CountUp(TxtJackpotValue, prize);
    // The count is read once, as the banner starts; without a view manager it shows 0.
    ViewContainer::SetText(TxtJackpotCount, std::to_string(View ? View->CountJackpot : 0));
    ActionVibrate();
    co_await Platform::WaitForSeconds(7);
    HideEffectJackpot();
}

void EffectManager::HideEffectJackpot() {
    Empty(TxtJackpotValue);
    ViewContainer::Show(EffectJackpot, false);
}

Platform::Routine EffectManager::ShowEffectBonus(int32_t multiplier) {
    ViewContainer::Show(EffectBonus, true);
    ViewContainer::SetText(TxtBonusMultiplier, "X" + std::to_string(multiplier));
    co_await Platform::WaitForSeconds(3);
    // Hiding the banner early does not cancel this step: the bonus view still opens when the 3 s
    // are over, unless the routine itself is stopped.
    if (ViewManager* view = View.Get(); view && view->ViewBonus) view->ViewBonus->Show();
    HideEffectBonus();
}

void EffectManager::HideEffectBonus() {
    ViewContainer::SetText(TxtBonusMultiplier, "");
    ViewContainer::Show(EffectBonus, false);
}

Platform::Routine EffectManager::ShowEffectFree() {
    ViewContainer::Show(EffectFreeSpin, true);
    ActionVibrate();
    ViewContainer::SetText(TxtFreeCountStart, std::to_string(View ? View->FreeSpinCount : 0));
    co_await Platform::WaitForSeconds(2.5);
    HideEffectFree();
}

void EffectManager::HideEffectFree() { ViewContainer::Show(EffectFreeSpin, false); }

Platform::Routine EffectManager::Show_Tienbay(int64_t prize) {
    co_await Platform::WaitForSeconds(0.5);
    // Sound and money both wait for the first half second, so a routine stopped before then leaves
    // nothing on the screen.
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin_Win);
    ViewContainer::Show(Tien_bay, true);
    if (ViewContainer* c = Container.Get()) {
        ViewContainer::Show(c->PrizeBg, true);
        CountUp(c->TxtPrizeValue, prize);
        // The win text gets the full amount at once while the prize field counts up, and
        // Hide_Tienbay leaves it standing.
        ViewContainer::SetText(c->TxtWin, Utils::NumberGroup(prize));
    }
    co_await Platform::WaitForSeconds(2);
    Hide_Tienbay();
}

void EffectManager::Hide_Tienbay() {
    ViewContainer* c = Container.Get();
    // The prize field belongs to the container, so without one just the flying money is left to
    // hide.
    if (c) SlotEffectKit::HideMoney(Tien_bay, c->PrizeBg, c->TxtPrizeValue);
    else ViewContainer::Show(Tien_bay, false);
}

void EffectManager::HideBanners() {
    // Calls each hide in turn through a member pointer. The flying money is left out here, and
    // HideAll adds it.
    for (void (EffectManager::*hide)() : {&EffectManager::HideEffectBigwin, &EffectManager::HideEffectJackpot, &EffectManager::HideEffectBonus,
                                          &EffectManager::HideEffectFree})
        (this->*hide)();
}

std::string EffectManager::Describe() const {
    return SlotEffectKit::Describe(EffectBigwin, EffectJackpot, EffectBonus, EffectFreeSpin, "money", Tien_bay);
}

}  // namespace RoruDozadodOvo
