#pragma once
// Chip labels of the built-in chip tables: "500" is 500, "5K" 5,000, "2M" 2,000,000.

#include <cstdint>
#include <string>
#include <string_view>

namespace ChipLabels {

// The amount a label names; 0 for a text that is not a label.
int64_t ValueOf(std::string_view label);
// The shortest label of an amount ("1K", "2M", "500").
std::string LabelOf(int64_t value);

}  // namespace ChipLabels
