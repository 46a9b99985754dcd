#pragma once
// ChatRequest: the one argument of the chat hub's calls: the channel, and the text of a chat line
// (absent, sent as null, when joining or leaving a channel).

#include <optional>
#include <string>
#include <utility>

#include "platform/json/Json.h"

struct ChatRequest {
    std::string ChannelID;
    std::optional<std::string> Message;

    ChatRequest() = default;
    explicit ChatRequest(std::string channelId, std::optional<std::string> message = std::nullopt)
        : ChannelID(std::move(channelId)), Message(std::move(message)) {}

    PORTAL_JSON_FIELDS(ChannelID, Message)
};
