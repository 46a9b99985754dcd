/*
 * Animates a seat's reward labels with coroutines that advance one shared progress value frame by
 * frame. A show call clears what it may, writes the text, sets progress to 0 and then starts its
 * routine. While isTurnPlayJackpot is up, a kill cannot clear the running jackpot; HideUIackpot
 * lowers the flag and stops everything.
 */
#include "fish_a/battle/HightScoreView.h"

#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;

namespace {

void Shown(const Platform::Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.Get()) go->SetActive(shown);
}

float Delta() { return static_cast<float>(Platform::Time::deltaTime()); }

}  // namespace

void HightScoreView::HideỤIHightScore() {
    if (isTurnPlayJackpot) return;
    StopAllCoroutines();
    Shown(hightScore, false);
    Shown(jackpotScore, false);
}

void HightScoreView::HideUIackpot() {
    StopAllCoroutines();
    Shown(hightScore, false);
    Shown(jackpotScore, false);
    isTurnPlayJackpot = false;
}

void HightScoreView::OnShowHideScore(uint64_t value) {
    HideỤIHightScore();
    if (Platform::Text* t = score.Get()) t->SetText(AppUtils::FormatMoneyEffect(static_cast<int64_t>(value)));
    Shown(hightScore, true);
    // During a jackpot the hide call above returns at once, yet progress still goes back to 0, so
    // the current pulse starts over without being counted.
    progress = 0;
    StartCoroutine(AnimationRotation());
}

void HightScoreView::OnShowHideScoreJackpot(uint64_t value) {
    HideUIackpot();
    if (Platform::Text* t = jackpotScoreText.Get()) t->SetText(AppUtils::FormatMoneyEffect(static_cast<int64_t>(value)));
    progress = 0;
    Shown(jackpotScore, true);
    // Raised after HideUIackpot, which lowers it; a second jackpot therefore replaces the first.
    isTurnPlayJackpot = true;
    StartCoroutine(AnimationRotationJackpotTurn());
}

Platform::Routine HightScoreView::AnimationRotation() {
    while (progress < 3) {
        const float before = progress;
        progress += Delta() / duration;
        float angle = 0;
        // The value before the step picks the swing, the value after it the angle: from 1.2 to
        // 1.25 gives Lerp(-40, 40, 0.25) = -20 degrees.
        if (before < 1) angle = Platform::Mathf::Lerp(40, -40, progress);
        else if (before > 1 && before < 2) angle = Platform::Mathf::Lerp(-40, 40, progress - 1);
        else angle = Platform::Mathf::Lerp(40, -40, progress - 2);
        if (GameObject* go = hightScore.Get()) go->GetTransform()->SetLocalEulerAngles({0, 0, angle});
        co_await Platform::NextFrame();
    }
    HideUIackpot();
}

Platform::Routine HightScoreView::AnimationRotationJackpotTurn() {
    int32_t pulses = 0;
    while (true) {
        if (progress < 2) {
            const float before = progress;
            progress += Delta() / duration;
            const float s = before < 1 ? Platform::Mathf::Lerp(0.9f, 1, progress) : Platform::Mathf::Lerp(1, 0.9f, progress - 1);
            if (GameObject* go = jackpotScore.Get()) go->GetTransform()->SetLocalScale({s, s, 1});
        } else {
            // A pulse covers progress 0 to 2, so alone at 0.3 s a unit it lasts about 0.6 s, and
            // seven last about 4.2 s.
            progress = 0;
            if (++pulses >= 7) {
                HideUIackpot();  // stops this routine too
                co_return;
            }
        }
        co_await Platform::NextFrame();
    }
}

std::string HightScoreView::Describe() const {
    std::string text;
    // Hidden labels keep their old text, so only active ones are reported; with neither shown the
    // result is empty.
    if (const GameObject* go = hightScore.Get(); go && go->ActiveSelf() && score.Get())
        text = "kill " + score->GetText();
    if (const GameObject* go = jackpotScore.Get(); go && go->ActiveSelf() && jackpotScoreText.Get())
        text += (text.empty() ? "" : ", ") + std::string("jackpot ") + jackpotScoreText->GetText() + " pulsing";
    return text;
}

}  // namespace Vurev
