#pragma once
// SlotTrialText: the canned results of trial play, one spin record (JSON) a line. Lines are
// trimmed of CR/LF and blanks; empty lines (a trailing line feed), lines that do not read as a
// record and records whose spin result fails its checks are dropped with one log line.

#include <optional>
#include <string>
#include <vector>

#include "slots/engine/SlotThemeModels.h"

namespace SlotTrialText {

// The usable lines of `text`, as they stand after trimming.
std::vector<std::string> UsableLines(const std::string& text, const std::string& theme);
// One line read back as its record (none when it does not read).
std::optional<SlotModel::LineListPlayer> Read(const std::string& line);

}  // namespace SlotTrialText
