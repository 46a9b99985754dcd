#pragma once
// DizuzadManager: the Dizuzad theme's root; its hub is a DizuzadHub on "DizuzadHubUrl".

#include "slots/engine/DizuzadHub.h"
#include "slots/engine/SlotThemeRoot.h"

class DizuzadManager : public SlotThemeRoot<DizuzadManager, IDizuzadViewManager, DizuzadHub> {
public:
    std::optional<std::string> HubUrl(const DomainConfig& domain) const override { return domain.DizuzadHubUrl; }
    std::string TypeName() const override { return "DizuzadManager"; }
};
