#pragma once
// Dancing::Setting: the Dancing settings panel (sound, honours ticker, vibration) with the theme's keys
// and sounds.

#include "slots/engine/SlotSettingPanel.h"
#include "slots/themes_a/dancing/SoundManager.h"

namespace Dancing {

class Setting : public SlotThemeSettingPanel<Setting, Settings, SoundManager> {};

}  // namespace Dancing
