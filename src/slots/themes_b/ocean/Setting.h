#pragma once
// Setting: the Ocean settings window (sound, notifications, vibration) on its own keys.

#include "slots/engine/OceanManager.h"
#include "slots/themes_b/SlotThemeSetting.h"
#include "slots/themes_b/ocean/SoundManager.h"

namespace Ocean::Managers {

class Setting : public SlotThemeSetting<Setting, OceanManager, SoundManager> {
public:
    std::string TypeName() const override { return "Setting"; }
};

}  // namespace Ocean::Managers
