#pragma once
// Dizuzad::Setting: the Dizuzad settings panel (sound, honours ticker, vibration) with the theme's keys
// and sounds.

#include "slots/engine/SlotSettingPanel.h"
#include "slots/themes_a/dizuzad/SoundManager.h"

namespace Dizuzad {

class Setting : public SlotThemeSettingPanel<Setting, Settings, SoundManager> {};

}  // namespace Dizuzad
