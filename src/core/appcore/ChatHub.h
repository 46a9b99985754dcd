#pragma once
// ChatHub: the chat hub client (stand-in until the chat hub is built): the app core leaves the
// current table game's channel through it.

#include <string>

#include "core/appcore/BSignalRCore.h"

class ChatHub final : public BSignalRCore {
public:
    // Hub call "unregisterChat" with the channel; an empty channel sends nothing.
    void UnregisterChat(const std::string& channel) {
        if (!channel.empty()) Send("unregisterChat " + channel);
    }
    std::string TypeName() const override { return "ChatHub"; }
};
