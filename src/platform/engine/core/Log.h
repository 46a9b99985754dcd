#pragma once
// The engine's levelled log. Lines go to every attached sink; the default sink writes to stderr.
// Tests attach a LogCapture to read what was logged. Callers never pass secrets (tokens,
// passwords, keys) to it; the engine itself logs none.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Lines below this level are not written to stderr (sinks still see them).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every line logged while it lives (thread-safe).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> Lines() const;
    // True when some captured line contains `part`.
    bool Contains(std::string_view part) const;
    size_t Count(LogLevel atLeast = LogLevel::Debug) const;
    std::string Joined() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int id_;
};

}  // namespace Platform
