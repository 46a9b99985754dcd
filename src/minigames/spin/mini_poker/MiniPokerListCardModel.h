#pragma once
// MiniPokerListCardModel: the five cards of a Mini Poker spin, left to right, and its hand type.

#include <array>
#include <cstdint>

#include "platform/json/Record.h"

struct MiniPokerListCardModel {
    int32_t CardID1 = 0, CardID2 = 0, CardID3 = 0, CardID4 = 0, CardID5 = 0;
    int32_t CardTypeID = 0;

    std::array<int32_t, 5> Ids() const { return {CardID1, CardID2, CardID3, CardID4, CardID5}; }

    PORTAL_JSON_FIELDS(CardID1, CardID2, CardID3, CardID4, CardID5, CardTypeID)
};
