#pragma once
// BetGateBauCua: one animal gate of the Bau Cua board: its picture, everybody's total stake on it
// and the stake text it clears for a new session. Its stack is the gate object's
// MoneyBetImageBauCuaManager. After the dice it is marked won (its effect, white pictures) or
// lost (grey pictures) and may show one multiplier badge (2, 3, 4, 6 or 9): the dice showing it
// times the session's bonus multiplier on it, or without one the count of two or three dice.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"


class BetGateBauCua : public Platform::Component {
public:
    static constexpr Platform::Color Grey{0.5f, 0.5f, 0.5f, 1};

    Platform::Handle<Platform::Image> imgAvatarGate, img;
    Platform::Handle<Platform::Text> txtTotalMoneyBet, txtMyMoneyBet;
    Platform::Handle<Platform::GameObject> imgX2, imgX3, imgX4, imgX6, imgX9, effect;
    int32_t extend = 0;      // the session's bonus multiplier on this gate
    int32_t mutiExtend = 0;  // dice showing this gate

    // Clears stakes, marks, badges and the session's counts.
    void ResetNewGame();

    void ShowLoseGate();
    void ShowWinGate();
    void ShowNormalGate();
    // Shows the badge of `multiplyNumber` alone (none for a value without a badge).
    void Extend(int32_t multiplyNumber, bool isHaveEffect = false);
    void DisableExtend();
    // The badge after the dice.
    void ShowLastExtend();
    void IncreaseExtend() { ++mutiExtend; }
    // The badge shown (0 for none).
    int32_t Badge() const;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "BetGateBauCua"; }

protected:
    void Start() override;

private:
    void Paint(Platform::Color color);
};
