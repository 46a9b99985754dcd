#pragma once
// TimerCount: a countdown widget of the Oan Tu Ti panels (matching, hand round, arena). It counts
// from TimeElapse + 1 seconds on the frame time and shows the whole seconds left as minutes and
// seconds ("01:16", "00:08"), or without the minutes part where the layout sets isShort ("08");
// with a clock it also fills its first child image from 0 to 1. At 0 it shows "0" and stops.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class TimerCount : public Platform::Component {
public:
    bool isShort = false;  // layout setting: drop the minutes part
    bool isRunTimer = false;

    void SetTimerRun(int TimeElapse, bool isHaveClock);
    void StopTimer();
    // One frame of `dt` seconds.
    void Tick(float dt);
    // The text for `left` seconds.
    static std::string Format(float left, bool isShort);

    float Left() const { return _timeToCountDown; }
    Platform::Image* Clock() const { return _isHaveClock ? clock.Get() : nullptr; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "TimerCount"; }

protected:
    void Update() override;

private:
    Platform::Handle<Platform::Text> _txtTimer;
    Platform::Handle<Platform::Image> clock;
    float _timeToCountDown = 0;
    float _totalTimer = 0;
    bool _isHaveClock = false;
};
