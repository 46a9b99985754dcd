#pragma once
// MethodOrvelo: the payment methods of the partner channel (method: the id sent with the order and
// its caption).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct MethodOrvelo {
    struct method {
        std::string PaymentID;
        std::string PaymentMethod;

        PORTAL_JSON_FIELDS(PaymentID, PaymentMethod)
    };

    std::vector<method> ListProduct;

    PORTAL_JSON_FIELDS(ListProduct)
};
