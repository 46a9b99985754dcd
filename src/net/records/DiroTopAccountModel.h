#pragma once
// DiroTopAccountModel: one row of the Predict top winners.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct DiroTopAccountModel {
    std::string nickname;
    int64_t totalAmount = 0;

    PORTAL_JSON_FIELDS(nickname, totalAmount)
};
