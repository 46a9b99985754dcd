/*
 * Runs an amount label up to a target with a coroutine. Count sets the shared step and target and
 * starts the routine, which adds the step until it reaches the target; the cases with nothing to
 * count go straight to SetTo.
 */
#include "fish_a/screens/TextNumberUpHelper.h"

#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

void TextNumberUpHelper::Awake() {
    _timeRate = Fps > 0 ? 1.f / static_cast<float>(Fps) : 0.f;
    _number = GetComponent<Platform::Text>();
}

void TextNumberUpHelper::Show(int64_t value) {
    if (Platform::Text* text = _number.Get()) text->SetText(AppUtils::FormatMoney4(value));
}

void TextNumberUpHelper::SetTo(int64_t x) {
    _curNum = x;
    Show(x);
}

void TextNumberUpHelper::SetToNull() {
    _curNum = 0;
    if (Platform::Text* text = _number.Get()) text->SetText("");
}

void TextNumberUpHelper::SetColor(Platform::Color colour) {
    if (Platform::Text* text = _number.Get()) text->SetColor(colour);
}

bool TextNumberUpHelper::Count(int64_t from, int64_t x) {
    const int64_t steps = static_cast<int64_t>(Time) * Fps;
    if (steps == 0) return false;
    // Whole-number division: with Time 1 and Fps 5, going from 100 to 1103 gives a step of 200.
    // The label shows 300, 500, 700, 900 and 1100, and the next sum, 1300, passes the target, so
    // 1103 is set.
    _diffPerSec = (x - from) / steps;
    _targetNum = x;
    if (IsActiveAndEnabled()) StartCoroutine(IEIncreaseNumber());
    return true;
}

void TextNumberUpHelper::IncreaseTo(int64_t x) {
    if (x <= _curNum || !Count(_curNum, x)) SetTo(x);
}

void TextNumberUpHelper::IncreaseFromZeroTo(int64_t x) {
    _curNum = 0;
    // A count of no steps shows the target rather than dividing by zero.
    if (!Count(0, x)) SetTo(x);
}

Platform::Routine TextNumberUpHelper::IEIncreaseNumber() {
    // A difference of 3 over 5 steps gives a step of 0, with which the loop below would not reach
    // its target.
    if (_diffPerSec == 0) {
        SetTo(_targetNum);
        co_return;
    }
    for (;;) {
        _curNum += _diffPerSec;
        if (_curNum >= _targetNum) break;
        Show(_curNum);
        // 1 / Fps in double: the float _timeRate lies just above 0.2 and would wait a frame more.
        co_await Platform::WaitForSeconds(Fps > 0 ? 1.0 / Fps : _timeRate);
    }
    SetTo(_targetNum);
}

std::string TextNumberUpHelper::Describe() const { return "value " + AppUtils::FormatMoney4(_curNum); }

}  // namespace Vurev
