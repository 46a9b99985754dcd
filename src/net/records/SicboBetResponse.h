#pragma once
// SicboBetResponse: the answer of a Sicbo bet sent over REST (the game-data texts are the server's).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct SicboBetResponse {
    int64_t turnID = 0;
    int64_t totalBetValue = 0;
    std::string diceData;
    int64_t totalPrizeValue = 0;
    std::string prizeData;
    std::string locationData;
    int32_t jackpotID = 0;
    int64_t jackpotPrizeValue = 0;
    int64_t prizeFund = 0;
    int64_t balance = 0;
    int32_t responseStatus = 0;

    PORTAL_JSON_FIELDS(turnID, totalBetValue, diceData, totalPrizeValue, prizeData, locationData, jackpotID,
                       jackpotPrizeValue, prizeFund, balance, responseStatus)
};
