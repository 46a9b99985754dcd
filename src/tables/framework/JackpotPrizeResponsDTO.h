#pragma once
// JackpotPrizeResponsDTO: the jackpot winners of one round (carried in the Roulette and Sicbo
// sessions).

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"
#include "tables/framework/JackpotPrizeDetailDTO.h"

struct JackpotPrizeResponsDTO {
    int64_t JackpotFund = 0;
    std::vector<JackpotPrizeDetailDTO> Details;
    int64_t ResponseStatus = 0;

    PORTAL_JSON_FIELDS(JackpotFund, Details, ResponseStatus)
};
