#pragma once
// PanelSearch: the one result row of a nickname search, classified by the player's contacts
// (exact, case-sensitive nickname).

#include <string>

#include "platform/engine/core/Component.h"
#include "voice/ui/UserEntry.h"

class PanelSearch : public Platform::Component {
public:
    Platform::Handle<UserEntry> UserSearchResult;

    void ShowResultSearch(int32_t accountId, const std::string& nickname);
    // Classifies the searched nickname by the contact list.
    void MapResult(int32_t accountId, const std::string& nickname, const ListAccountResponse& data);
    void OnClickUser();
    std::string TypeName() const override { return "PanelSearch"; }

protected:
    void Start() override;
};
