#pragma once
// TournamentConfig: the prize shares of one range of tournament entries (each share a decimal
// fraction as text). Carried; no screen reads it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct TournamentConfig {
    int32_t Min = 0;
    int32_t Max = 0;
    std::optional<std::vector<std::string>> RatePrizes;

    PORTAL_JSON_FIELDS(Min, Max, RatePrizes)

    using Map = Platform::Json::OrderedMap<int64_t, TournamentConfig>;
    // The built-in table: 23 entries keyed 1 to 23; every entry but the first shares 0.9.
    static Map GetTourConfigs();
};
