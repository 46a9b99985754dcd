/*
 * Delivers each log entry to stderr, if it passes the console threshold, and to every attached
 * sink, and implements a capture object that is itself such a sink. One process-wide state holds
 * the sinks, the id counter and the threshold; its mutex guards the first two, while the threshold
 * is atomic and read without the lock. A capture attaches its sink on construction, detaches it by
 * id on destruction, and guards its collected lines with a mutex of its own.
 */
#include "platform/engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <string>

namespace Platform {

namespace {
struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    std::atomic<LogLevel> console{LogLevel::Info};
};
LogState& State() {
    static LogState* s = new LogState();  // never destroyed: logging may happen during exit
    return *s;
}
// One entry, one console line: control characters (a newline in a name a server or player sent)
// are written as \xNN, so outside text cannot start a line that reads as another entry.
std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xc3 would be negative and pass the test
        // below as a control character; the cast keeps it at 195, so it is written unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t') {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            // For a newline, 0x0a, the high half is 0 and the low half 10, which gives \x0a.
            out += hex[u >> 4];
            out += hex[u & 15];
        } else if (u == 0x7f) {
            out += "\\x7f";
        } else {
            out += c;
        }
    }
    return out;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enum, such as one cast from an int.
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Copying lets the sinks run with the lock released, so a sink may call Write, AddSink or
        // RemoveSink without deadlocking here. A sink added during those calls sees later entries
        // only.
        sinks = s.sinks;
    }
    if (level >= s.console.load()) {
        const std::string line = OneLine(text);
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()), line.data());
    }
    // Sinks get the unescaped text at any level, in the order they were added, because the map is
    // sorted by rising id.
    for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::SetConsoleLevel(LogLevel level) { State().console = level; }
LogLevel Log::ConsoleLevel() { return State().console; }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        // The view need not outlive the call, so the line keeps its own copy of the text.
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view part) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel atLeast) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    // Each comparison adds 1 or 0. The enum's values rise with severity, so
    // Count(LogLevel::Warning) counts warnings and errors.
    for (auto& l : lines_) n += l.level >= atLeast;
    return n;
}

std::string LogCapture::Joined() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (auto& l : lines_) {
        out += LogLevelName(l.level);
        out += ": ";
        out += l.text;
        out += '\n';
    }
    return out;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace Platform
