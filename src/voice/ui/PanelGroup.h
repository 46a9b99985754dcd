#pragma once
// PanelGroup: the player's groups, fetched each time the panel is shown; selecting a group joins
// its channel; the members list of the group the player is in folds open below its row.

#include <vector>

#include "platform/engine/core/Component.h"
#include "voice/chat/VoicePlayer.h"
#include "voice/ui/GroupElement.h"
#include "voice/ui/GroupMemberElement.h"

class PanelGroup : public Platform::Component {
public:
    static constexpr float MemberHeight = 50, GroupRowHeight = 40, MinContentHeight = 290;

    Platform::Handle<Platform::GameObject> GroupSample, Content, PanelMembers, MemberSample;

    void MapInfo(const GroupDataResponse& data);
    void OnClickGroup(int id);
    void OnClickShowMembers(int id);
    void AddNewUserToGroup(int32_t count, const VoicePlayer& newUser);
    void RemoveUserOnGroup(uint32_t session);
    void UserTalking(uint32_t, bool) {}
    void ResetAll();

    const std::vector<Platform::Handle<GroupElement>>& Groups() const { return _listGroup; }
    std::vector<GroupMemberElement*> ShownMembers() const;
    int32_t MembersCount() const { return _currentMembersCount; }

    std::string TypeName() const override { return "PanelGroup"; }

protected:
    void OnEnable() override;

private:
    void Size();
    std::vector<Platform::Handle<GroupElement>> _listGroup;
    std::vector<Platform::Handle<GroupMemberElement>> _listMembers;
    int _currentIndexShowMember = 0;
    int32_t _currentMembersCount = 0;
};
