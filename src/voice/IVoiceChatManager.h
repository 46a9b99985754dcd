#pragma once
// What the voice client reports to the voice-chat manager. Every call comes on the main thread,
// through the main-thread queue (EventProcessor) when its cause arose on a network thread.

#include <cstdint>

#include "voice/CallMessages.pb.h"
#include "voice/Mumble.pb.h"

namespace Voice {

class IVoiceChatManager {
public:
    virtual ~IVoiceChatManager() = default;
    // The server synced and our voice user is a registered one (non-zero user id).
    virtual void AuthenSuccess() = 0;
    // A known user's state changed (the merged state).
    virtual void UpdateUserInfo(const MumbleProto::UserState& user) = 0;
    // Another user's state arrived while that user is in our channel.
    virtual void OtherJoinChannel(const MumbleProto::UserState& user) = 0;
    // Our own user's state changed and it carries a channel: that channel.
    virtual void ChannelChanged(const MumbleProto::ChannelState& channel) = 0;
    // A user lost its audio output, or left.
    virtual void RemoveUser(uint32_t session) = 0;
    virtual void ReceiveTextMessage(const MumbleProto::TextMessage& message) = 0;
    virtual void ReceiveCallResponse(const MumbleProto::UserCall& call) = 0;
    virtual void ShowUserTalking(uint32_t session, bool isTalking) = 0;
    // The control connection failed while open (not after Close).
    virtual void HandleDisConnectByNetWork() = 0;
    // The signed-in account's portal id, sent in Authenticate.
    virtual int32_t GetPortalId() = 0;
};

}  // namespace Voice
