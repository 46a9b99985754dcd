#include "core/TextNumberHelper.h"

#include <cmath>

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

int64_t TextNumberHelper::Steps() const {
    const int64_t steps = static_cast<int64_t>(time) * fps;
    return steps > 0 ? steps : 1;  // a layout with no time still ends on its target
}

void TextNumberHelper::Start() {
    timeRate = fps > 0 ? 1.0f / static_cast<float>(fps) : 0.05f;
    // The text of its own object; a text set in the layout stays when the object has none.
    if (auto* own = GetComponent<Platform::Text>()) number = Platform::Handle<Platform::Text>(own);
    if (!number) Platform::Log::Error("TextNumberHelper Text number is Null");
}

void TextNumberHelper::OnDisable() {
    _IEIncreaseNumber = {};
    counting_ = false;
}

void TextNumberHelper::Stop() {
    if (_IEIncreaseNumber) StopCoroutine(_IEIncreaseNumber);
    _IEIncreaseNumber = {};
    counting_ = false;
}

// The step wait, to the microsecond: the single-precision step (0.05f) is a hair above its decimal
// value and would otherwise miss a frame that lands exactly on the step.
double TextNumberHelper::StepSeconds() const { return std::round(static_cast<double>(timeRate) * 1e6) / 1e6; }

void TextNumberHelper::Show(int64_t value) {
    if (auto* t = number.Get()) t->SetText(Utils::NumberGroup(value));
}

namespace {
// The distance between two counts, and a share of it, wide enough for any two 64-bit amounts (a
// jackpot near the top of the range would otherwise overflow and show as 0).
__int128 Gap(int64_t from, int64_t to) { return static_cast<__int128>(to) - from; }
int64_t Share(int64_t from, int64_t to, int64_t parts) { return static_cast<int64_t>(Gap(from, to) / parts); }
// One step of `step` from `from` towards `target`, never past it.
int64_t StepTowards(int64_t from, int64_t target, int64_t step) {
    const __int128 gap = Gap(from, target);
    if (gap >= 0) return gap > step ? from + step : target;
    return -gap > step ? from - step : target;
}
}  // namespace

bool TextNumberHelper::Visible() const { return GetGameObject()->ActiveInHierarchy() && !IsDestroying(); }

void TextNumberHelper::SetTo(int64_t x) {
    Stop();
    curNum = x;
    if (!number) number = Platform::Handle<Platform::Text>(GetComponent<Platform::Text>());
    Show(x);
}

void TextNumberHelper::StartIncreaseTo(int64_t x) {
    if (!Visible()) return;
    Stop();
    if (x > curNum) {
        diffPerSec = Share(curNum, x, Steps());
        targetNum = x;
        _IEIncreaseNumber = StartCoroutine(CountUp(0, Steps()));
    } else {
        SetTo(x);
    }
}

void TextNumberHelper::StartIncreaseTo(int64_t toNum, int runTime) {
    if (!Visible()) return;
    Stop();
    const int64_t steps = static_cast<int64_t>(runTime) * fps;
    if (toNum <= curNum || steps <= 0) {  // no time to count in: straight to the target
        SetTo(toNum);
        return;
    }
    curNum += static_cast<int64_t>(Gap(curNum, toNum) * 9 / 10);
    Show(curNum);
    diffPerSec = Share(curNum, toNum, steps);
    targetNum = toNum;
    _IEIncreaseNumber = StartCoroutine(CountUp(0, steps));
}

void TextNumberHelper::StartSetValueWithDelay(int64_t x, int DelayTime) {
    if (x == 0) return;
    if (curNum == 0 || Gap(curNum, x) > curNum / 20) curNum = x + Share(x, curNum, 20);  // not drawn
    if (!Visible()) return;
    Stop();
    targetNum = x;
    if (curNum < x) {
        diffPerSec = Share(curNum, x, Steps());
        _IEIncreaseNumber = StartCoroutine(CountUp(DelayTime, Steps()));
    } else {
        diffPerSec = Share(x, curNum, Steps());
        _IEIncreaseNumber = StartCoroutine(CountDown(DelayTime, Steps()));
    }
}

void TextNumberHelper::IncreaseFromZeroTo(int64_t x) {
    curNum = 0;
    diffPerSec = x / Steps();
    targetNum = x;
    Stop();
    if (Visible()) _IEIncreaseNumber = StartCoroutine(CountUp(0, Steps()));
}

void TextNumberHelper::SetToNull() {
    if (!number) number = Platform::Handle<Platform::Text>(GetComponent<Platform::Text>());
    if (auto* t = number.Get()) t->SetText("");
}

void TextNumberHelper::SetColor(Platform::Color colour) {
    if (auto* t = number.Get()) t->SetColor(colour);
}

void TextNumberHelper::SetToTarget() { Stop(); }

// A step of zero (a difference smaller than the number of steps) waits out the count's steps and
// then shows the target, so such a count still ends on time.
Platform::Routine TextNumberHelper::CountUp(int delay, int64_t steps) {
    if (delay > 0) co_await Platform::WaitForSeconds(delay);
    if (!number) number = Platform::Handle<Platform::Text>(GetComponent<Platform::Text>());
    if (!number) co_return;
    counting_ = true;
    curNum = StepTowards(curNum, targetNum, diffPerSec);
    for (int64_t step = 1; curNum < targetNum && (diffPerSec > 0 || step < steps); ++step) {
        Show(curNum);
        co_await Platform::WaitForSeconds(StepSeconds());
        curNum = StepTowards(curNum, targetNum, diffPerSec);
    }
    curNum = targetNum;
    Show(curNum);
    counting_ = false;
}

Platform::Routine TextNumberHelper::CountDown(int delay, int64_t steps) {
    if (delay > 0) co_await Platform::WaitForSeconds(delay);
    if (!number) co_return;
    counting_ = true;
    curNum = StepTowards(curNum, targetNum, diffPerSec);
    for (int64_t step = 1; curNum > targetNum && (diffPerSec > 0 || step < steps); ++step) {
        Show(curNum);
        co_await Platform::WaitForSeconds(StepSeconds());
        curNum = StepTowards(curNum, targetNum, diffPerSec);
    }
    curNum = targetNum;
    Show(curNum);
    counting_ = false;
}

std::string TextNumberHelper::Describe() const {
    return "value=" + std::to_string(curNum) + (counting_ ? " counting to " + std::to_string(targetNum) : "");
}
