#pragma once
// The two main currencies by money type: Xu (coin, 0) and Zul (gold, 1).

#include <string>

enum class EMoneyType : int { XU = 0, ZUL = 1 };

// The member name ("XU", "ZUL"), or the number for a value without a member.
inline std::string MoneyTypeName(int value) {
    switch (value) {
        case 0: return "XU";
        case 1: return "ZUL";
        default: return std::to_string(value);
    }
}
