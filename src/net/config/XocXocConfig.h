#pragma once
// XocXocConfig: one Sedie chip of the configuration's Sedie tables (label, amount and a name such
// as "xocdia.1k"). The tables are carried; no screen reads them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct XocXocConfig {
    std::optional<std::string> Number;
    int64_t Value = 0;
    std::optional<std::string> Name;

    PORTAL_JSON_FIELDS(Number, Value, Name)

    using Map = Platform::Json::OrderedMap<int64_t, std::vector<XocXocConfig>>;
    // The built-in tables in coin and in Zul: five chips a key.
    static Map GetNormalConfig();
    static Map GetVipConfig();
};
