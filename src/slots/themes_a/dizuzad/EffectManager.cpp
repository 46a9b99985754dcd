/*
 * Runs the slot's timed win displays as coroutines: a routine shows its panel, plays a sound,
 * waits, then hides the panel. Big win and jackpot share one timeline, while the bonus display
 * ends by opening the bonus game and the coin display by writing the win to the container. The
 * component can be destroyed during a wait, so each routine holds a handle to itself and stops
 * after a wait if that handle is empty, before touching any member.
 */
#include "slots/themes_a/dizuzad/EffectManager.h"

#include "core/Utils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "slots/themes_a/dizuzad/BonusGameView.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad {

using Ui::SetShown;

void EffectManager::OnEnable() {
    // One instance a scene: a second copy removes itself.
    if (Instance && Instance.Get() != this) {
        Platform::Engine::Current().Destroy(this);
        return;
    }
    // Reached when no instance is held, or when the held one is enabled again and stores the same
    // handle.
    Instance = Platform::Handle<EffectManager>(this);
}

void EffectManager::SetPrizeValue(int64_t value, TextNumberHelper* text) {
    if (text) text->IncreaseFromZeroTo(value);
    SoundManager::Play(Sound::Sound_Tientang);
}

void EffectManager::ActionVibrate() {
    SlotThemeEffects::Vibrate(Settings::VibrateKey);
}

// The arguments 3 and 0 are the hold time and the tier. In Celebrate the panel appears at 2 s, the
// count starts at 2.1 s, sharing is decided at 5.1 s and the panel hides at 7.1 s; the jackpot's 5
// moves the last two to 7.1 s and 9.1 s.
Platform::Routine EffectManager::Show_Bigwin(int64_t win) {
    return Celebrate(win, Sound::Sound_Bigwin, EffectBigWin, TxtBigwinValue, 3, 0);
}

void EffectManager::Hide_Bigwin() {
    if (TextNumberHelper* text = TxtBigwinValue.Get()) text->SetToNull();
    SetShown(EffectBigWin, false);
}

Platform::Routine EffectManager::Show_Jackpot(int64_t win) {
    return Celebrate(win, Sound::Sound_Jackpot, EffectJackpot, TxtJackpotValue, 5, TierJackpot);
}

Platform::Routine EffectManager::Celebrate(int64_t win, Sound sound, Platform::Handle<Platform::GameObject> effect,
                                           Platform::Handle<TextNumberHelper> value, double showSeconds, int32_t tier) {
    Platform::Handle<EffectManager> self(this);
    if (AnimationControl* titan = TitanAnim.Get()) titan->Play("Action");
    co_await Platform::WaitForSeconds(2);
    if (!self) co_return;
    SoundManager::Play(sound);
    SetShown(effect, true);
    co_await Platform::WaitForSeconds(0.1);
    if (!self) co_return;
    SetPrizeValue(win, value.Get());
    ActionVibrate();
    co_await Platform::WaitForSeconds(showSeconds);
    if (!self) co_return;
    // Shared only in real play while the slot is on screen; a big win by its size, a jackpot always.
    DizuzadManager* root = DizuzadManager::Current();
    if (Managers::MenuManager::IsPlayReal && root && root->GetGameObject()->ActiveInHierarchy()) {
        const View::ViewManager* view = root->ViewMain.Get();
        const Managers::MenuManager* menu = view ? view->Menu.Get() : nullptr;
        // A jackpot brings its own tier and needs no bet. A big win without a menu has no bet to
        // compare with, so it gets 0 and is not shared.
        const int32_t shareTier = tier != 0 ? tier : menu ? BigWinTier(win, menu->GetBetValue()) : 0;
        if (shareTier > 0) SlotThemeEffects::Share(shareTier, win);
    }
    co_await Platform::WaitForSeconds(2);
    if (!self) co_return;
    if (AnimationControl* titan = TitanAnim.Get()) titan->Play("Idle");
    // Resets the number for the next run: the panel appears 0.1 s before its count starts, so an
    // old amount would show in that gap.
    if (value.Get()) value->SetToNull();
    SetShown(effect, false);
}

void EffectManager::Hide_Jackpot() {
    if (TextNumberHelper* text = TxtJackpotValue.Get()) text->SetToNull();
    SetShown(EffectJackpot, false);
}

Platform::Routine EffectManager::Show_Bonus() {
    Platform::Handle<EffectManager> self(this);
    SoundManager::Play(Sound::Sound_Bonus);
    SetShown(EffectBonus, true);
    co_await Platform::WaitForSeconds(3);
    if (!self) co_return;
    // The bonus game opens before the announcement is hidden; without a view the announcement
    // still goes away.
    if (View::ViewManager* view = DizuzadManager::CurrentView())
        if (View::BonusGameView* bonus = view->ViewBonus.Get()) bonus->Show();
    Hide_Bonus();
}

void EffectManager::Hide_Bonus() { SetShown(EffectBonus, false); }

Platform::Routine EffectManager::Show_Freespin() {
    Platform::Handle<EffectManager> self(this);
    SoundManager::Play(Sound::Sound_Bigwin);
    SetShown(EffectFreeSpin, true);
    co_await Platform::WaitForSeconds(3);
    if (!self) co_return;
    Hide_Freespin();
}

void EffectManager::Hide_Freespin() { SetShown(EffectFreeSpin, false); }

Platform::Routine EffectManager::Show_Accumulate(int64_t prize) {
    Platform::Handle<EffectManager> self(this);
    co_await Platform::WaitForSeconds(2.5);
    if (!self) co_return;
    SoundManager::Play(Sound::Sound_Bigwin);
    SetShown(EffectAccumulate, true);
    // Written at once as a grouped number, with no count up from zero as in Celebrate.
    Ui::SetText(TxtAccumulateValue, ::Utils::NumberGroup(prize));
    ActionVibrate();
    co_await Platform::WaitForSeconds(4);
    if (!self) co_return;
    Hide_Accumulate();
}

void EffectManager::Hide_Accumulate() {
    Ui::SetText(TxtAccumulateValue, "");
    SetShown(EffectAccumulate, false);
}

// Timed apart from Show_Accumulate: if both start together, that panel is visible from 2.5 s to
// 6.5 s and the angel plays from 3 s to 7 s.
Platform::Routine EffectManager::PlayAngelAnim() {
    Platform::Handle<EffectManager> self(this);
    co_await Platform::WaitForSeconds(3);
    if (!self) co_return;
    if (AnimationControl* angel = AngelAnim.Get()) angel->Play("WinAll");
    co_await Platform::WaitForSeconds(4);
    if (!self) co_return;
    if (AnimationControl* angel = AngelAnim.Get()) angel->Play("Idle");
}

Platform::Routine EffectManager::Show_Flycoin(int64_t win) {
    Platform::Handle<EffectManager> self(this);
    // The container may go away during a wait, so the lambda looks it up again at each step and
    // gives null once it is gone.
    Platform::Handle<View::ViewContainer> container = Container;
    auto prize = [container]() -> TextNumberHelper* {
        View::ViewContainer* c = container.Get();
        return c ? c->TxtPrizeValue.Get() : nullptr;
    };
    if (TextNumberHelper* p = prize()) p->GetTransform()->SetLocalPosition({4, 84, 0});
    co_await Platform::WaitForSeconds(0.5);
    if (!self) co_return;
    SetShown(EffectFlycoin, true);
    SoundManager::Play(Sound::Sound_Play_Win);
    if (TextNumberHelper* p = prize()) p->IncreaseFromZeroTo(win);
    SoundManager::Play(Sound::Sound_Tientang);
    co_await Platform::WaitForSeconds(1.5);
    if (!self) co_return;
    // After counting from 0.5 s to 2 s at the first position, the number jumps here, stays half a
    // second, and is then cleared as the total appears in TxtWin.
    if (TextNumberHelper* p = prize()) p->GetTransform()->SetLocalPosition({187, -48, 0});
    co_await Platform::WaitForSeconds(0.5);
    if (!self) co_return;
    if (TextNumberHelper* p = prize()) p->SetToNull();
    if (View::ViewContainer* c = container.Get()) Ui::SetText(c->TxtWin, ::Utils::NumberGroup(win));
    Hide_Flycoin();
}

void EffectManager::Hide_Flycoin() { SetShown(EffectFlycoin, false); }

}  // namespace Dizuzad
