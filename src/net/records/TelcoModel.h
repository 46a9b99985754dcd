#pragma once
// TelcoModel: one mobile network of the network list; TelcoCode is what later requests send.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct TelcoModel {
    int32_t ID = 0;
    std::string TelcoCode;
    std::string TelcoName;
    float Promotion = 0;

    PORTAL_JSON_FIELDS(ID, TelcoCode, TelcoName, Promotion)
};
