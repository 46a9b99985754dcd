/*
 * Maps each theme sound to its name and turns the two stored switches into calls on the shared
 * SlotThemeEffects, with one key for sound and one for vibration.
 */
#include "slots/themes_a/dizuzad/SoundManager.h"

#include "slots/engine/SlotThemeEffects.h"

namespace Dizuzad {

const char* SoundManager::Name(Sound sound) {
    // Indexed by the enum value, so the order must match Sound entry for entry: BackgroundMusic
    // has value 4 and reads the fifth name.
    static const char* const names[] = {
        "Sound_Play_Win", "Sound_Play_Lose", "Sound_Play_StartSpin", "Sound_Play_Spin", "BackgroundMusic",
        "Sound_Bonus_StartMini1", "Sound_Bonus_Hit", "Sound_Bonus_ClickItemMini2", "Sound_Bonus_StartMini2",
        "Sound_X2_Click", "Sound_X2_Win", "Sound_X2_Lose", "Sound_Bigwin", "Sound_Jackpot", "Sound_Bonus",
        "Sound_Tichluy", "Sound_Tientang", "Sound_Button_Line", "Sound_Button_Bet", "Sound_Button_X2",
        "Sound_Button_Auto"};
    return names[static_cast<int>(sound)];
}

bool Settings::SoundOn() { return SlotThemeEffects::SoundOn(SoundKey); }
bool Settings::VibrateOn() { return SlotThemeEffects::VibrateOn(VibrateKey); }
void Settings::SetSound(bool on) { SlotThemeEffects::Store(SoundKey, on); }
void Settings::SetVibrate(bool on) { SlotThemeEffects::Store(VibrateKey, on); }

}  // namespace Dizuzad
