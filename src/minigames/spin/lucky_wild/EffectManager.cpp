/*
 * Plays the two prize effects of the window, each as a coroutine that shows an object, starts its
 * counter and hides both after ShowSeconds. Both effects share Run, and the hide methods also
 * serve OnDisable, which clears the effects when the component is disabled before their time is
 * up.
 */
#include "minigames/spin/lucky_wild/EffectManager.h"

#include "minigames/frame/Cells.h"

namespace LuckyWild {

void EffectManager::ShowEffectJackpot(int64_t value) {
    _jackpotValue = value;
    StartCoroutine(Run(EffectJackpot, TxtJackpot, value, true));
}

void EffectManager::ShowEffectBigWin(int64_t value) {
    _bigwinValue = value;
    StartCoroutine(Run(EffectBigWin, TxtBigWin, value, false));
}

// The handles are taken by value because they are used after the caller has returned; the flag
// picks which effect is hidden at the end.
Platform::Routine EffectManager::Run(Platform::Handle<Platform::GameObject> effect, Platform::Handle<TextNumberHelper> counter,
                                     int64_t value, bool jackpot) {
    Cells::SetShown(effect, true);
    if (auto* c = counter.Get()) c->IncreaseFromZeroTo(value);
    co_await Platform::WaitForSeconds(ShowSeconds);
    if (jackpot) HideEffectJackpot();
    else HideEffectBigWin();
}

void EffectManager::HideEffectJackpot() {
    Cells::SetShown(EffectJackpot, false);
    if (auto* c = TxtJackpot.Get()) c->SetToNull();
}

void EffectManager::HideEffectBigWin() {
    Cells::SetShown(EffectBigWin, false);
    if (auto* c = TxtBigWin.Get()) c->SetToNull();
}

void EffectManager::OnDisable() {
    HideEffectJackpot();
    HideEffectBigWin();
}

void EffectManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(EffectJackpot);
    map.Remap(EffectBigWin);
    map.Remap(TxtJackpot);
    map.Remap(TxtBigWin);
}

}  // namespace LuckyWild
