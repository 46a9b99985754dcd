/*
 * Parses the avatar text strictly, with 0 as the fallback.
 */
#include "net/records/AccountModel.h"

#include <charconv>
#include <string_view>

int AccountModel::AvatarIndex() const {
    if (!Avatar) return 0;
    std::string_view text = *Avatar;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first non-digit, so "12a" is caught only by the end check; "-3",
    // blank and overflowing texts also give 0.
    if (ec != std::errc() || end != last || value < 0) return 0;
    return value;
}
