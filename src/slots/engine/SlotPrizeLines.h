#pragma once
// SlotPrizeLines: the winning lines of a spin as the slot hubs send them: "line,kind,value;..." and
// "pos,pos;..." (segment i of each belongs to line i). Read checks what it reads: a segment pair
// that does not read is skipped, an empty prize segment stands as an empty line, and cells
// outside 1..cellCount are dropped.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SlotPrizeLines {

struct Line {
    int32_t LineID = 0;
    int32_t PrizeID = 0;
    int32_t PrizeValue = 0;
    std::vector<int32_t> Items;  // cells 1..15 of the line's winning symbols

    bool operator==(const Line&) const = default;
};

// The ";"-segments of a text, empty ones included.
std::vector<std::string_view> Segments(std::string_view text);

// Appends the lines read to `lines`.
void Read(const std::string& prizeData, const std::string& positionData, int cellCount, std::vector<Line>& lines);

}  // namespace SlotPrizeLines
