#pragma once
// Dizuzad::SoundManager: every sound of the theme, muted or unmuted at once. Settings holds the
// theme's stored switches: sound is off only for exactly "false", vibration on only for exactly
// "true".

#include "slots/engine/SlotThemeSounds.h"

namespace Dizuzad {

enum class Sound {
    Sound_Play_Win, Sound_Play_Lose, Sound_Play_StartSpin, Sound_Play_Spin, BackgroundMusic, Sound_Bonus_StartMini1,
    Sound_Bonus_Hit, Sound_Bonus_ClickItemMini2, Sound_Bonus_StartMini2, Sound_X2_Click, Sound_X2_Win, Sound_X2_Lose,
    Sound_Bigwin, Sound_Jackpot, Sound_Bonus, Sound_Tichluy, Sound_Tientang, Sound_Button_Line, Sound_Button_Bet,
    Sound_Button_X2, Sound_Button_Auto
};

class SoundManager : public SlotThemeSounds<SoundManager, Sound> {
public:
    static const char* Name(Sound sound);
};

// The theme's stored switches.
struct Settings {
    static constexpr const char* SoundKey = "PlayerSoundOLP";
    static constexpr const char* VibrateKey = "PlayerVibrateOLP";
    static bool SoundOn();
    static bool VibrateOn();
    static void SetSound(bool on);
    static void SetVibrate(bool on);
};

}  // namespace Dizuzad
