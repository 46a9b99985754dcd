/*
 * Formats the jackpot rate with integers only.
 */
#include "tables/framework/JackpotDTO.h"

#include <cstdlib>

std::string JackpotDTO::RateText() const {
    const int64_t tenths = Rate;
    const int64_t whole = tenths / 10, rest = std::llabs(tenths % 10);
    // Division loses the sign below one percent: -5 gives whole 0, so "-" is added for "-0.5%".
    std::string text = (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (rest != 0) text += "." + std::to_string(rest);
    return text + "%";
}
