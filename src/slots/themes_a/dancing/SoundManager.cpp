/*
 * Finds a sound's name by its enum value, so the table must keep the order of Sound:
 * BackgroundMusic has value 4 and stands fifth. A new sound needs its name at the same place.
 */
#include "slots/themes_a/dancing/SoundManager.h"

namespace Dancing {

const char* SoundManager::Name(Sound sound) {
    static const char* const names[] = {
        "Sound_Play_Win", "Sound_Play_Lose", "Sound_Play_StartSpin", "Sound_Play_Spin", "BackgroundMusic",
        "Sound_Bonus_StartMini1", "Sound_Bonus_ClickItemMini1", "Sound_Bonus_ClickItemMini2", "Sound_Bonus_StartMini2",
        "Sound_Bigwin", "Sound_Jackpot", "Sound_Bonus", "Sound_Tichluy", "Sound_Tientang", "Sound_ExpanWild",
        "Sound_Crazyclick", "Sound_Button_Line", "Sound_Button_Bet", "Sound_Button_Auto"};
    return names[static_cast<int>(sound)];
}

}  // namespace Dancing
