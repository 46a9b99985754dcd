/*
 * Applies one mute flag to a theme's sources and reads the stored switches; reading a switch mutes
 * nothing itself.
 */
#include "slots/themes_b/SlotSoundBank.h"

#include "platform/engine/core/Settings.h"

void SlotSoundBank::SetMute(bool on) {
    // Unset sources are skipped; a source added to the class must join this list or ignores
    // muting.
    for (auto* source : {&Sound_Music_Bg, &Sound_Spin_Win, &Sound_Spin, &Sound_Spin_Done, &Sound_Start_Bonus, &Sound_Bonus_Win,
                         &Sound_Bonus_Lose, &Sound_Bonus_Bonus, &Sound_Effect, &Sound_Select_Line, &Sound_Select_Room})
        if (auto* s = source->Get()) s->SetMute(on);
}

bool SlotSoundBank::StoredSoundOn(const std::string& key) { return Platform::Settings::Shared().GetString(key) != "false"; }

// The match is exact: "True" or "1" reads as off.
bool SlotSoundBank::StoredVibrateOn(const std::string& key) { return Platform::Settings::Shared().GetString(key) == "true"; }
