/*
 * Splits the two texts at semicolons and pairs the pieces by index into Line records, appending to
 * whatever the caller's vector already holds.
 */
#include "slots/engine/SlotPrizeLines.h"

#include <utility>

#include "core/Utils.h"

namespace SlotPrizeLines {

// The views point into the given text, which must outlive them. "a;;b" gives three pieces, the
// middle one empty, and an empty text gives one empty piece.
std::vector<std::string_view> Segments(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (size_t from = 0;;) {
        const size_t at = text.find(';', from);
        pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + 1;
    }
}

void Read(const std::string& prizeData, const std::string& positionData, int cellCount, std::vector<Line>& lines) {
    // Without this an empty answer would append one empty line, since Segments returns at least
    // one piece.
    if (prizeData.empty() && positionData.empty()) return;
    const auto prizes = Segments(prizeData);
    const auto positions = Segments(positionData);
    for (size_t i = 0; i < prizes.size(); ++i) {
        Line line;
        if (!prizes[i].empty()) {
            std::vector<int32_t> numbers;  // line id, prize kind, prize value
            if (i >= positions.size() || !Utils::ConvertSlot(prizes[i], numbers, 3)) continue;
            bool ok = true;
            const auto cells = Utils::ConvertLines(positions[i], &ok);
            if (!ok) continue;
            line.LineID = numbers[0];
            line.PrizeID = numbers[1];
            line.PrizeValue = numbers[2];
            for (int32_t cell : cells.value_or(std::vector<int32_t>{}))
                if (cell >= 1 && cell <= cellCount) line.Items.push_back(cell);
        }
        lines.push_back(std::move(line));
    }
}

}  // namespace SlotPrizeLines
