#pragma once
// KMXVinhdanhModel: one row of the Gold Kingdom and Ocean honour ticker. lastDate is a relative
// time prepared by the server; the text "null" makes the row a jackpot line. result.winChips is
// the amount as decimal digits (separators may appear in it).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct KMXVinhdanhModel {
    struct Result {
        bool isWinJackpot = false;
        std::string winChips;

        PORTAL_JSON_FIELDS(isWinJackpot, winChips)
    };

    std::string accountNick;
    int32_t roomID = 0;
    std::string createdDate;
    std::string lastDate;
    Result result;

    PORTAL_JSON_FIELDS(accountNick, roomID, createdDate, lastDate, result)
};
