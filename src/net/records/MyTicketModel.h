#pragma once
// MyTicketModel: the player's Mini Poker event tickets: those that won and all of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/MiniPokerEventTicket.h"
#include "platform/json/Json.h"

struct MyTicketModel {
    std::vector<MiniPokerEventTicket> Win;
    std::vector<MiniPokerEventTicket> MyTicket;

    PORTAL_JSON_FIELDS(Win, MyTicket)
};
