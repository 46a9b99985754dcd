#pragma once
// AmountInput: reads an amount the player typed or the screen grouped for display ("1.000.000"):
// "." and "," separate groups of three digits ("1.000.000", "2,500") and go; any other use of them
// ("1.5") is not an amount. What stays must be a whole number with an optional minus sign that
// fits 64 bits. Every form and the connector read typed amounts through ParseTyped, so what is
// sent is what the screen shows; a text that does not read is refused, never replaced.

#include <cstdint>
#include <optional>
#include <string_view>

namespace AmountInput {

std::optional<int64_t> Parse(std::string_view text);
// A typed amount: white space around it and one leading plus sign pass too.
std::optional<int64_t> ParseTyped(std::string_view text);

}  // namespace AmountInput
