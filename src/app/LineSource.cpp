/*
 * Supplies command lines one at a time from a script file, a fixed list or standard input, behind
 * one interface. Callers ask Next() first and consult AtEnd() when it gives nothing, since for the
 * terminal an empty result may only mean "not yet". Each line given raises the inherited line_,
 * which LineNumber() reports.
 */
#include "app/LineSource.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

class ScriptSource final : public LineSource {
public:
    explicit ScriptSource(std::ifstream in) : in_(std::move(in)) {}
    std::optional<std::string> Next() override {
        std::string line;
        if (!std::getline(in_, line)) {
            // Set only by a failed read, so AtEnd() can still be false just after the last line
            // was given.
            end_ = true;
            return std::nullopt;
        }
        if (line.size() > MaxLineBytes) line.resize(MaxLineBytes);
        ++line_;
        return line;
    }
    bool AtEnd() const override { return end_; }

private:
    std::ifstream in_;
    bool end_ = false;
};

class ListSource final : public LineSource {
public:
    explicit ListSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    std::optional<std::string> Next() override {
        if (line_ >= lines_.size()) return std::nullopt;
        // line_ is both the next index and the count given: the first call returns element 0 and
        // leaves 1.
        return lines_[line_++];
    }
    bool AtEnd() const override { return line_ >= lines_.size(); }

private:
    std::vector<std::string> lines_;
};

class TerminalSource final : public LineSource {
public:
    std::optional<std::string> Next() override {
        for (;;) {
            if (auto line = TakeLine()) return line;
            if (end_) {
                if (pending_.empty()) return std::nullopt;
                ++line_;
                return std::exchange(pending_, {});
            }
            pollfd fd{STDIN_FILENO, POLLIN, 0};
            // A zero timeout makes poll return at once, so the frame loop is not held up.
            int ready = ::poll(&fd, 1, 0);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return std::nullopt;
            char buffer[4096];
            ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) return std::nullopt;
            if (n <= 0) {
                // Looping again lets a last line without a newline be given before the end is
                // reported.
                end_ = true;
                continue;
            }
            pending_.append(buffer, static_cast<size_t>(n));
        }
    }
    bool AtEnd() const override { return end_ && pending_.empty(); }

private:
    std::optional<std::string> TakeLine() {
        size_t eol = pending_.find('\n');
        if (eol == std::string::npos) {
            // The first MaxLineBytes stay buffered and later bytes are cut again until a newline
            // arrives, so one long line still counts once.
            if (pending_.size() > MaxLineBytes) pending_.resize(MaxLineBytes);
            return std::nullopt;
        }
        std::string line = pending_.substr(0, std::min(eol, MaxLineBytes));
        // Drops the newline too: "ab\ncd" has eol 2, loses 3 bytes and keeps "cd" for later.
        pending_.erase(0, eol + 1);
        ++line_;
        return line;
    }

    std::string pending_;
    bool end_ = false;
};

}  // namespace

std::unique_ptr<LineSource> LineSource::OpenScript(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read the script " + path;
        return nullptr;
    }
    return std::make_unique<ScriptSource>(std::move(in));
}

std::unique_ptr<LineSource> LineSource::Terminal() { return std::make_unique<TerminalSource>(); }

std::unique_ptr<LineSource> LineSource::FromLines(std::vector<std::string> lines) {
    return std::make_unique<ListSource>(std::move(lines));
}
