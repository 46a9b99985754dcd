#pragma once
// DiroEffectManager: the big-win and jackpot effects with their prizes counting up from 0. The
// table starts a turn-off timer after each effect; the first timer to end (or the exit button)
// turns the effect off and stops only the timer kept last.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform
class AnimationControl;
class TextNumberHelper;

class DiroEffectManager : public Platform::Component {
public:
    Platform::Handle<Platform::Button> btnExit;
    Platform::Handle<TextNumberHelper> txtBigWinPrize, txtJackPotPrize;
    Platform::Handle<Platform::GameObject> panelBigWin, panelJackPot;

    void ShowBigWin(int64_t bigWinValue);
    void ShowJackPot(int64_t jackPotvalue);
    void StartTurnOffEffect(double time);
    void TurnOffEffect();
    bool Showing() const { return showing_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "DiroEffectManager"; }

protected:
    void Start() override;

private:
    Platform::Routine IETurnOffEffect(double time);
    void Play(const char* state);
    void ShowExit(bool shown);

    Platform::Handle<AnimationControl> _animationController;
    Platform::RoutineHandle _IETimePlayEffect;
    bool showing_ = false;
};
