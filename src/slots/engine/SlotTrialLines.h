#pragma once
// SlotTrialLines: the canned results of a theme's trial play, one record (JSON) a line. Each line
// is trimmed of blanks and CR/LF; empty lines (a trailing line feed) are skipped and lines the
// theme finds unusable are dropped, counted in one log line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace SlotTrialLines {

// The lines of `text` that `usable` accepts, as they stand after trimming; `theme` names the
// theme in the log.
std::vector<std::string> Usable(std::string_view text, const std::string& theme,
                                const std::function<bool(std::string_view)>& usable);

}  // namespace SlotTrialLines
