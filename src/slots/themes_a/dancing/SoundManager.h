#pragma once
// Dancing::SoundManager: every sound of the Dancing theme, muted or unmuted at once. Settings
// holds the theme's stored switches.

#include "slots/engine/SlotThemeSounds.h"

namespace Dancing {

enum class Sound {
    Sound_Play_Win, Sound_Play_Lose, Sound_Play_StartSpin, Sound_Play_Spin, BackgroundMusic, Sound_Bonus_StartMini1,
    Sound_Bonus_ClickItemMini1, Sound_Bonus_ClickItemMini2, Sound_Bonus_StartMini2, Sound_Bigwin, Sound_Jackpot,
    Sound_Bonus, Sound_Tichluy, Sound_Tientang, Sound_ExpanWild, Sound_Crazyclick, Sound_Button_Line, Sound_Button_Bet,
    Sound_Button_Auto
};

class SoundManager : public SlotThemeSounds<SoundManager, Sound> {
public:
    static const char* Name(Sound sound);
};

// The theme's stored switches.
struct Settings {
    static constexpr const char* SoundKey = "PlayerSoundDC";
    static constexpr const char* VibrateKey = "PlayerVibrateDC";
};

}  // namespace Dancing
