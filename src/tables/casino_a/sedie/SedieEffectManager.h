#pragma once
// SedieEffectManager: the bowl at the Sedie table: the shaking animation, the four discs under the
// bowl showing the round's result (how many face up; which discs is drawn from a fresh random
// source each time, the first disc always up at TwoUp), the opening of the bowl (lifted to 80
// over 4 s, then open at 100 over 0.5 s), the bowl shown open at once for a player who has just
// joined, and the highlights of the winning gates. A result outside NoUp..FourUp draws no disc
// and lights no gate.

#include <string>
#include <vector>

#include "platform/engine/animation/Tween.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "tables/framework/SedieRecords.h"

class SedieEffectManager : public Platform::Component {
public:
    static constexpr float LiftedY = 80;
    static constexpr float OpenY = 100;
    static constexpr float LiftSeconds = 4;
    static constexpr float OpenSeconds = 0.5f;

    Platform::Handle<Platform::GameObject> PlateAnim, PlateReuslt, PlateBowl;
    std::vector<Platform::Handle<Platform::Image>> lsVile;  // the four discs
    Platform::SpritePtr spriteUp, spriteDown;
    Platform::Handle<Platform::GameObject> effectWinEven, effectWinOdd, effectWinThreeDown, effectWinThreeUp,
        effectWinFourDown, effectWinFourUp;

    void ShowShake();
    void HideShake();
    void ResetWhenNewGame();
    void ResetWhenClose();
    void StartOpenBowl(Sedie::EResult result);
    void ForceOpenBowl(Sedie::EResult result);
    void ShowWinEffect(Sedie::EResult result);
    void SetResult(Sedie::EResult result);
    void SetAllResultUp();
    void SetAllResultDown();

    // What the table shows: "up down up down", the bowl's height, the lit gates.
    std::string Discs() const;
    float BowlY() const;
    std::vector<std::string> LitGates() const;
    bool Opening() const { return static_cast<bool>(_corOpenBowl); }

    // The bowl, discs and highlights under `parent` ("Bowl"); the highlights go on the gates
    // named "Gate_<gate>" under `gates` when it is given.
    static SedieEffectManager* Build(Platform::GameObject* parent, Platform::GameObject* gates = nullptr);

    std::string Describe() const override;
    std::string TypeName() const override { return "SedieEffectManager"; }

private:
    Platform::Routine OpenBowl();
    void SetFace(size_t disc, bool up);
    // The highlight of `gate` (const or not, as `self` is).
    template <class Self>
    static auto& Highlight(Self& self, Sedie::EGate gate) {
        switch (gate) {
            case Sedie::EGate::Odd: return self.effectWinOdd;
            case Sedie::EGate::ThreeDown: return self.effectWinThreeDown;
            case Sedie::EGate::ThreeUp: return self.effectWinThreeUp;
            case Sedie::EGate::FourDown: return self.effectWinFourDown;
            case Sedie::EGate::FourUp: return self.effectWinFourUp;
            default: return self.effectWinEven;
        }
    }
    void KillBowl();

    Platform::Tween openBowlPharse1, openBowlPharse2;
    Platform::RoutineHandle _corOpenBowl;
};
