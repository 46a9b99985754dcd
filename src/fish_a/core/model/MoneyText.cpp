/*
 * Turns amounts into display text with integer arithmetic only. Digits sets the group marks, Short
 * cuts an amount to one unit with at most one digit after the comma, and FormatMoneyInfo and
 * FormatMoneyEffect choose between them by size. Negatives never reach a shortening threshold, so
 * they are written in full or, with the negative flag, as zero.
 */
#include "fish_a/core/model/MoneyText.h"

namespace Vurev {

namespace {

// The decimal digits of |money| with `mark` before every third digit from the right.
std::string Digits(int64_t money, char mark) {
    // Negating after the cast to unsigned also works for the lowest int64, which has no positive
    // counterpart.
    const uint64_t magnitude = money < 0 ? 0 - static_cast<uint64_t>(money) : static_cast<uint64_t>(money);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += mark;
        out += digits[i];
    }
    return money < 0 ? "-" + out : out;
}

// Whole units of `unit`, then "," and the next digit when it is not 0, then `suffix`.
std::string Short(int64_t money, int64_t unit, const char* suffix) {
    std::string out = std::to_string(money / unit);
    // For 2,350,000 in millions, 350,000 / 100,000 gives 3, hence "2,3"; 2,050,000 gives 0 and
    // stays "2".
    const int64_t tenth = (money % unit) / (unit / 10);
    if (tenth > 0) out += "," + std::to_string(tenth);
    return out + suffix;
}

}  // namespace

std::string MoneyText::FormatMoney4(int64_t money) { return Digits(money, '.'); }

std::string MoneyText::Grouped(int64_t money) { return money == 0 ? "" : Digits(money, ','); }

std::string MoneyText::FormatMoneyInfo(int64_t money, bool longFormat, bool negative) {
    if (money < 0 && negative) return "0 ";
    if (money >= 1'000'000) return longFormat ? Grouped(money) + " " : Short(money, 1'000'000, "M ");
    // Grouped returns an empty text for 0, so zero needs its own case.
    if (money == 0) return "0 ";
    return Grouped(money) + " ";
}

std::string MoneyText::FormatMoneyEffect(int64_t money, bool longFormat, bool negative) {
    if (money < 0 && negative) money = 0;
    if (money >= 1'000'000) return longFormat ? Grouped(money) : Short(money, 1'000'000, "M");
    if (money >= 10'000) return longFormat ? Grouped(money) : Short(money, 1'000, "K");
    if (money == 0) return "0";
    return Grouped(money);
}

}  // namespace Vurev
