#include "slots/themes_b/kingdom/EffectManager.h"

#include "core/Utils.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/SlotSoundBank.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/ViewContainer.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

namespace {
void CountUp(const Platform::Handle<TextNumberHelper>& text, int64_t value) {
    if (auto* t = text.Get()) t->IncreaseFromZeroTo(value);
}
void Empty(const Platform::Handle<TextNumberHelper>& text) {
    if (auto* t = text.Get()) t->SetToNull();
}
}  // namespace

void EffectManager::ActionVibrate() {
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
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin_Win);
    ViewContainer::Show(Tien_bay, true);
    if (ViewContainer* c = Container.Get()) {
        ViewContainer::Show(c->PrizeBg, true);
        CountUp(c->TxtPrizeValue, prize);
        ViewContainer::SetText(c->TxtWin, Utils::NumberGroup(prize));
    }
    co_await Platform::WaitForSeconds(2);
    Hide_Tienbay();
}

void EffectManager::Hide_Tienbay() {
    if (ViewContainer* c = Container.Get()) {
        ViewContainer::Show(c->PrizeBg, false);
        Empty(c->TxtPrizeValue);
    }
    ViewContainer::Show(Tien_bay, false);
}

void EffectManager::HideBanners() {
    HideEffectBigwin();
    HideEffectJackpot();
    HideEffectBonus();
    HideEffectFree();
}

void EffectManager::HideAll() {
    HideBanners();
    Hide_Tienbay();
}

std::string EffectManager::Describe() const {
    std::string s;
    for (auto [name, o] : {std::pair{"bigwin", &EffectBigwin}, {"jackpot", &EffectJackpot}, {"bonus", &EffectBonus},
                           {"free", &EffectFreeSpin}, {"money", &Tien_bay}})
        if (ViewContainer::Shown(*o)) s += std::string(s.empty() ? "" : " ") + name;
    return "banners [" + s + "]";
}

}  // namespace RoruDozadodOvo
