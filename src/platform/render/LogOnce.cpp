/*
 * Remembers logged keys for the whole process; the lock covers only that set and is released
 * before the message is written.
 */
#include "platform/render/LogOnce.h"

#include <mutex>
#include <unordered_set>

namespace Platform::Render {

bool LogOnce(const std::string& key, std::string_view message, LogLevel level) {
    static std::mutex mutex;
    static std::unordered_set<std::string> seen;
    {
        std::lock_guard lock(mutex);
        if (!seen.insert(key).second) return false;
    }
    Log::Write(level, message);
    return true;
}

}  // namespace Platform::Render
