#pragma once
// ChatMessage: one chat line the chat service pushes: its channel, the sender's account, nickname
// and VIP level, and the text as typed (filtered before it is shown).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct ChatMessage {
    std::string ChanelId;
    int64_t AccountId = 0;
    std::string NickName;
    std::string Content;
    int32_t Level = 0;

    PORTAL_JSON_KEYED(("i", ChanelId), ("a", AccountId), ("n", NickName), ("c", Content), ("v", Level))
};
