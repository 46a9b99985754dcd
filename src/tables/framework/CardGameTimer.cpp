/*
 * Runs the countdown as one coroutine that waits on two colour tweens in turn while a third tween
 * fills the image. Show and Hide both stop the coroutine and kill the tweens, so at most one
 * countdown drives the image.
 */
#include "tables/framework/CardGameTimer.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

void CardGameTimer::Show(int32_t time) {
    GetGameObject()->SetActive(true);
    if (Platform::Image* image = ImgTimer.Get()) {
        image->SetColor(Green);
        image->SetFillAmount(0);
    }
    // The old routine is stopped first, so it no longer waits on the tweens killed next.
    if (_countdown) StopCoroutine(_countdown);
    KillTweens();
    _countdown = StartCoroutine(Countdown(time));
}

Platform::Routine CardGameTimer::Countdown(int32_t time) {
    Platform::Image* image = ImgTimer.Get();
    if (!image) co_return;
    // With a time of 15 the fill takes 15 s and each colour 7.5 s, so the red tween ends together
    // with the fill.
    const float half = static_cast<float>(time) * 0.5f;
    _fill = Platform::Tweens::FillAmount(image, 1, static_cast<float>(time));
    _fill.SetEase(Platform::Ease::Linear);
    _toYellow = Platform::Tweens::ToColor(image, Yellow, half);
    _toYellow.SetEase(Platform::Ease::Linear);
    co_await _toYellow;
    _toRed = Platform::Tweens::ToColor(image, Red, half);
    _toRed.SetEase(Platform::Ease::Linear);
    co_await _toRed;
    _countdown = {};  // ending by itself: Hide must not stop the routine that runs it
    Hide();
}

// OnDisable kills the tweens but leaves `_countdown` set, so the handle alone proves nothing and
// the engine is asked too.
bool CardGameTimer::IsRunning() const { return _countdown && GetEngine().Routines().IsRunning(_countdown); }

void CardGameTimer::KillTweens() {
    _fill.Kill();
    _toYellow.Kill();
    _toRed.Kill();
}

void CardGameTimer::Hide() {
    if (_countdown) StopCoroutine(_countdown);
    _countdown = {};
    KillTweens();
    GetGameObject()->SetActive(false);
}
