#pragma once
// MiniPokerSpinResponse: the pushed result of one Mini Poker spin ("resultSpinMiniPoker").

#include <cstdint>
#include <string>

#include "minigames/spin/mini_poker/MiniPokerListCardModel.h"
#include "platform/json/Record.h"

struct MiniPokerSpinResponse {
    int32_t IsJoker = 0;  // 1: an event ticket won
    int32_t PortalID = 0;
    int32_t CurrencyID = 0;
    int32_t AccountID = 0;
    int32_t BetType = 0;
    int32_t RoomID = 0;
    int64_t SpinID = 0;
    int64_t BetValue = 0;
    std::string CardData;
    int32_t CardTypeID = 0;
    int64_t PrizeValue = 0;
    int32_t RemainTime = 0;
    int64_t Balance = 0;
    int64_t Jackpot = 0;
    int32_t ResponseStatus = 0;  // negative: the spin was refused
    MiniPokerListCardModel Cards;

    PORTAL_JSON_FIELDS(IsJoker, PortalID, CurrencyID, AccountID, BetType, RoomID, SpinID, BetValue, CardData,
                       CardTypeID, PrizeValue, RemainTime, Balance, Jackpot, ResponseStatus, Cards)
};
