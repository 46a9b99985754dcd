#include "slots/themes_a/dizuzad/SpinData.h"

#include <string_view>

#include "core/Utils.h"

namespace Dizuzad::Model {

namespace {

// The ";"-segments of a text, empty ones included.
std::vector<std::string_view> Segments(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (size_t from = 0;;) {
        const size_t at = text.find(';', from);
        pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + 1;
    }
}

bool IsSymbol(int32_t id) { return id >= 1 && id <= SpinData::SymbolCount; }

}  // namespace

bool SpinData::ConvertSlot(const std::string& slots) {
    if (slots.empty()) return true;
    const size_t before = Slots.size();
    if (!Utils::ConvertSlot(slots, Slots, CellCount)) return false;
    for (size_t i = before; i < Slots.size(); ++i)
        if (!IsSymbol(Slots[i])) return false;
    return true;
}

void SpinData::ConvertPrizeData(const std::string& PrizeData, const std::string& PositionData) {
    if (PrizeData.empty() && PositionData.empty()) return;
    const auto prizes = Segments(PrizeData);
    const auto positions = Segments(PositionData);
    for (size_t i = 0; i < prizes.size(); ++i) {
        PrizeLine line;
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
                if (cell >= 1 && cell <= CellCount) line.Items.push_back(cell);
        }
        PrizeLines.push_back(std::move(line));
    }
}

bool SpinData::IsFullWindow(const std::vector<int32_t>& slots) {
    if (slots.size() != static_cast<size_t>(CellCount)) return false;
    for (int32_t id : slots)
        if (!IsSymbol(id)) return false;
    return true;
}

}  // namespace Dizuzad::Model
