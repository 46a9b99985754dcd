#pragma once
// StatisticalLuckyDice: the two statistics boards of Tai Xiu, the detailed one (Type1, each cell
// a dice sum) and the simple one (Type2, each cell a winning side), with the count of each side.

#include <cstdint>
#include <vector>

#include "minigames/frame/taixiu/GameHistory.h"
#include "platform/json/Json.h"

struct StatisticalLuckyDice {
    std::vector<GameHistory> Type1;
    int32_t Type1Location1 = 0;
    int32_t Type1Location2 = 0;
    std::vector<GameHistory> Type2;
    int32_t Type2Location1 = 0;
    int32_t Type2Location2 = 0;

    PORTAL_JSON_FIELDS(Type1, Type1Location1, Type1Location2, Type2, Type2Location1, Type2Location2)
};
