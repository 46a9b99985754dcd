#pragma once
// MiniPokerEventTicketChart: one row of the Mini Poker ticket chart.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct MiniPokerEventTicketChart {
    int64_t AccountId = 0;
    std::string Nickname;
    int64_t SpinId = 0;
    int32_t Position = 0;
    int32_t TicketCount = 0;
    int32_t PortalId = 0;

    PORTAL_JSON_FIELDS(AccountId, Nickname, SpinId, Position, TicketCount, PortalId)
};
