#pragma once
// MiniPokerEventTicket: one ticket of the Mini Poker ticket events.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct MiniPokerEventTicket {
    int64_t SpinId = 0;
    int32_t PrizeId = 0;
    int64_t TicketId = 0;
    std::string TicketName;
    int64_t AccountId = 0;
    std::string Nickname;
    int64_t PrizeValue = 0;
    int32_t Position = 0;
    int32_t PortalId = 0;
    int32_t CurrencyId = 0;

    PORTAL_JSON_FIELDS(SpinId, PrizeId, TicketId, TicketName, AccountId, Nickname, PrizeValue, Position, PortalId,
                       CurrencyId)
};
