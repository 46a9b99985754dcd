/*
 * Runs the screen's timed celebrations as routines that wait between steps. Big win and jackpot
 * share Celebrate, which shows the effect, counts the prize up, vibrates, shares the win where
 * that applies and clears up. Bonus and crazy game end by opening their view. The Hide methods
 * only switch objects off and empty prize texts: a routine already waiting still goes on to its
 * end. The manager's own handle is checked again after each wait, since it can be gone by then.
 */
#include "slots/themes_a/dancing/EffectManager.h"

#include "core/Utils.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/themes_a/dancing/ViewContainer.h"

namespace Dancing {

namespace {
void SetShown(const Platform::Handle<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}

// All on unless the first one acts, then all off.
void Flip(std::vector<Platform::Handle<MusicEffect>>& list) {
    if (list.empty()) return;
    // A first entry whose object is gone counts as not acting, so the rest are switched on.
    const MusicEffect* first = list.front().Get();
    const bool on = !(first && first->IsAction);
    for (auto& item : list)
        if (MusicEffect* m = item.Get()) m->IsAction = on;
}
}  // namespace

// Counts the text up from zero; the sound plays even when there is no text.
void EffectManager::SetPrizeValue(int64_t value, TextNumberHelper* text) {
    if (text) text->IncreaseFromZeroTo(value);
    SoundManager::Play(Sound::Sound_Tientang);
}

void EffectManager::ActionVibrate() { SlotThemeEffects::Vibrate(Settings::VibrateKey); }

// Tier 0 leaves the share tier to the win's size. With 4 s of showing, the effect is up for 0.5 +
// 4 + 2 = 6.5 s.
Platform::Routine EffectManager::ShowEffect_Bigwin(int64_t win) {
    return Celebrate(win, Sound::Sound_Bigwin, EffectBigWin, TxtBigwinValue, 4, 0);
}

void EffectManager::HideEffect_Bigwin() {
    if (TextNumberHelper* text = TxtBigwinValue.Get()) text->SetToNull();
    SetShown(EffectBigWin, false);
}

Platform::Routine EffectManager::ShowEffect_Jackpot(int64_t win) {
    return Celebrate(win, Sound::Sound_Jackpot, EffectJackpot, TxtJackpotValue, 5, SlotThemeEffects::TierJackpot);
}

void EffectManager::HideEffect_Jackpot() {
    if (TextNumberHelper* text = TxtJackpotValue.Get()) text->SetToNull();
    SetShown(EffectJackpot, false);
}

// The handles are taken by value so that they live in the routine across its waits; references to
// a caller's objects could be dead by then.
Platform::Routine EffectManager::Celebrate(int64_t win, Sound sound, Platform::Handle<Platform::GameObject> effect,
                                           Platform::Handle<TextNumberHelper> value, double showSeconds, int32_t tier) {
    Platform::Handle<EffectManager> self(this);
    SoundManager::Play(sound);
    SetShown(effect, true);
    co_await Platform::WaitForSeconds(0.5);
    if (!self) co_return;
    SetPrizeValue(win, value.Get());
    ActionVibrate();
    co_await Platform::WaitForSeconds(showSeconds);
    if (!self) co_return;
    // Shared only in real play while the screen is shown; a big win by its size, a jackpot always.
    const IPlayMenu* menu = Menu.Get();
    // Without a menu, in trial play or with the screen hidden by now, the win is not shared and
    // the effect still ends as usual.
    if (menu && menu->PlaysReal() && GetGameObject()->ActiveInHierarchy()) {
        const int32_t shareTier = tier != 0 ? tier : SlotThemeEffects::BigWinTier(win, menu->GetBetValue());
        if (shareTier > 0) SlotThemeEffects::Share(shareTier, win);
    }
    co_await Platform::WaitForSeconds(2);
    if (!self) co_return;
    if (value.Get()) value->SetToNull();
    SetShown(effect, false);
}

Platform::Routine EffectManager::ShowEffect_Bonus() {
    Platform::Handle<EffectManager> self(this);
    SoundManager::Play(Sound::Sound_Bonus);
    SetShown(EffectBonus, true);
    co_await Platform::WaitForSeconds(3);
    if (!self) co_return;
    // The view opens 3 s in, before the effect goes off, so there is no gap between them. Hiding
    // the effect earlier does not keep the view from opening.
    if (IView* bonus = ViewBonus.Get()) bonus->Show();
    HideEffect_Bonus();
}

void EffectManager::HideEffect_Bonus() { SetShown(EffectBonus, false); }

Platform::Routine EffectManager::ShowEffect_Freespin() {
    Platform::Handle<EffectManager> self(this);
    SoundManager::Play(Sound::Sound_Bigwin);
    SetShown(EffectFreeSpin, true);
    co_await Platform::WaitForSeconds(2);
    if (!self) co_return;
    HideEffect_Freespin();
}

void EffectManager::HideEffect_Freespin() { SetShown(EffectFreeSpin, false); }

Platform::Routine EffectManager::ShowEffect_Crazy() {
    Platform::Handle<EffectManager> self(this);
    // The 1.5 s lead-in and 5 s of showing bring the crazy view up 6.5 s after the start.
    co_await Platform::WaitForSeconds(1.5);
    if (!self) co_return;
    SoundManager::Play(Sound::Sound_Bigwin);
    SetShown(EffectCrazy, true);
    ActionVibrate();
    co_await Platform::WaitForSeconds(5);
    if (!self) co_return;
    if (IView* crazy = ViewTichLuy.Get()) crazy->Show();
    HideEffect_Crazy();
}

void EffectManager::HideEffect_Crazy() { SetShown(EffectCrazy, false); }

Platform::Routine EffectManager::Show_Flycoin(int64_t win) {
    Platform::Handle<EffectManager> self(this);
    Platform::Handle<View::ViewContainer> container = Container;
    if (View::ViewContainer* c = container.Get())
        if (Platform::Image* image = c->ImgPrizeValue.Get()) image->GetGameObject()->SetActive(true);
    co_await Platform::WaitForSeconds(0.25);
    if (!self) co_return;
    SoundManager::Play(Sound::Sound_Play_Win);
    if (View::ViewContainer* c = container.Get())
        if (TextNumberHelper* prize = c->TxtPrizeValue.Get()) prize->IncreaseFromZeroTo(win);
    co_await Platform::WaitForSeconds(2);
    if (!self) co_return;
    // The win field changes last, 0.25 + 2 = 2.25 s after the start, when the prize count has long
    // been set going.
    if (View::ViewContainer* c = container.Get())
        if (Platform::Text* text = c->TxtWin.Get()) text->SetText(::Utils::NumberGroup(win));
}

void EffectManager::Hide_Flycoin() { SetShown(EffectFlycoin, false); }

void EffectManager::OnOffLightEff() { Flip(ListLight); }
void EffectManager::OnOffMusicEff() { Flip(ListMusicEff); }

}  // namespace Dancing
