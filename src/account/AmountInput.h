#pragma once
// AmountInput: reads an amount the player typed or the screen grouped for display ("1.000.000"):
// the group separators "." and "," go, what stays must be a whole number with an optional sign
// that fits 64 bits.

#include <cstdint>
#include <optional>
#include <string_view>

namespace AmountInput {

std::optional<int64_t> Parse(std::string_view text);

}  // namespace AmountInput
