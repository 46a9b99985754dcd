#pragma once
// TicketBalanceModel: the player's free-spin tickets for one game room.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct TicketBalanceModel {
    int32_t CurrencyID = 0;
    int32_t AccountID = 0;
    int32_t GameID = 0;
    int32_t RoomID = 0;
    int32_t Balance = 0;

    PORTAL_JSON_FIELDS(CurrencyID, AccountID, GameID, RoomID, Balance)

    // The free-ticket count a slot theme takes from a ticket answer: the first row's Balance;
    // none (the count stays as it was) when the list is empty or missing.
    static std::optional<int32_t> FreeTickets(const std::optional<std::vector<TicketBalanceModel>>& rows);
    // The free-ticket label: "+" the count and " free" for one ticket or more; none (the label
    // hidden) otherwise.
    static std::optional<std::string> FreeTicketLabel(int32_t count);
};
