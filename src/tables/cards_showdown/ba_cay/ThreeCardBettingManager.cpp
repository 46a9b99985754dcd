/*
 * Turns a slider position between 0 and 1 into a stepped bet and sends it to the hub. Init
 * supplies the bounds and the step. After that the slider leads: the plus and minus buttons just
 * move it, and its change event runs OnBetValueChange, which works out the bet, the button states
 * and the text.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardBettingManager.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"
#include "tables/cards_showdown/ba_cay/ThreeCardManager.h"

namespace {
// Nearest whole number, halves to the even neighbour (independent of the floating-point mode).
double RoundHalfEven(double v) {
    // 2.5 becomes 2 and 3.5 becomes 4, as the even neighbour wins a tie.
    const double down = std::floor(v);
    const double rest = v - down;
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}
}  // namespace

void ThreeCardBettingManager::Awake() {
    LayoutKit::Bind(this, BtnConfirm, &ThreeCardBettingManager::SendBetting);
    LayoutKit::Bind(this, BtnAdd, &ThreeCardBettingManager::AddBetValue);
    LayoutKit::Bind(this, BtnSub, &ThreeCardBettingManager::SubBetValue);
    if (auto* slider = SdBetting.Get()) {
        Platform::Handle<ThreeCardBettingManager> self(this);
        slider->OnValueChanged().AddListener(this, [self](float) {
            if (auto* s = self.Get()) s->OnBetValueChange();
        });
    }
}

void ThreeCardBettingManager::Init(int32_t min, int32_t max) {
    _betValue = min;
    _minBet = min;
    _maxBet = max;
    _unit = UnitOf(min);
    // The change listener is not run here, so the bet, its text and the minus button are set
    // directly.
    if (auto* slider = SdBetting.Get()) slider->SetValueWithoutNotify(0);
    Utils::DisableWithSprite(BtnSub.Get());
    if (auto* t = TxtBetValue.Get()) t->SetText(Utils::NumberGroup(_betValue));
    Platform::Text* labels[3] = {TxtBet0.Get(), TxtBet1.Get(), TxtBet2.Get()};
    // The labels stand at 30, 60 and 80 percent of the range: for 1000 to 5000 they read 2,200,
    // 3,400 and 4,200 in value. The subtraction is done in double, so it cannot overflow.
    for (size_t i = 0; i < 3; ++i)
        if (labels[i])
            labels[i]->SetText(Utils::NumberGroup(BetRound(min + (static_cast<double>(max) - min) * LabelPoints[i])));
}

void ThreeCardBettingManager::Show() { GetGameObject()->SetActive(true); }
void ThreeCardBettingManager::Hide() { GetGameObject()->SetActive(false); }

int32_t ThreeCardBettingManager::BetRound(double value) const {
    // An amount at or past a bound becomes that bound exactly, even if the step does not divide
    // it. Past these two returns the value lies strictly between the bounds, so clamp below gets
    // them in the right order. With a step of 100, 2250 gives 22.5 steps and so 2200, while 2350
    // gives 23.5 and so 2400.
    if (value >= _maxBet) return _maxBet;
    if (value <= _minBet) return _minBet;
    const double rounded = RoundHalfEven(value / _unit) * _unit;
    // A step that does not divide the bounds could round past them.
    return static_cast<int32_t>(std::clamp(rounded, static_cast<double>(_minBet), static_cast<double>(_maxBet)));
}

void ThreeCardBettingManager::OnBetValueChange() {
    const float value = SdBetting.Get() ? SdBetting->Value() : 0.f;
    // The offset is made whole before it is stepped: in a range of 1000 to 5000, a position of
    // 0.256 gives 1024, and the bet of 2024 becomes 2000.
    const float raw = static_cast<float>(RoundHalfEven(value * static_cast<float>(_maxBet - _minBet)));
    _betValue = BetRound(static_cast<double>(_minBet) + raw);
    Utils::EnableWithSprite(BtnAdd.Get(), _betValue < _maxBet);
    Utils::EnableWithSprite(BtnSub.Get(), _betValue > _minBet);
    if (auto* t = TxtBetValue.Get()) t->SetText(Utils::NumberGroup(_betValue));
}

void ThreeCardBettingManager::AddBetValue() {
    auto* slider = SdBetting.Get();
    // Equal bounds stop here, since the step is divided by the range below. For a step of 100 in a
    // range of 4000 the slider moves by 0.025.
    if (!slider || _betValue >= _maxBet || _maxBet <= _minBet) return;
    slider->SetValue(std::clamp(slider->Value() + static_cast<float>(_unit) / (_maxBet - _minBet), 0.f, 1.f));
}

void ThreeCardBettingManager::SubBetValue() {
    auto* slider = SdBetting.Get();
    if (!slider || _betValue <= _unit || _maxBet <= _minBet) return;
    slider->SetValue(std::clamp(slider->Value() - static_cast<float>(_unit) / (_maxBet - _minBet), 0.f, 1.f));
}

// The bet was already stepped and bounded by Init or the slider, so it goes out as it is.
void ThreeCardBettingManager::SendBetting() {
    if (auto table = ThreeCardManager::Instance(); table.IsAlive())
        if (auto* hub = table->Hub()) hub->Bet(_betValue);
    Hide();
}

std::string ThreeCardBettingManager::Describe() const { return "bet slider " + Utils::NumberGroup(_betValue); }
