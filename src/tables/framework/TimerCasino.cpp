/*
 * Runs a countdown with two routines that Show starts together: one rewrites the seconds text, the
 * other drives the gauge's tweens, and either hides the widget when it runs out. Both work through
 * handles that LookUp fills from the child objects.
 */
#include "tables/framework/TimerCasino.h"

#include <cstdio>

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Engine.h"

void TimerCasino::LookUp() {
    auto* self = GetGameObject();
    // Searches only for what is still unset, so calling this from both Awake and Show costs
    // little. The names must match those given in Build.
    if (!_txtTimer.Get())
        if (auto* o = self->Find("Text")) _txtTimer = o->GetComponent<Platform::Text>();
    if (!_imgTimer.Get())
        if (auto* o = self->Find("CountDown")) _imgTimer = o->GetComponent<Platform::Image>();
}

void TimerCasino::Show(int64_t time) {
    if (time <= 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    LookUp();
    // Has to come before the routines start, since they need the object active in the hierarchy.
    GetGameObject()->SetActive(true);
    _totalTime = time;
    if (auto* image = _imgTimer.Get()) {
        image->SetColor(Green);
        image->SetFillAmount(0);
    }
    if (_gauge) {
        StopCoroutine(_gauge);
        KillTweens();
    }
    if (_seconds) StopCoroutine(_seconds);
    // Under a hidden parent nothing can run: the widget waits for the next Show.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    _seconds = StartCoroutine(Seconds());
    _gauge = StartCoroutine(Gauge(static_cast<float>(time)));
}

Platform::Routine TimerCasino::Seconds() {
    for (;;) {
        // Show(3) writes 03, 02 and 01 a second apart; one second after 01 the count is 0 and the
        // widget hides without writing 00.
        if (_totalTime <= 0) {
            _seconds = {};
            GetGameObject()->SetActive(false);
            co_return;
        }
        if (auto* text = _txtTimer.Get()) {
            char digits[24];
            std::snprintf(digits, sizeof digits, "%02lld", static_cast<long long>(_totalTime));
            text->SetText(digits);
            text->SetAlpha(1);
        }
        co_await Platform::WaitForSeconds(1);
        --_totalTime;
    }
}

Platform::Routine TimerCasino::Gauge(float duration) {
    Platform::Image* image = _imgTimer.Get();
    // With no gauge picture the seconds routine alone counts down and hides the widget.
    if (!image) co_return;
    // The fill spans the whole time while the colours take half each: for 10 s, yellow is reached
    // at 5 s and red at 10 s.
    _myTween1 = Platform::Tweens::FillAmount(image, 1, duration);
    _myTween2 = Platform::Tweens::ToColor(image, Yellow, duration / 2);
    co_await _myTween2;
    _myTween3 = Platform::Tweens::ToColor(image, Red, duration / 2);
    co_await _myTween3;
    // Cleared before hiding because this routine is finishing by itself and there is nothing left
    // to stop.
    _gauge = {};
    Hide();
}

void TimerCasino::KillTweens() {
    _myTween1.Kill();
    _myTween2.Kill();
    _myTween3.Kill();
}

void TimerCasino::Hide() {
    GetGameObject()->SetActive(false);
    KillTweens();
}

void TimerCasino::OnDisable() {
    // The engine ends the routines of a hidden object.
    _gauge = {};
    _seconds = {};
}

TimerCasino* TimerCasino::Build(Platform::GameObject* parent, const std::string& name) {
    // Both children exist before the component is added, so its first LookUp can find them.
    auto* object = Platform::GameObject::Create(name, parent, false);
    Platform::GameObject::Create("CountDown", object)->AddComponent<Platform::Image>()->SetType(Platform::Image::Type::Filled);
    Platform::GameObject::Create("Text", object)->AddComponent<Platform::Text>();
    return object->AddComponent<TimerCasino>();
}

std::string TimerCasino::Describe() const {
    const Platform::Text* text = _txtTimer.Get();
    return "countdown " + (text ? text->GetText() : std::string("?"));
}
