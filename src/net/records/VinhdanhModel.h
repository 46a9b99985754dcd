#pragma once
// VinhdanhModel: one hall-of-fame notice of the Dizuzad theme: the message (the first word is the
// winner's name), the amount, and lastDate (empty for a jackpot notice).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct VinhdanhModel {
    std::string notify;
    int64_t totalPrize = 0;
    std::string lastDate;
    std::string createDate;

    PORTAL_JSON_FIELDS(notify, totalPrize, lastDate, createDate)
};
