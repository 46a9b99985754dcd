#pragma once
// PokerBettingManager: the panel that chooses the amount of a bet or raise: a slider over the
// action's range, one-step buttons (a step is twice the room's minimum bet), the half, three-
// quarter and full pot buttons and the minimum. Amounts inside the range snap to whole steps,
// going up from 0.45 of a step; the ends of the range are reached exactly, and a snapped amount
// beyond an end that is not a whole step becomes that end.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_showdown/poker/PokerEnums.h"

class PokerBettingManager : public Platform::Component {
public:
    Platform::Handle<Platform::Slider> SdBetting;  // 0 to 1
    Platform::Handle<Platform::Text> TxtBetValue1, TxtBetValue2, TxtQMax, TxtHMax, Txt3QMax, TxtPotValue;
    Platform::Handle<Platform::Button> BtnConfirm, BtnAdd, BtnSub, BtnHPot, BtnPot, Btn3QPot, BtnMin;

    void Init(int32_t minBet, int64_t min, int64_t max, int64_t pot, Poker::PokerActions action);
    int64_t BetRound(double value) const;
    void SendBetting();
    void AddBetValue();
    void SubBetValue();
    void OnSelectHalfPot();
    void OnSelect3QPot();
    void OnSelectPot();
    void OnSelectMin();
    void OnBetValueChange();
    void Hide();

    int64_t BetValue() const { return _betValue; }
    bool IsOpen() const { return GetGameObject()->ActiveSelf(); }

    // The panel under `parent`, hidden.
    static PokerBettingManager* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "PokerBettingManager"; }

protected:
    void Awake() override;

private:
    void SetSlider(float value);
    float Range() const { return static_cast<float>(_maxValue - _minValue); }

    int64_t _betValue = 0, _minValue = 0, _maxValue = 0, _potValue = 0;
    int32_t _minBet = 0;
    Poker::PokerActions _action = Poker::PokerActions::Bet;
};
