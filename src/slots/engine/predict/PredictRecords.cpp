/*
 * Reads a comma-separated list of drawn numbers, keeping order and duplicates and dropping pieces
 * that do not read as one: "12, x,49,40" gives 12 and 40.
 */
#include "slots/engine/predict/PredictRecords.h"

#include <charconv>

namespace Predict {

std::vector<int32_t> ParseNumbers(std::string_view numberData) {
    std::vector<int32_t> out;
    size_t start = 0;
    // start may equal the size, as after a final comma; that last piece is empty and is dropped.
    while (start <= numberData.size()) {
        size_t end = numberData.find(',', start);
        if (end == std::string_view::npos) end = numberData.size();
        std::string_view piece = numberData.substr(start, end - start);
        while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
        int32_t n = 0;
        const auto [at, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
        // The parse must reach the end of the piece, or "12a" would pass as 12.
        if (!piece.empty() && ec == std::errc() && at == piece.data() + piece.size() && IsPredictNumber(n)) out.push_back(n);
        start = end + 1;
    }
    return out;
}

}  // namespace Predict
