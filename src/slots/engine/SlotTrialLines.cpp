/*
 * Cuts a trial text into trimmed lines and keeps those the caller's predicate accepts, in their
 * original order and with duplicates kept.
 */
#include "slots/engine/SlotTrialLines.h"

#include "platform/engine/core/Log.h"

namespace SlotTrialLines {

namespace {
std::string_view Trim(std::string_view line) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = line.find_first_not_of(space);
    // A line of blanks has no first character to keep; without this return, substr would throw on
    // npos.
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(space) - first + 1);
}
}  // namespace

std::vector<std::string> Usable(std::string_view text, const std::string& theme,
                                const std::function<bool(std::string_view)>& usable) {
    std::vector<std::string> lines;
    int dropped = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // With no further line feed the view becomes empty, which ends the loop after the last
        // line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty()) continue;
        if (usable(line)) lines.emplace_back(line);
        else ++dropped;
    }
    if (dropped > 0) Platform::Log::Warning(theme + " trial: " + std::to_string(dropped) + " unusable line(s) dropped");
    return lines;
}

}  // namespace SlotTrialLines
