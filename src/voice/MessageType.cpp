/*
 * Maps a message type to its name by using the number as an index into a table, with the values
 * outside the table handled apart.
 */
#include "voice/MessageType.h"

namespace Voice {

std::string MessageTypeName(MessageType type) {
    // The order must follow the enum, 28 entries for 0 to 27; entry 9 is "UserState".
    static const char* const kNames[] = {
        "Version",       "UDPTunnel",       "Authenticate",  "Ping",
        "Reject",        "ServerSync",      "ChannelRemove", "ChannelState",
        "UserRemove",    "UserState",       "BanList",       "TextMessage",
        "PermissionDenied", "ACL",          "QueryUsers",    "CryptSetup",
        "ContextActionModify", "ContextAction", "UserList",  "VoiceTarget",
        "PermissionQuery", "CodecVersion",  "UserStats",     "RequestBlob",
        "ServerConfig",  "SuggestConfig",   "UserCall",      "FriendRequest",
    };
    auto value = static_cast<int16_t>(type);
    // The range check comes before the indexing: 28 would read past the table and comes out as
    // "28" instead.
    if (IsWireMessageType(value)) return kNames[value];
    if (type == MessageType::ConnectionError) return "ConnectionError";
    if (type == MessageType::Empty) return "Empty";
    return std::to_string(value);
}

}  // namespace Voice
