#pragma once
// PanelFriend: friends and pending friend requests, fetched each time the panel is shown:
// requests first (the last request of the answer on top), then friends in answer order; agency
// accounts are left out.

#include <vector>

#include "voice/ui/ContactList.h"

class PanelFriend : public ContactList {
public:
    void MapInfo(const ListAccountResponse& data);
    void RemoveUserUnFriend() { HideSelected(); }
    std::string TypeName() const override { return "PanelFriend"; }

protected:
    void OnEnable() override;

private:
    std::vector<VchatAccountModel> _listUserData;
};
