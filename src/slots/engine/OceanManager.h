#pragma once
// OceanManager: the Ocean theme's root; its hub is an OceanHub on "OceanHubUrl". RoomId is the
// room last chosen on its room screen; GamePlayer the last join or spin record and BonusData the
// last bonus result, as the theme's view manager received them.

#include "slots/engine/OceanHub.h"
#include "slots/engine/SlotThemeRoot.h"

class OceanManager : public SlotThemeRoot<OceanManager, IOceanViewManager, OceanHub> {
public:
    int32_t RoomId = 1;
    Ocean::Model::GamePlayer GamePlayer;
    Platform::Json::Raw BonusData;
    // The stored settings of the theme's sound and vibration switches.
    static constexpr const char* SOUND_SAVE = "SoundOcean";
    static constexpr const char* VIBRATE_SAVE = "VibrateOcean";

    std::optional<std::string> HubUrl(const DomainConfig& domain) const override { return domain.OceanHubUrl; }
    std::string TypeName() const override { return "OceanManager"; }
};
