#pragma once
// JackpotConfig: the jackpot configuration of one card game type. Configurations order by status;
// among status 1 the sooner remaining time first; among any other status a waiting time of 0
// first, then the longer waiting time first. Equal keys compare equal, so a sort is well defined.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct JackpotConfig {
    int32_t GameTypeID = 0;
    std::optional<std::string> GameTypeName;
    int32_t WaitingTime = 0;
    int32_t RemainTime = 0;
    int32_t Status = 0;

    PORTAL_JSON_FIELDS(GameTypeID, GameTypeName, WaitingTime, RemainTime, Status)

    // Negative when `a` comes before `b`, 0 when they rank alike, positive after.
    static int CompareTo(const JackpotConfig& a, const JackpotConfig& b);
    // A strict weak ordering for std::sort.
    struct Order {
        bool operator()(const JackpotConfig& a, const JackpotConfig& b) const { return CompareTo(a, b) < 0; }
    };
};
