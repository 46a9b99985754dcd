#pragma once
// LWSpinData: the pushed result of one Lucky Wild spin ("resultLWSpin").

#include <cstdint>
#include <string>

#include "platform/json/Record.h"

struct LWSpinData {
    int32_t PortalID = 0;
    int32_t CurrencyID = 0;
    int32_t BetType = 0;  // 1 gold, 2 coin
    int32_t AccountID = 0;
    std::string Nickname;
    int32_t RoomID = 0;  // stake level 1..3
    int64_t SpinID = 0;
    int64_t BetValue = 0;
    std::string SlotData;  // nine symbols 1..7 joined by ",", slot 0 first; 1 is the wild
    std::string WildData;  // one multiplier per wild of the middle row, in slot order
    int32_t WildMultiplier = 0;
    int64_t PrizeValue = 0;
    int32_t IsJackPot = 0;  // 1 or more: the prize is the jackpot
    int64_t JackPotFund = 0;
    int64_t Balance = 0;  // the balance of the spin's money kind after the spin
    int64_t ResponseStatus = 0;  // 0 or more done; negative refused

    PORTAL_JSON_FIELDS(PortalID, CurrencyID, BetType, AccountID, Nickname, RoomID, SpinID, BetValue, SlotData, WildData,
                       WildMultiplier, PrizeValue, IsJackPot, JackPotFund, Balance, ResponseStatus)
};

// The pushed fund of a stake ("jackpotLW").
struct LWJackpotData {
    int32_t BetType = 0;
    int32_t RoomID = 0;
    int64_t JackpotFund = 0;

    PORTAL_JSON_FIELDS(BetType, RoomID, JackpotFund)
};
