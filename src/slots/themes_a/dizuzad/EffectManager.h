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
#include "slots/themes_a/dizuzad/SoundManager.h"

namespace Dizuzad {

// The device's vibration; the desktop has none, tests record.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Vibrate() = 0;
};

namespace View {
class ViewContainer;
}

class EffectManager : public Platform::Component {
public:
    static constexpr int32_t TierJackpot = 1, TierBig = 2, TierHuge = 3;

    static inline Platform::Handle<EffectManager> Instance;
    // The vibration in use (none on the desktop).
    static inline IVibrator* Vibrator = nullptr;
    // Where a shared win goes; the app's sharing routine unless a test replaces it.
    static inline std::function<void(int32_t tier, int64_t win)> ShareHook;

    Platform::Handle<Platform::GameObject> EffectBigWin, EffectJackpot, EffectBonus, EffectFreeSpin, EffectFlycoin;
    Platform::Handle<TextNumberHelper> TxtBigwinValue, TxtJackpotValue;
    Platform::Handle<AnimationControl> TitanAnim;
    Platform::Handle<View::ViewContainer> Container;

    Platform::Routine Show_Bigwin(int64_t win);
    void Hide_Bigwin();
    Platform::Routine Show_Jackpot(int64_t win);
    void Hide_Jackpot();
    Platform::Routine Show_Bonus();
    void Hide_Bonus();
    Platform::Routine Show_Freespin();
    void Hide_Freespin();
    Platform::Routine Show_Flycoin(int64_t win);
    void Hide_Flycoin();
    void SetPrizeValue(int64_t value, TextNumberHelper* text);
    void ActionVibrate();
    // The sharing tier of a win at a bet per line: 3, 2 or 0 (none).
    static int32_t BigWinTier(int64_t win, int64_t betPerLine);

    std::string TypeName() const override { return "EffectManager"; }

protected:
    void OnEnable() override;

private:
    void Share(int32_t tier, int64_t win);
    // The big win's and the jackpot's shared timeline; tier 0 takes the tier from the win's size.
    Platform::Routine Celebrate(int64_t win, Sound sound, Platform::Handle<Platform::GameObject> effect,
                                Platform::Handle<TextNumberHelper> value, double showSeconds, int32_t tier);
};

}  // namespace Dizuzad
