#include "core/AmountInput.h"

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
        if (c < '0' || c > '9') return std::nullopt;  // one sign only, then digits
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

std::optional<int64_t> ParseTyped(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    return Parse(text);
}

}  // namespace AmountInput
