#pragma once
// The answer to a pick on a theme's board (a bonus pick, a crazy-game box, a double-up shield)
// belongs to the pick awaited: it is taken only while that wait stands and when it names a step
// past the one shown. The same answer again, an earlier step's answer let go late, or one after
// the wait gave up (the board closed) changes nothing, so each step counts once.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/MessageContext.h"
#include "platform/engine/core/Log.h"

namespace SlotPickAnswer {

inline bool Takes(const MessageContext& pick, std::string_view wait, int64_t shownStep, int64_t answeredStep) {
    if (pick.Waiting(wait) && answeredStep > shownStep) return true;
    Platform::Log::Debug(std::string(wait) + ": an answer for step " + std::to_string(answeredStep) + " with step " +
                         std::to_string(shownStep) + " shown and " + (pick.Waiting(wait) ? "a" : "no") +
                         " pick awaited changes nothing");
    return false;
}

}  // namespace SlotPickAnswer
