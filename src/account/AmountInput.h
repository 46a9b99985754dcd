#pragma once
// AmountInput: reads an amount the player typed or the screen grouped for display ("1.000.000"):
// "." and "," separate groups of three digits ("1.000.000", "2,500") and go; any other use of them
// ("1.5") is not an amount. What stays must be a whole number with an optional sign that fits 64
// bits.

#include <cstdint>
#include <optional>
#include <string_view>

namespace AmountInput {

std::optional<int64_t> Parse(std::string_view text);

}  // namespace AmountInput
