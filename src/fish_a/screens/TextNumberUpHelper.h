#pragma once
// TextNumberUpHelper: an amount label that counts up to a new value in steps of
// difference / (Time x Fps) every 1 / Fps seconds and ends exactly on it; a lower or equal value,
// or a difference too small for one step, is shown at once. Each count runs on its own, so a
// count started during another runs faster (both add the latest step) and still ends on the
// latest target. A hidden label changes nothing. Amounts are shown with FormatMoney4.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class TextNumberUpHelper : public Platform::Component {
public:
    void IncreaseTo(int64_t x);
    void SetTo(int64_t x);
    void IncreaseFromZeroTo(int64_t x);
    // Value 0 and an empty text.
    void SetToNull();
    int64_t GetValue() const { return _curNum; }
    void SetColor(Platform::Color colour);
    // Shows the target now; a running count goes on and ends there too.
    void SetToTarget() { SetTo(_targetNum); }
    std::string Describe() const override;

    int Time = 1;
    int Fps = 5;
    float _timeRate = 0.2f;
    Platform::Handle<Platform::Text> _number;
    int64_t _curNum = 0;
    int64_t _diffPerSec = 0;
    int64_t _targetNum = 0;

protected:
    void Awake() override;

private:
    // Step and target set; counts when the object is shown. False when Time x Fps is 0.
    bool Count(int64_t from, int64_t x);
    Platform::Routine IEIncreaseNumber();
    void Show(int64_t value);
};

}  // namespace Vurev
