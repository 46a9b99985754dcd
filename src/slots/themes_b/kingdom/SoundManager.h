#pragma once
// SoundManager: the Gold Kingdom scene's sound bank, registered as the scene's instance when it wakes.

#include "core/BSingleton.h"
#include "slots/themes_b/SlotSoundBank.h"

namespace RoruDozadodOvo::Managers {

class SoundManager : public BSingleton<SoundManager, SlotSoundBank> {
public:
    std::string TypeName() const override { return "SoundManager"; }
};

}  // namespace RoruDozadodOvo::Managers
