#pragma once
// PriceOrvelo: the partner channel's price list (priceOrveloModel: the method it belongs to, the
// price in won and the amount credited).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct priceOrveloModel {
    std::string ID;
    std::string PaymentMethod;
    int64_t AmountPartner = 0;
    int64_t AmountInput = 0;

    PORTAL_JSON_FIELDS(ID, PaymentMethod, AmountPartner, AmountInput)
};

struct PriceOrvelo {
    std::vector<priceOrveloModel> List;

    PORTAL_JSON_FIELDS(List)
};
