#pragma once
// Dizuzad::EffectManager: the screen's timed celebrations (big win, jackpot, bonus, free spins,
// the ordinary win's coin flight). Each Show_ operation is a routine the caller starts; starting
// one twice runs both, and a Hide ends the visible part early. Big wins and jackpots in real play
// reach the sharing hook (tier 1 jackpot, 2 at 500x and 3 at 8,000x the bet per line) and the
// device vibrates when the player allows it.

#include <cstdint>
#include <functional>
#include <string>

#include "core/AnimationControl.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/themes_a/dizuzad/SoundManager.h"

namespace Dizuzad {

using IVibrator = ISlotVibrator;

namespace View {
class ViewContainer;
}

class EffectManager : public Platform::Component {
public:
    static constexpr int32_t TierJackpot = SlotThemeEffects::TierJackpot, TierBig = SlotThemeEffects::TierBig,
                             TierHuge = SlotThemeEffects::TierHuge;

    static inline Platform::Handle<EffectManager> Instance;
    // The vibration and the sharing hook all slot themes use.
    static inline ISlotVibrator*& Vibrator = SlotThemeEffects::Vibrator;
    static inline std::function<void(int32_t tier, int64_t win)>& ShareHook = SlotThemeEffects::ShareHook;

    Platform::Handle<Platform::GameObject> EffectBigWin, EffectJackpot, EffectBonus, EffectFreeSpin, EffectAccumulate,
        EffectFlycoin;
    Platform::Handle<TextNumberHelper> TxtBigwinValue, TxtJackpotValue;
    Platform::Handle<Platform::Text> TxtAccumulateValue;
    Platform::Handle<AnimationControl> TitanAnim, AngelAnim;
    Platform::Handle<View::ViewContainer> Container;

    Platform::Routine Show_Bigwin(int64_t win);
    void Hide_Bigwin();
    Platform::Routine Show_Jackpot(int64_t win);
    void Hide_Jackpot();
    Platform::Routine Show_Bonus();
    void Hide_Bonus();
    Platform::Routine Show_Freespin();
    void Hide_Freespin();
    // The completed accumulate meter's prize, and its angel's celebration.
    Platform::Routine Show_Accumulate(int64_t prize);
    void Hide_Accumulate();
    Platform::Routine PlayAngelAnim();
    Platform::Routine Show_Flycoin(int64_t win);
    void Hide_Flycoin();
    void SetPrizeValue(int64_t value, TextNumberHelper* text);
    void ActionVibrate();
    // The sharing tier of a win at a bet per line: 3, 2 or 0 (none).
    static int32_t BigWinTier(int64_t win, int64_t betPerLine) { return SlotThemeEffects::BigWinTier(win, betPerLine); }

    std::string TypeName() const override { return "EffectManager"; }

protected:
    void OnEnable() override;

private:
    // The big win's and the jackpot's shared timeline; tier 0 takes the tier from the win's size.
    Platform::Routine Celebrate(int64_t win, Sound sound, Platform::Handle<Platform::GameObject> effect,
                                Platform::Handle<TextNumberHelper> value, double showSeconds, int32_t tier);
};

}  // namespace Dizuzad
