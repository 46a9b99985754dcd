#pragma once
// GroupElement: one group row: title, member count and a fold arrow for the members list.
// Only a group with a channel can be joined.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "voice/chat/VChatRecords.h"

class GroupElement : public Platform::Component {
public:
    Platform::Handle<Platform::Button> Button, ButtonShowMembers;
    VChatGroupData GroupData;

    void Init();
    void SetInfo(const VChatGroupData& groupData);
    void Select();
    void NotSelect();
    void IsShowingMembers(int isShow);
    void UpdateUserAmount(int32_t amount);
    std::string CountText() const { return _txtTotalUser ? _txtTotalUser->GetText() : std::string(); }
    bool Selected() const;

    void OnCloned(const Platform::CloneMap&) override { _isInit = false; }
    std::string Describe() const override { return GroupData.Title.value_or("") + " " + CountText(); }
    std::string TypeName() const override { return "GroupElement"; }

private:
    Platform::Handle<Platform::Text> _txtGroupName, _txtTotalUser;
    Platform::Handle<Platform::GameObject> _focusObj;
    bool _isInit = false;
};
