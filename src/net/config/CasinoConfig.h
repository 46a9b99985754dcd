#pragma once
// CasinoConfig: one chip of a casino table's chip bar: the label shown and the amount it bets. The
// chip tables map a room's value (its minimum bet) to its five chips.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct CasinoConfig {
    std::optional<std::string> Number;
    int64_t Value = 0;

    PORTAL_JSON_FIELDS(Number, Value)

    using Map = Platform::Json::OrderedMap<int64_t, std::vector<CasinoConfig>>;
    // The built-in chip tables in coin and in Zul, made anew on each call.
    static Map GetNormalConfig();
    static Map GetVipConfig();
};
