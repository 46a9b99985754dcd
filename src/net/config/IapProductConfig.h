#pragma once
// IapProductConfig: a store product of the configuration. Carried; no screen reads it.

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct IapProductConfig {
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> itemId;
    float payValue = 0;
    float goldValue = 0;
    float coinValue = 0;
    bool isEnable = false;

    PORTAL_JSON_FIELDS(name, description, itemId, payValue, goldValue, coinValue, isEnable)

    // The two built-in products: a Zul pack and a coin pack.
    static std::vector<IapProductConfig> GetDefault();
};
