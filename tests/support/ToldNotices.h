#pragma once
// The deadline notices (core/MessageContext) the player is told while a ToldNotices lives; the
// notice is taken back when it goes, so a test that stops at a failed assertion leaves none behind.

#include <string>
#include <vector>

#include "core/MessageContext.h"

namespace Platform::Testing {

struct ToldNotices {
    std::vector<std::string> texts;
    ToldNotices() {
        MessageContext::SetNotice([this](const std::string& text) { texts.push_back(text); });
    }
    ~ToldNotices() { MessageContext::SetNotice({}); }
    ToldNotices(const ToldNotices&) = delete;
    ToldNotices& operator=(const ToldNotices&) = delete;
};

}  // namespace Platform::Testing
