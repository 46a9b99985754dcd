#pragma once
// VoicePlayer: the row object of one remote voice user; the same object carries that user's
// audio output.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"

class VoicePlayer : public Platform::Component {
public:
    std::string Name;
    uint32_t Session = 0;
    uint32_t ChannelId = 0;

    void SetInfo(std::string name, uint32_t session, uint32_t channelId) {
        Name = std::move(name);
        Session = session;
        ChannelId = channelId;
    }
    std::string TypeName() const override { return "VoicePlayer"; }
};
