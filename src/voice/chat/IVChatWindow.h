#pragma once
// What the voice-chat manager asks of the chat window. The window itself is built later; until
// then RecordingChatWindow stands in.

#include <cstdint>
#include <string>

#include "voice/chat/VChatRecords.h"

namespace Platform {
class GameObject;
}
class VoicePlayer;

class IVChatWindow {
public:
    virtual ~IVChatWindow() = default;
    virtual void EnableVoiceChat(bool isEnable) = 0;
    virtual void AuthenSuccess() = 0;
    virtual void Disconnect() = 0;
    // The voice connection was lost (the window stays as it is; it shows the chat offline).
    virtual void ConnectionLost() {}
    virtual void ShowChatBox(EAccountChatType accountType, const UserSupportData& data, bool isNewCallFrom,
                             bool isNewMessage, Platform::GameObject* currentUser) = 0;
    virtual void HideChatBox(int32_t accountType, const std::string& displayName) = 0;
    virtual void ShowFlashMessage(const std::string& text) = 0;
    virtual void MapVChatMessage(int32_t code) = 0;
    // Shows the group chat; the window sets the manager's ChatType to Group.
    virtual void ShowChatGroup() = 0;
    // Leaves the group: ChatType None, channel 0, no current group, microphone off.
    virtual void OnClickLeaveGroup() = 0;
    virtual void AddUserToGroup(int32_t count, VoicePlayer* row) = 0;
    // state 1: joined, -1: left.
    virtual void ShowUserJoinOrLeaveGroup(int32_t state, uint32_t session, const std::string& name) = 0;
    virtual void ShowUserTalking(uint32_t session, bool isTalking) = 0;
    // `sender` is the voice user name of the message's sender as the server names it.
    virtual void ReceiveNewPrivateMsg(int32_t accountType, const VChatMessageModel& message, const std::string& sender) = 0;
    virtual void ReceiveNewGroupMsg(const std::string& displayName, const std::string& text) = 0;
    // Calls.
    virtual void ShowCallFrom(int32_t accountType, const UserSupportData& data) = 0;
    virtual void ShowCalling(const std::string& name) = 0;
    virtual void ShowCallStoped() = 0;
};
