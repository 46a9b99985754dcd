#pragma once
// TextNumberHelper: the animated number of balances, jackpots and prizes. Instead of jumping, the
// shown value counts up or down to its target in `time` * `fps` steps of equal size, one step
// every 1/`fps` seconds, and always ends exactly on the target. Every value is shown grouped
// ("1.234.567"; 0 and negatives as "0"). One count runs at a time: each start stops the one
// before, and hiding the object ends a count where it stands.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

class TextNumberHelper : public Platform::Component {
public:
    void SetTo(int64_t x);
    void StartIncreaseTo(int64_t x);
    // Jumps nine tenths of the way at once and counts the rest over `runTime` seconds.
    void StartIncreaseTo(int64_t toNum, int runTime);
    void StartSetValueWithDelay(int64_t x, int DelayTime = 2);
    void IncreaseFromZeroTo(int64_t x);
    void SetCurNum(int64_t n) { curNum = n; }
    void SetToNull();
    int64_t GetValue() const { return curNum; }
    void SetColor(Platform::Color colour);
    // Stops a running count; the number and the text stay where they are.
    void SetToTarget();

    int time = 1;
    int fps = 20;
    float timeRate = 1.0f / 20;
    Platform::Handle<Platform::Text> number;
    int64_t curNum = 0;
    int64_t diffPerSec = 0;
    int64_t targetNum = 0;
    Platform::RoutineHandle _IEIncreaseNumber;

    std::string Describe() const override;

protected:
    void Start() override;
    void OnDisable() override;  // a hidden counter's count has ended

private:
    int64_t Steps() const;
    double StepSeconds() const;
    void Stop();
    void Show(int64_t value);
    bool Visible() const;
    Platform::Routine CountUp(int delay, int64_t steps);
    Platform::Routine CountDown(int delay, int64_t steps);

    bool counting_ = false;
};
