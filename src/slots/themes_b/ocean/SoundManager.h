#pragma once
// SoundManager: the Ocean scene's sound bank, registered as the scene's instance when it wakes.

#include "core/BSingleton.h"
#include "slots/themes_b/SlotSoundBank.h"

namespace Ocean::Managers {

class SoundManager : public BSingleton<SoundManager, SlotSoundBank> {
public:
    std::string TypeName() const override { return "SoundManager"; }
};

}  // namespace Ocean::Managers
