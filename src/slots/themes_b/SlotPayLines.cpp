/*
 * Parses a comma list into valid line numbers and writes the text anew from what was kept, so the
 * text and the list in a result agree. Order and duplicates are preserved.
 */
#include "slots/themes_b/SlotPayLines.h"

#include <charconv>
#include <string_view>

#include "core/Utils.h"
#include "platform/engine/core/Log.h"

namespace SlotPayLines {

const std::string& AllLines() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::string all = [] {
        std::vector<int32_t> lines;
        for (int32_t i = 1; i <= Count; ++i) lines.push_back(i);
        return Utils::ConvertToString(lines);
    }();
    return all;
}

Chosen FromText(const std::string& text) {
    Chosen chosen;
    bool dropped = false;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        int32_t line = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), line);
        // The whole piece must be a number, since from_chars stops at the first foreign character:
        // "5x" and " 5" are dropped. "3,,25,7" keeps 3 and 7.
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size() && line >= 1 && line <= Count)
            chosen.lines.push_back(line);
        else
            dropped = true;
        if (comma == std::string_view::npos) break;
        // A trailing comma leaves nothing to read and ends the loop without a warning.
        rest.remove_prefix(comma + 1);
    }
    if (dropped) Platform::Log::Warning("pay lines: pieces outside 1..20 dropped");
    if (chosen.lines.empty()) {
        for (int32_t i = 1; i <= Count; ++i) chosen.lines.push_back(i);
        chosen.text = AllLines();
    } else {
        chosen.text = Utils::ConvertToString(chosen.lines);
    }
    return chosen;
}

}  // namespace SlotPayLines
