#pragma once
// Dancing::EffectManager: the Dancing screen's timed celebrations (big win, jackpot, bonus, free
// spins, crazy game, the ordinary win's prize count) and the switches of its lights and equaliser
// bars. Each ShowEffect_ operation is a routine the caller starts; starting one twice runs both,
// and a Hide ends the visible part early. Big wins and jackpots in real play reach the sharing hook
// and the device vibrates when the player allows it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "slots/engine/IView.h"
#include "slots/engine/SlotRef.h"
#include "slots/themes_a/dancing/MusicEffect.h"
#include "slots/themes_a/dancing/SoundManager.h"

namespace Dancing {

namespace View {
class ViewContainer;
}

// What the celebrations read of the theme's menu: the play mode and the bet per line.
class IPlayMenu {
public:
    virtual ~IPlayMenu() = default;
    virtual bool PlaysReal() const = 0;
    virtual int64_t GetBetValue() const = 0;
};

class EffectManager : public BSingleton<EffectManager> {
public:
    Platform::Handle<Platform::GameObject> EffectBigWin, EffectJackpot, EffectBonus, EffectFreeSpin, EffectCrazy,
        EffectFlycoin;
    Platform::Handle<TextNumberHelper> TxtBigwinValue, TxtJackpotValue;
    Platform::Handle<View::ViewContainer> Container;
    std::vector<Platform::Handle<MusicEffect>> ListLight, ListMusicEff;
    // The bonus and crazy views the celebrations lead into, and the menu; set by the screen.
    SlotRef<IView> ViewBonus, ViewTichLuy;
    SlotRef<IPlayMenu> Menu;

    Platform::Routine ShowEffect_Bigwin(int64_t win);
    void HideEffect_Bigwin();
    Platform::Routine ShowEffect_Jackpot(int64_t win);
    void HideEffect_Jackpot();
    Platform::Routine ShowEffect_Bonus();
    void HideEffect_Bonus();
    Platform::Routine ShowEffect_Freespin();
    void HideEffect_Freespin();
    Platform::Routine ShowEffect_Crazy();
    void HideEffect_Crazy();
    Platform::Routine Show_Flycoin(int64_t win);
    void Hide_Flycoin();
    void SetPrizeValue(int64_t value, TextNumberHelper* text);
    void ActionVibrate();
    void OnOffLightEff();
    void OnOffMusicEff();

    std::string TypeName() const override { return "EffectManager"; }

private:
    // The big win's and the jackpot's shared timeline; tier 0 takes the tier from the win's size.
    Platform::Routine Celebrate(int64_t win, Sound sound, Platform::Handle<Platform::GameObject> effect,
                                Platform::Handle<TextNumberHelper> value, double showSeconds, int32_t tier);
};

}  // namespace Dancing
