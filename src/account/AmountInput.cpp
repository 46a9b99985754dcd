#include "account/AmountInput.h"

#include <charconv>
#include <string>

namespace AmountInput {

std::optional<int64_t> Parse(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c != '.' && c != ',') digits.push_back(c);
    if (digits.empty() || digits == "-") return std::nullopt;
    int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace AmountInput
