/*
 * Reduces a ticket list to its first row's balance, where 0 is a real count but gets no label.
 */
#include "net/records/TicketBalanceModel.h"

std::optional<int32_t> TicketBalanceModel::FreeTickets(const std::optional<std::vector<TicketBalanceModel>>& rows) {
    if (!rows || rows->empty()) return std::nullopt;
    return rows->front().Balance;
}

std::optional<std::string> TicketBalanceModel::FreeTicketLabel(int32_t count) {
    if (count < 1) return std::nullopt;
    return "+" + std::to_string(count) + " free";
}
