/*
 * Converts between chip labels and amounts in both directions.
 */
#include "net/config/ChipLabels.h"

#include <charconv>

namespace ChipLabels {

int64_t ValueOf(std::string_view label) {
    int64_t scale = 1;
    if (!label.empty() && (label.back() == 'K' || label.back() == 'M')) {
        scale = label.back() == 'K' ? 1000 : 1000000;
        label.remove_suffix(1);
    }
    int64_t number = 0;
    auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), number);
    // The whole rest must be digits with an optional minus: "5x" and a bare "K" give 0.
    if (ec != std::errc() || end != label.data() + label.size() || label.empty()) return 0;
    return number * scale;
}

std::string LabelOf(int64_t value) {
    // Millions are tried first, or 2000000 would become "2000K"; 1500 divides by neither and stays
    // "1500".
    if (value != 0 && value % 1000000 == 0) return std::to_string(value / 1000000) + "M";
    if (value != 0 && value % 1000 == 0) return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}

}  // namespace ChipLabels
