#pragma once
// GetTelcoExchange: the cash-out rates of one network: its number prefixes joined by "|" and the
// amounts offered (TieuMox::Prize), each with its price.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace TieuMox {

struct Prize {
    std::string TelcoCode;
    float ExchangeRate = 0;
    int64_t Amount = 0;
    int64_t TotalMoney = 0;
    std::string TelcoName;

    PORTAL_JSON_FIELDS(TelcoCode, ExchangeRate, Amount, TotalMoney, TelcoName)
};

}  // namespace TieuMox

struct GetTelcoExchange {
    std::string TelcoCode;
    std::vector<TieuMox::Prize> Prize;

    PORTAL_JSON_FIELDS(TelcoCode, Prize)
};
