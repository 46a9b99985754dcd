/*
 * Arms a countdown in SetTimerRun, then Update feeds frame time to Tick until zero is reached or
 * StopTimer clears isRunTimer. Tick rewrites the label through Format and fills the clock by the
 * share of _totalTimer already spent. Calling SetTimerRun again restarts both from the full time.
 */
#include "minigames/session/oantuti/TimerCount.h"

#include <cmath>

#include "core/Utils.h"
#include "platform/engine/core/Engine.h"

void TimerCount::SetTimerRun(int TimeElapse, bool isHaveClock) {
    GetGameObject()->SetActive(true);
    if (!_txtTimer) _txtTimer = GetComponent<Platform::Text>();
    _timeToCountDown = _totalTimer = static_cast<float>(TimeElapse) + 1;
    isRunTimer = true;
    if (auto* t = _txtTimer.Get()) {
        t->SetEnabled(true);
        t->SetText(Format(_timeToCountDown, isShort));
    }
    _isHaveClock = false;
    if (isHaveClock) {
        clock = nullptr;
        // The search takes inactive children too and can yield the widget's own image, which is
        // passed over.
        for (auto* image : GetGameObject()->GetComponentsInChildren<Platform::Image>(true))
            if (image->GetGameObject() != GetGameObject()) {
                clock = image;
                break;
            }
        _isHaveClock = static_cast<bool>(clock);
        if (auto* c = clock.Get()) c->SetFillAmount(0);
    }
}

void TimerCount::StopTimer() {
    isRunTimer = false;
    if (auto* t = _txtTimer.Get()) t->SetEnabled(false);
}

void TimerCount::Update() {
    if (isRunTimer) Tick(static_cast<float>(Platform::Time::deltaTime()));
}

void TimerCount::Tick(float dt) {
    _timeToCountDown -= dt;
    Platform::Text* t = _txtTimer.Get();
    if (_timeToCountDown <= 0) {
        if (t) t->SetText("0");
        isRunTimer = false;
        return;
    }
    if (t) t->SetText(Format(_timeToCountDown, isShort));
    // With TimeElapse 9 the total is 10, so 4 seconds left fill 0.6.
    if (auto* c = Clock(); c && _totalTimer > 0) c->SetFillAmount(1 - _timeToCountDown / _totalTimer);
}

std::string TimerCount::Format(float left, bool isShort) {
    // A started second counts as whole: 7.4 left gives 8, while an exact 8 gives 9.
    std::string text = Utils::SecondToDateTime(static_cast<int64_t>(std::floor(left + 1)));
    if (isShort || left >= 60)
        for (size_t at; (at = text.find("00:")) != std::string::npos;) text.erase(at, 3);
    return text;
}

void TimerCount::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_txtTimer);
    map.Remap(clock);
}

std::string TimerCount::Describe() const {
    if (!isRunTimer) return "stopped";
    return "running, " + std::to_string(static_cast<int>(std::ceil(_timeToCountDown))) + " s left";
}
