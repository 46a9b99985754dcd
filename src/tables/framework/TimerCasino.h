#pragma once
// TimerCasino: the casino tables' phase countdown: the seconds left as two-digit text ("Text",
// once a second) over a radial gauge ("CountDown") that fills over the time while its colour runs
// green, yellow at half time, red at the end; then the widget hides. A new Show restarts it from
// green and empty; Show of 0 or less only hides it. Hiding the widget stops both routines; Hide
// also stops the gauge's tweens.

#include <cstdint>
#include <string>

#include "platform/engine/animation/Tween.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class TimerCasino : public Platform::Component {
public:
    static constexpr Platform::Color Green{0, 1, 0, 1};
    static constexpr Platform::Color Yellow{1, 0.92f, 0.016f, 1};
    static constexpr Platform::Color Red{1, 0, 0, 1};

    void Show(int32_t time) { Show(static_cast<int64_t>(time)); }
    void Show(int64_t time);
    void Hide();

    Platform::Text* TxtTimer() const { return _txtTimer.Get(); }
    Platform::Image* ImgTimer() const { return _imgTimer.Get(); }
    int64_t TotalTime() const { return _totalTime; }

    // The widget (named "TimeCount") under `parent`, hidden, with its two children.
    static TimerCasino* Build(Platform::GameObject* parent, const std::string& name = "TimeCount");

    std::string Describe() const override;
    std::string TypeName() const override { return "TimerCasino"; }

protected:
    void Awake() override { LookUp(); }
    void OnDisable() override;

private:
    void LookUp();
    void KillTweens();
    Platform::Routine Seconds();
    Platform::Routine Gauge(float duration);

    Platform::Handle<Platform::Text> _txtTimer;
    Platform::Handle<Platform::Image> _imgTimer;
    int64_t _totalTime = 0;
    Platform::RoutineHandle _gauge, _seconds;
    Platform::Tween _myTween1, _myTween2, _myTween3;
};
