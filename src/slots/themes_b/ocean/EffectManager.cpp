/*
 * Plays the win banners as timed routines: each shows its object, fills in its text, waits, and
 * ends through its matching Hide. A Hide only changes what is displayed; it does not end a routine
 * that is still waiting, which belongs to the component that started it. Figures such as the
 * jackpot lines or the free spin count are read from the view when they are shown, not when the
 * routine starts.
 */
#include "slots/themes_b/ocean/EffectManager.h"

#include "core/Utils.h"
#include "slots/themes_b/SlotEffectKit.h"
#include "platform/engine/core/Engine.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/SlotSoundBank.h"
#include "slots/themes_b/SlotWinShare.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/ViewContainer.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::Managers {

using View::ViewContainer;

using SlotEffectKit::CountUp;
using SlotEffectKit::Empty;

// The handle is empty before the first wake and dead once its object is destroyed, so either case
// searches the scene again. Without an engine the result is a null handle, and the next call tries
// again.
Platform::Handle<EffectManager> EffectManager::Instance() {
    if (!instance_.IsAlive()) {
        Platform::Engine* engine = Platform::Engine::CurrentOrNull();
        instance_ = Platform::Handle<EffectManager>(engine ? engine->FindObjectOfType<EffectManager>() : nullptr);
    }
    return instance_;
}

void EffectManager::Awake() {
    // Instance() may have found this object before it woke, so the handle can already point here.
    // Without the second test the object would then destroy itself.
    if (!instance_.IsAlive() || instance_.Get() == this) {
        instance_ = Platform::Handle<EffectManager>(this);
        return;
    }
    Platform::Destroy(GetGameObject());
}

void EffectManager::ActionVibrate() {
    // The stored switch alone is not enough: Vibrator may be unset, and calling an empty
    // std::function throws.
    if (SlotSoundBank::StoredVibrateOn(OceanManager::VIBRATE_SAVE) && Vibrator) Vibrator();
}

void EffectManager::Share(int32_t kind, int64_t prize) {
    OceanManager* root = OceanManager::Instance().Get();
    if (!root || !root->GetGameObject()->ActiveInHierarchy() || !MenuManager::IsPlayReal) return;
    SlotWinShare::Share(*this, kind, prize);
}

Platform::Routine EffectManager::ShowEffectBigwin(int64_t prize) {
    ViewContainer::Show(EffectBigwin, true);
    co_await Platform::WaitForSeconds(0.5);
    CountUp(TxtBigwin, prize);
    ActionVibrate();
    co_await Platform::WaitForSeconds(2);
    const int64_t bet = MenuManager::Instance ? MenuManager::Instance->BetValues() : 0;
    // The 8000 class is tested first, so a win is shared once at most. With a bet of 100 the other
    // kind starts at 50000, and 49999 is not shared. The bet > 0 test matters because without a
    // menu the bet is 0 and any prize would reach the limit.
    if (View && View->IsBigwinX8000) Share(ShareBigwinX8000, prize);
    else if (bet > 0 && prize >= 500 * bet) Share(ShareBigwin, prize);
    co_await Platform::WaitForSeconds(3);
    HideEffectBigwin();
}

void EffectManager::HideEffectBigwin() {
    Empty(TxtBigwin);
    ViewContainer::Show(EffectBigwin, false);
}

Platform::Routine EffectManager::ShowEffectJackpot(int64_t prize) {
    ViewContainer::Show(EffectJackpot, true);
    co_await Platform::WaitForSeconds(0.5);
    CountUp(TxtJackpot, prize);
    ViewContainer::SetText(TxtJackpotCount, std::to_string(View ? View->CountJackpot : 0));
    ActionVibrate();
    co_await Platform::WaitForSeconds(3);
    Share(ShareJackpot, prize);
    co_await Platform::WaitForSeconds(3);
    HideEffectJackpot();
}

void EffectManager::HideEffectJackpot() {
    Empty(TxtJackpot);
    ViewContainer::Show(EffectJackpot, false);
}

Platform::Routine EffectManager::ShowEffectBonus() {
    ViewContainer::Show(EffectBonus, true);
    ActionVibrate();
    if (TxtBonusNotify) ViewContainer::Show(TxtBonusNotify, View && View->IsAutoSpin);
    co_await Platform::WaitForSeconds(4);
    // The bonus view opens before the banner goes, with no wait between them. Without a view the
    // banner is still hidden.
    if (View::ViewManager* view = View.Get(); view && view->ViewBonus) view->ViewBonus->Show();
    HideEffectBonus();
}

void EffectManager::HideEffectBonus() { ViewContainer::Show(EffectBonus, false); }

Platform::Routine EffectManager::ShowEffectFree() {
    ViewContainer::Show(EffectFreeSpin, true);
    ActionVibrate();
    co_await Platform::WaitForSeconds(0.2);
    ViewContainer::SetText(TextCountStart, std::to_string(View ? View->FreeSpinCount : 0));
    co_await Platform::WaitForSeconds(2.5);
    HideEffectFree();
}

void EffectManager::HideEffectFree() { ViewContainer::Show(EffectFreeSpin, false); }

Platform::Routine EffectManager::ShowFlycoin(int64_t prize) {
    co_await Platform::WaitForSeconds(0.5);
    if (auto sounds = SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin_Win);
    ViewContainer::Show(EffectFlycoin, true);
    if (ViewContainer* c = Container.Get()) ViewContainer::Show(c->ImgPrizeBg, true);
    co_await Platform::WaitForSeconds(0.1);
    // The container is fetched again after the wait, since it may have been destroyed meanwhile.
    // The prize field counts up, while TxtWin gets the full grouped figure at once.
    if (ViewContainer* c = Container.Get()) {
        CountUp(c->TxtPrizeValue, prize);
        ViewContainer::SetText(c->TxtWin, ::Utils::NumberGroup(prize));
    }
    co_await Platform::WaitForSeconds(2);
    HideFlycoin();
}

// TxtWin is not among the parts handed over here, so its figure stays after the flight. Without a
// container only the coins are hidden.
void EffectManager::HideFlycoin() {
    ViewContainer* c = Container.Get();
    if (c) SlotEffectKit::HideMoney(EffectFlycoin, c->ImgPrizeBg, c->TxtPrizeValue);
    else ViewContainer::Show(EffectFlycoin, false);
}

void EffectManager::HideBanners() {
    // The coin flight is left out of this list; HideAll adds it.
    for (void (EffectManager::*hide)() : {&EffectManager::HideEffectBigwin, &EffectManager::HideEffectJackpot, &EffectManager::HideEffectBonus,
                                          &EffectManager::HideEffectFree})
        (this->*hide)();
}

std::string EffectManager::Describe() const {
    return SlotEffectKit::Describe(EffectBigwin, EffectJackpot, EffectBonus, EffectFreeSpin, "coins", EffectFlycoin);
}

}  // namespace Ocean::Managers
