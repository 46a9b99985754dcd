#pragma once
// PanelBlock: the blocked accounts, fetched each time the panel is shown.

#include "voice/ui/ContactList.h"

class PanelBlock : public ContactList {
public:
    void MapInfo(const ListAccountResponse& data);
    void RemoveUserUnblock() { HideSelected(); }
    std::string TypeName() const override { return "PanelBlock"; }

protected:
    void OnEnable() override;
};
