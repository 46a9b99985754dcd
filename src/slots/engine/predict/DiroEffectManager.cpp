/*
 * Shows the big-win and jackpot effects and takes them down again. Each Show method raises the
 * exit button and its panel, starts the prize count and plays an animation state. TurnOffEffect
 * undoes this for both effects at once, whether the exit button or a timer calls it.
 */
#include "slots/engine/predict/DiroEffectManager.h"

#include "core/AnimationControl.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

void DiroEffectManager::Start() {
    _animationController = GetGameObject()->GetComponent<AnimationControl>();
    if (auto* b = btnExit.Get()) b->OnClick().AddListener(this, [this] { TurnOffEffect(); });
}

void DiroEffectManager::Play(const char* state) {
    // Looked up here too, so an effect asked for before Start has run still finds its animation.
    if (!_animationController) _animationController = GetGameObject()->GetComponent<AnimationControl>();
    if (auto* control = _animationController.Get()) control->Play(state);
}

// The close button stands with an effect: with none shown it has nothing to close.
void DiroEffectManager::ShowExit(bool shown) {
    if (auto* b = btnExit.Get()) b->GetGameObject()->SetActive(shown);
}

void DiroEffectManager::ShowBigWin(int64_t bigWinValue) {
    showing_ = true;
    ShowExit(true);
    if (auto* panel = panelBigWin.Get()) panel->SetActive(true);
    if (auto* prize = txtBigWinPrize.Get()) prize->IncreaseFromZeroTo(bigWinValue);
    Play("BigWin");
}

// The big-win panel is not hidden here, so both effects can be up together.
void DiroEffectManager::ShowJackPot(int64_t jackPotvalue) {
    showing_ = true;
    ShowExit(true);
    if (auto* panel = panelJackPot.Get()) panel->SetActive(true);
    if (auto* prize = txtJackPotPrize.Get()) prize->IncreaseFromZeroTo(jackPotvalue);
    Play("JackPot");
}

// The handle is overwritten by each call, so an earlier timer keeps running but can no longer be
// stopped through it.
void DiroEffectManager::StartTurnOffEffect(double time) { _IETimePlayEffect = StartCoroutine(IETurnOffEffect(time)); }

Platform::Routine DiroEffectManager::IETurnOffEffect(double time) {
    co_await Platform::WaitForSeconds(time);
    TurnOffEffect();
}

void DiroEffectManager::TurnOffEffect() {
    Play("Idle");
    // After a close by the exit button, the kept timer must not run on and cut short an effect
    // shown later.
    StopCoroutine(_IETimePlayEffect);
    _IETimePlayEffect = {};
    showing_ = false;
    ShowExit(false);
    for (auto* panel : {panelBigWin.Get(), panelJackPot.Get()})
        if (panel) panel->SetActive(false);  // what the "Idle" state's clip does in a drawn scene
    if (auto* prize = txtBigWinPrize.Get()) prize->SetTo(0);
    if (auto* prize = txtJackPotPrize.Get()) prize->SetTo(0);
}

// Read from the panels rather than from showing_: "big-win jackpot" with both up, "off" with
// neither.
std::string DiroEffectManager::Describe() const {
    const bool big = panelBigWin.Get() && panelBigWin->ActiveSelf(), jackpot = panelJackPot.Get() && panelJackPot->ActiveSelf();
    return std::string(big ? "big-win" : "") + (big && jackpot ? " " : "") + (jackpot ? "jackpot" : "") + (big || jackpot ? "" : "off");
}
