#pragma once
// DancingManager: the Dancing theme's root; its hub is a DancingHub on "DancingHubUrl".

#include "slots/engine/DancingHub.h"
#include "slots/engine/SlotThemeRoot.h"

class DancingManager : public SlotThemeRoot<DancingManager, IDancingViewManager, DancingHub> {
public:
    std::optional<std::string> HubUrl(const DomainConfig& domain) const override { return domain.DancingHubUrl; }
    std::string TypeName() const override { return "DancingManager"; }
};
