#pragma once
// LineSource: where the headless program's commands come from: a script file, read line by line,
// or the terminal (standard input), polled without blocking so that the client keeps running
// while nobody types.

#include <cstddef>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LineSource {
public:
    // A script file; nullptr, with `error`, when it cannot be read.
    static std::unique_ptr<LineSource> OpenScript(const std::string& path, std::string* error);
    // Standard input.
    static std::unique_ptr<LineSource> Terminal();
    // Lines given by the program itself.
    static std::unique_ptr<LineSource> FromLines(std::vector<std::string> lines);

    virtual ~LineSource() = default;
    // The next whole line when one is there now (never waits); std::nullopt otherwise.
    virtual std::optional<std::string> Next() = 0;
    // No line will come any more.
    virtual bool AtEnd() const = 0;
    // The line number of the last line given (for messages).
    size_t LineNumber() const { return line_; }

    // Lines longer than this are cut (a runaway input must not grow without bound).
    static constexpr size_t MaxLineBytes = 64 * 1024;

protected:
    size_t line_ = 0;
};
