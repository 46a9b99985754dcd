#pragma once
// The type numbers of the voice server's control frames: the published protocol's 0 to 25, the
// portal's call signalling (26) and friend requests (27), and two values that never travel.

#include <cstdint>
#include <string>

namespace Voice {

enum class MessageType : int16_t {
    Version = 0,
    UDPTunnel = 1,
    Authenticate = 2,
    Ping = 3,
    Reject = 4,
    ServerSync = 5,
    ChannelRemove = 6,
    ChannelState = 7,
    UserRemove = 8,
    UserState = 9,
    BanList = 10,
    TextMessage = 11,
    PermissionDenied = 12,
    ACL = 13,
    QueryUsers = 14,
    CryptSetup = 15,
    ContextActionModify = 16,
    ContextAction = 17,
    UserList = 18,
    VoiceTarget = 19,
    PermissionQuery = 20,
    CodecVersion = 21,
    UserStats = 22,
    RequestBlob = 23,
    ServerConfig = 24,
    SuggestConfig = 25,
    UserCall = 26,
    FriendRequest = 27,
    ConnectionError = 1000,
    Empty = 32767,
};

// True for the types a control frame may carry (0 to 27).
constexpr bool IsWireMessageType(int16_t type) { return type >= 0 && type <= 27; }

// "UserState" for 9; the number in decimal for a value that is no member.
std::string MessageTypeName(MessageType type);

}  // namespace Voice
