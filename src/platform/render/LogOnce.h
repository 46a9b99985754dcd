#pragma once
// LogOnce: a drawing problem (a missing font, a picture that does not decode, a zero-sized rect) is
// logged the first time it is seen, not once a frame.

#include <string>
#include <string_view>

#include "platform/engine/core/Log.h"

namespace Platform::Render {

// Logs `message` at `level` unless `key` was logged before; true when it logged.
bool LogOnce(const std::string& key, std::string_view message, LogLevel level = LogLevel::Warning);

}  // namespace Platform::Render
