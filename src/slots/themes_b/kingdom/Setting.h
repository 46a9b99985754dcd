#pragma once
// Setting: the Gold Kingdom settings window (sound, notifications, vibration) on its own keys.

#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/SlotThemeSetting.h"
#include "slots/themes_b/kingdom/SoundManager.h"

namespace RoruDozadodOvo::Managers {

class Setting : public SlotThemeSetting<Setting, KingdomManager, SoundManager> {
public:
    std::string TypeName() const override { return "Setting"; }
};

}  // namespace RoruDozadodOvo::Managers
