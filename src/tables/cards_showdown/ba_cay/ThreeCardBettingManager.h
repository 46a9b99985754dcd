#pragma once
// ThreeCardBettingManager: the bet slider of a playing non-dealer at the Ba Cay table. The slider
// runs from the table's minimum to its maximum bet in steps of a tenth of the minimum; the chosen
// bet goes to the hub as "Bet" and the panel hides. The slider keeps its place between rounds;
// only Init (each "joinGame") puts it back to the minimum.
//
// Rounding: halves go to the even neighbour, and a rounded amount never leaves [min, max]; a
// minimum below 10 steps by 1.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

class ThreeCardBettingManager : public Platform::Component {
public:
    static constexpr double LabelPoints[3] = {0.3, 0.6, 0.8};

    Platform::Handle<Platform::Slider> SdBetting;
    Platform::Handle<Platform::Text> TxtBetValue, TxtBet0, TxtBet1, TxtBet2;
    Platform::Handle<Platform::Button> BtnConfirm, BtnAdd, BtnSub;

    void Init(int32_t min, int32_t max);
    void Show();
    void Hide();
    void AddBetValue();
    void SubBetValue();
    void SendBetting();
    int32_t BetRound(double value) const;
    void OnBetValueChange();

    int32_t BetValue() const { return _betValue; }
    int32_t Unit() const { return _unit; }
    // The step for a table minimum: a tenth of it, at least 1.
    static int32_t UnitOf(int32_t min) { return min / 10 > 0 ? min / 10 : 1; }

    std::string Describe() const override;
    std::string TypeName() const override { return "ThreeCardBettingManager"; }

protected:
    void Awake() override;

private:
    int32_t _betValue = 0;
    int32_t _minBet = 0;
    int32_t _maxBet = 0;
    int32_t _unit = 1;
};
