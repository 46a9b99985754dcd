#pragma once
// ChatConfig: the chat thresholds the chat server enforces (the client only quotes them in its
// refusal texts) and the quick-chat phrases of each table game. The settings in force are always
// the built-in ones: the configuration replaces whatever a document sent with GetDefault().

#include <cstdint>
#include <string>
#include <vector>

#include "net/config/GameIds.h"
#include "platform/json/Json.h"

struct ChatConfig {
    int64_t MinMoxAllowChat = 0;       // balance needed to chat (refusal -70001)
    int64_t MinVippointAllowChat = 0;  // VIP points needed to chat (refusal -70003)
    int64_t MinLevelAllowChat = 0;     // level needed to chat (refusal -70004)
    Platform::Json::OrderedMap<EGame, std::vector<std::string>> ChatInGameContent;

    PORTAL_JSON_FIELDS(MinMoxAllowChat, MinVippointAllowChat, MinLevelAllowChat, ChatInGameContent)

    // Thresholds 10000, 1 and 0 and the phrase lists of twenty table games; phrases given by number
    // are the localised texts of "chat" + number in the language chosen now.
    static ChatConfig GetDefault();
};
