#pragma once
// ChatVoiceConfig: the voice-chat part of the server configuration: the switch, the voice server's
// host and port, the group-chat switches and the minimum VIP level or balance that grants voice
// chat.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct ChatVoiceConfig {
    bool IsEnable = false;
    std::optional<std::string> HostName;
    int32_t Port = 0;
    bool IsShowGroupChat = false;
    bool IsVoiceInGroup = false;
    int64_t MinLevelChatPermission = 0;
    int64_t MinGoldChatPermission = 0;

    PORTAL_JSON_FIELDS(IsEnable, HostName, Port, IsShowGroupChat, IsVoiceInGroup, MinLevelChatPermission,
                       MinGoldChatPermission)

    // On, the deployment's voice host, port 3001, group tab shown, no voice in groups, no minimums.
    static ChatVoiceConfig GetDefault();
};
