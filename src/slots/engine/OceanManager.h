#pragma once
// OceanManager: the Ocean theme's root; its hub is an OceanHub on "OceanHubUrl". RoomId is the
// room last chosen on its room screen.

#include "slots/engine/OceanHub.h"
#include "slots/engine/SlotThemeRoot.h"

class OceanManager : public SlotThemeRoot<OceanManager, IOceanViewManager, OceanHub> {
public:
    int32_t RoomId = 1;

    std::optional<std::string> HubUrl(const DomainConfig& domain) const override { return domain.OceanHubUrl; }
    std::string TypeName() const override { return "OceanManager"; }
};
