#include "account/AmountInput.h"

#include <charconv>
#include <string>

namespace AmountInput {

namespace {

bool IsSeparator(char c) { return c == '.' || c == ','; }

}  // namespace

std::optional<int64_t> Parse(std::string_view text) {
    // A separator only groups thousands: after one to three leading digits, each one is followed by
    // exactly three digits. "1.5" or "1,50" is not an amount.
    std::string digits;
    digits.reserve(text.size());
    size_t start = 0;
    if (!text.empty() && text.front() == '-') {
        digits.push_back('-');
        start = 1;
    }
    bool grouped = false;
    size_t run = 0;  // digits since the last separator (or the start)
    for (size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (IsSeparator(c)) {
            if (run == 0 || (grouped ? run != 3 : run > 3)) return std::nullopt;
            grouped = true;
            run = 0;
            continue;
        }
        digits.push_back(c);
        ++run;
    }
    if (grouped && run != 3) return std::nullopt;
    if (digits.empty() || digits == "-") return std::nullopt;
    int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace AmountInput
