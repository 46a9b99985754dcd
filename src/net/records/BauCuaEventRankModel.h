#pragma once
// BauCuaEventRankModel: one row of the Bau Cua event ranking, under the one- and two-letter keys
// the server sends (P place, N name, B total stake, V total win, G a session).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct BauCuaEventRankModel {
    int32_t P = 0;
    std::string N;
    int32_t S = 0;
    int32_t I = 0;
    int64_t B = 0;
    int64_t V = 0;
    int64_t PV = 0;
    int64_t G = 0;

    PORTAL_JSON_FIELDS(P, N, S, I, B, V, PV, G)
};
