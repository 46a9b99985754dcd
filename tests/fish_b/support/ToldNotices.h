#pragma once
// The notices the discipline's deadlines tell the player (core/MessageContext), recorded while it
// lives.

#include <string>
#include <vector>

#include "core/MessageContext.h"

namespace Vantora::Testing {

struct ToldNotices {
    std::vector<std::string> texts;
    ToldNotices() {
        MessageContext::SetNotice([this](const std::string& text) { texts.push_back(text); });
    }
    ~ToldNotices() { MessageContext::SetNotice({}); }
    ToldNotices(const ToldNotices&) = delete;
    ToldNotices& operator=(const ToldNotices&) = delete;
};

}  // namespace Vantora::Testing
