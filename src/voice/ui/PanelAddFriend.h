#pragma once
// PanelAddFriend: the three friend-request notices (not a friend, request sent, request received)
// and their actions; a refused action shows "vc44" and leaves the notice as it is.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "voice/ui/UserEntry.h"

class PanelAddFriend : public Platform::Component {
public:
    void Init();
    void ShowNotFriend(int32_t accountId, const std::string& nickname);
    void ShowSentAddFriend(int32_t accountId, const std::string& nickname, int64_t logId);
    void ShowReceivedFriend(int32_t accountId, const std::string& nickname, const std::string& message, int64_t logId,
                            UserEntry* userSentRequest);
    void OnClickAddFriend();
    void OnClickSendRequest();
    void OnClickCancelRequest();
    void OnClickAccept();
    void OnClickNotAccept();

    // The notice shown: "NotifyNotFriend", "NotifySentFriend", "NotifyReceivedFriend" or empty.
    std::string ShownNotice() const;
    std::string NoticeText() const;
    int64_t LogId() const { return _logId; }

    std::string TypeName() const override { return "PanelAddFriend"; }

private:
    void ShowOnly(Platform::GameObject* notice);
    void Confirm(int32_t status, std::function<void(PanelAddFriend&)> onDone);

    Platform::Handle<Platform::GameObject> _notifyNotFriend, _notifySentFriend, _notifyReceivedFriend;
    Platform::Handle<Platform::Button> _btnAddFriend, _btnSendFriendRequest, _btnCancel, _btnYes, _btnNo;
    Platform::Handle<Platform::Text> _txtNotifyNotFriend, _txtNotifySentFriend, _txtNotifyReceivedFriend,
        _txtReceivedMessage;
    Platform::Handle<Platform::InputField> _ifFriendMessageRequest;
    Platform::Handle<UserEntry> _userSelect;
    int32_t _accountId = 0;
    std::string _nickname;
    int64_t _logId = 0;
};
