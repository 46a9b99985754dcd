#pragma once
// MoneyText: fish game A's money texts, shared by its helpers (AppUtils) and the handlers. The
// short forms never round: the digit after the decimal mark is truncated and a zero one left out.

#include <cstdint>
#include <string>

namespace Vurev {

class MoneyText {
public:
    // "." before every third digit from the right, "-" in front of a negative: -1500 -> "-1.500".
    static std::string FormatMoney4(int64_t money);
    // Seat panels and gun buttons; always ends in one blank: 2,350,000 -> "2,3M ".
    static std::string FormatMoneyInfo(int64_t money, bool longFormat = false, bool negative = false);
    // Floating scores and badges: 12,345 -> "12,3K".
    static std::string FormatMoneyEffect(int64_t money, bool longFormat = false, bool negative = false);
    // "#,###" with "," between groups; "" for 0.
    static std::string Grouped(int64_t money);
};

}  // namespace Vurev
