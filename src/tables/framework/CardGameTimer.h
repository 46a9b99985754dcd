#pragma once
// CardGameTimer: a seat's radial turn timer: Show(t) fills it over t seconds while its colour runs
// from green to yellow in the first half and to red in the second, then hides it. A new Show
// restarts it from green and empty; Hide (or deactivating it) leaves no tween running.

#include <cstdint>
#include <string>

#include "platform/engine/animation/Tween.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"

class CardGameTimer : public Platform::Component {
public:
    static constexpr Platform::Color Green{0, 1, 0, 1};
    // The turn timer's own yellow (the casino countdown uses another).
    static constexpr Platform::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Platform::Color Red{1, 0, 0, 1};

    Platform::Handle<Platform::Image> ImgTimer;  // radial fill

    void Show(int32_t time);
    void Hide();
    bool IsRunning() const;

    std::string TypeName() const override { return "CardGameTimer"; }

protected:
    void OnDisable() override { KillTweens(); }

private:
    Platform::Routine Countdown(int32_t time);
    void KillTweens();

    Platform::RoutineHandle _countdown;
    Platform::Tween _fill, _toYellow, _toRed;
};
