#pragma once
// The deadline notices (core/MessageContext) the player is told while a ToldNotices lives.

#include <string>
#include <vector>

#include "core/MessageContext.h"

namespace FishTesting {

struct ToldNotices {
    std::vector<std::string> texts;
    ToldNotices() {
        MessageContext::SetNotice([this](const std::string& text) { texts.push_back(text); });
    }
    ~ToldNotices() { MessageContext::SetNotice({}); }
    ToldNotices(const ToldNotices&) = delete;
    ToldNotices& operator=(const ToldNotices&) = delete;
};

}  // namespace FishTesting
