#pragma once
// UserEntry: one contact row (friend, friend request either way, blocked account, support, admin,
// search result). Selecting it opens a conversation, the block notice or a friend-request notice
// by the row's kind.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "voice/chat/VChatRecords.h"

class UserEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Button> Button;
    EAccountChatType AccountType = EAccountChatType::None;
    int32_t AccountId = 0;
    std::string NickName;

    void Init();
    void SetInfo(EAccountChatType accountType, int32_t accountId, const std::string& nickname, bool isFriend,
                 const VchatAccountModel* accountData);
    void SetBlockInfo(bool isBlock);
    // The row's unread mark: the count of messages waiting in its conversation (0 hides it).
    void SetUnread(int32_t count);
    int32_t Unread() const { return _unread; }
    void Select();
    void UnSelect();

    bool IsBlock() const { return _isBlock; }
    bool IsFriend() const { return _isFriend; }
    bool Selected() const;
    const VchatAccountModel& AccountData() const { return _accountData; }
    std::string AvatarName() const;

    void OnCloned(const Platform::CloneMap&) override { _isInit = false; }
    std::string Describe() const override;
    std::string TypeName() const override { return "UserEntry"; }

private:
    void ShowLock();
    Platform::Handle<Platform::Image> _imgAvatar, _imgStatus;
    Platform::Handle<Platform::Text> _txtName;
    Platform::Handle<Platform::GameObject> _focusObj;
    Platform::Handle<Platform::GameObject> _unreadMark;
    Platform::Handle<Platform::Text> _txtUnread;
    bool _isInit = false, _isBlock = false, _isFriend = false;
    int32_t _unread = 0;
    VchatAccountModel _accountData;
};
