#pragma once
// Dizuzad::CountDownTimer: the accumulate meter's count-down. Shown, it starts from the meter's
// "h:m:s" time left and ticks once a second; below zero it empties the meter and hides itself.
// Seconds wrap to 60 and the hours text reads "0" + hours, as the meter has always shown them.
// A time left that is not three whole numbers hides the count-down instead.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

namespace Dizuzad {

class CountDownTimer : public Platform::Component {
public:
    static constexpr double TickSeconds = 1;
    static inline Platform::Handle<CountDownTimer> Instance;

    int32_t _secondsLeft = 0, _minLeft = 0, _hourLeft = 4;
    Platform::Handle<Platform::Text> _textHour, _textMin, _textSec;

    struct Hms {
        int32_t hours, minutes, seconds;
        std::string texts[3];
    };
    // "h:m:s" as three whole numbers with their texts as sent; none for anything else.
    static std::optional<Hms> ParseTimeSpan(const std::string& text);

    Platform::Routine RunTime();
    void Reset();

    std::string Describe() const override;
    std::string TypeName() const override { return "CountDownTimer"; }

protected:
    void OnEnable() override;

private:
    void Tick();
    bool _found = false;
};

}  // namespace Dizuzad
